/*
 * Opens an SDL window with a hardware renderer and turns SDL's events into the engine's input
 * events. Open builds the parts in order and, when one fails, releases the earlier ones and
 * returns null with a message for the player. Afterwards PumpEvents drains SDL's queue through
 * HandleEvent, which either runs a callback, resizes the render target or pushes one InputEvent.
 * Pointer positions are converted from window points to pixels before they are queued.
 */
#include "platform/Window.h"

#include "platform/GraphicsDrivers.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "platform/Clipboard.h"

namespace platform {

using engine::InputEvent;
using engine::InputKind;
using engine::Key;
using engine::Vec2;

namespace {

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_TAB:
            return Key::Tab;
        default:
            return Key::Other;
    }
}

// SDL falls back to a driver without a screen when it finds no display; that counts as none
// unless the player asked for it.
bool FellBackWithoutScreen() {
    // SDL_VIDEODRIVER may list several drivers, hence the substring search: with "x11,offscreen"
    // an offscreen result was asked for and is accepted.
    const char* current = SDL_GetCurrentVideoDriver();
    if (!current || (std::strcmp(current, "offscreen") != 0 && std::strcmp(current, "dummy") != 0)) return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return !asked || !std::strstr(asked, current);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    const char* advice = "; to run without one, set SDL_VIDEODRIVER=offscreen";
    // Say so before SDL probes, whose display libraries print lines of their own on the way.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset. Naming a driver skips this check, since a
    // driver such as offscreen needs no display.
    if ((!driver || !*driver) && (!x11 || !*x11) && (!wayland || !*wayland)) {
        error = std::string("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)") + advice;
        return nullptr;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")" + advice;
        return nullptr;
    }
    if (FellBackWithoutScreen()) {
        // Video did start, on the wrong driver, so it has to be shut down again before giving up.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error =
            std::string("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)") + advice;
        return nullptr;
    }
    // Pictures need real blending and filtering: no software fallback.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // With high DPI allowed, the renderer's output can have more pixels than the window has
    // points, which is why ToPixels exists.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rendererFlags);
    SDL_RendererInfo info{};
    // Judges the renderer SDL really made, whatever flags were asked for. One whose info cannot be
    // read is refused too.
    if (renderer && (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) ||
                     std::strcmp(info.name, "software") == 0)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        // Puts the reason where SDL_GetError finds it, so the branch below serves both this case
        // and a failed creation.
        SDL_SetError("only the software renderer is available");
    }
    if (!renderer) {
        error = std::string("cannot draw in the window with the graphics card: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    engine::Log::Info("window open: {}x{} points, renderer {}", options.width, options.height, info.name);
    // Lets typed characters arrive as SDL_TEXTINPUT events; the destructor turns it off again.
    SDL_StartTextInput();
    // Graphics drivers keep memory in their globals until they unload; holding them until the
    // process ends keeps the leak check to our own memory.
    KeepGraphicsDriversLoaded();
    // From here the Window owns both handles, and its destructor releases them.
    return std::unique_ptr<Window>(new Window(window, renderer));
}

// Undoes Open in reverse: the renderer draws into the window, so it goes first, and the video
// subsystem goes last.
Window::~Window() {
    SDL_StopTextInput();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::PixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

// Mouse positions come in window points; the picture is in pixels.
Vec2 Window::ToPixels(int x, int y) const {
    // A window 800 points wide with 1600 pixels of output has a scale of 2, so x = 100 becomes
    // 200. A window size of zero gives a scale of 1 and avoids a division by zero.
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = ww > 0 ? float(pw) / float(ww) : 1, sy = wh > 0 ? float(ph) / float(wh) : 1;
    return {float(x) * sx, float(y) * sy};
}

// Empties the whole queue in one call. The renderer may be null; a size change is then not passed
// on.
void Window::PumpEvents(engine::InputQueue& queue, engine::Renderer* renderer) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, queue, renderer);
}

void Window::HandleEvent(const SDL_Event& event, engine::InputQueue& queue, engine::Renderer* renderer) {
    const SDL_Keymod mods = SDL_GetModState();
    InputEvent e;
    e.shift = (mods & KMOD_SHIFT) != 0;
    e.ctrl = (mods & KMOD_CTRL) != 0;
    // In this outer switch, break leads to the Push at the end, while return means the event gives
    // the game no input.
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            if (onClose) onClose();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (onFocus) onFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (onFocus) onFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (onPause) onPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (onPause) onPause(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    if (!closeRequested_) {
                        closeRequested_ = true;
                        if (onClose) onClose();
                    }
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Measures again in pixels, since the size carried by the event is in window
                    // points.
                    if (renderer) renderer->SetTargetSize(PixelSize());
                    break;
                default:
                    break;
            }
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also makes mouse events out of touches and marks them with SDL_TOUCH_MOUSEID;
            // those are left out, as are the other buttons.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
            e.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputKind::PointerDown : InputKind::PointerUp;
            e.position = ToPixels(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            e.kind = InputKind::PointerMove;
            e.position = ToPixels(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL: {
            e.kind = InputKind::Wheel;
            // A flipped wheel reports its amounts with the opposite sign, so 0.5 becomes -0.5 and
            // the game sees one convention. The precise values keep the fractions of smooth
            // scrolling.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            e.wheel = {event.wheel.preciseX * flip, event.wheel.preciseY * flip};
            int x = 0, y = 0;
            // The pointer's place is asked for separately, so the wheel event can go to what lies
            // under it.
            SDL_GetMouseState(&x, &y);
            e.position = ToPixels(x, y);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode code = event.key.keysym.sym;
            if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
                // Only the first press counts. Passing on repeats or the release would make one
                // press go back several times.
                if (event.type == SDL_KEYUP || event.key.repeat) return;
                e.kind = InputKind::Back;
                break;
            }
            // Ctrl+V goes out as Paste with the clipboard's text in place of a KeyDown. Its
            // release still follows as a KeyUp with Key::Other.
            if (event.type == SDL_KEYDOWN && e.ctrl && code == SDLK_v) {
                e.kind = InputKind::Paste;
                e.text = Clipboard::GetText();
                break;
            }
            // Repeats of a held key come through as further KeyDown events, so holding Backspace
            // or an arrow keeps acting. Letters map to Key::Other here; their characters arrive as
            // Text.
            e.kind = event.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp;
            e.key = KeyOf(code);
            break;
        }
        case SDL_TEXTINPUT:
            e.kind = InputKind::Text;
            e.text = event.text.text;
            break;
        case SDL_TEXTEDITING:
            // Text still being composed in an input method. It is provisional, and what the player
            // finally accepts arrives as Text.
            e.kind = InputKind::Composition;
            e.text = event.edit.text;
            break;
        default:
            return;
    }
    queue.Push(std::move(e));
}

}  // namespace platform
