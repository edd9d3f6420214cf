/*
 * Tests the SDL window: opening it without a screen, failing clearly when there is no display, and
 * turning SDL events into engine input. The event test builds SDL events by hand and passes them
 * to HandleEvent, which puts input into the InputQueue and reports focus, pause and close through
 * callbacks. A frame must then run, because a small service copies the queue's events during the
 * input phase. The tests choose the video driver through environment variables, which must be set
 * before Window::Open.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "platform/GraphicsDrivers.h"

using namespace engine;
using platform::Window;
using platform::WindowOptions;

namespace {

std::unique_ptr<Window> OpenOffscreen(std::string& error) {
    // Selects SDL's offscreen driver and overwrites any earlier value. The variable stays set for
    // the rest of the process.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = 90;
    options.height = 160;
    options.vsync = false;
    auto window = Window::Open(options, error);
    KeepGraphicsDriversLoaded();
    return window;
}

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    // The braces zero the whole event, so fields not set here do not hold stray values. The other
    // builders below do the same.
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Keeps what the input phase saw; the queue itself empties at the end of the frame.
struct Seen : EngineService {
    InputQueue* queue = nullptr;
    std::vector<InputEvent> events;
    // Takes a copy, not a reference, so the events can still be examined after the frame has
    // emptied the queue.
    void Input() override { events = queue->Events(); }
};

}  // namespace

TEST(Window, OpensOffscreenWithAnAcceleratedRenderer) {
    std::string error;
    auto window = OpenOffscreen(error);
    ASSERT_TRUE(window) << error;
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(window->SdlRenderer(), &info), 0);
    // SDL names its fallback renderer "software", so another name shows that an accelerated one
    // was chosen.
    EXPECT_STRNE(info.name, "software");
    EXPECT_EQ(window->PixelSize(), (Vec2{90, 160}));
}

TEST(Window, WithoutADisplayOpenFailsWithAClearMessage) {
    // No display at all (SDL would quietly fall back to drawing offscreen), and a driver that fails.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // The empty string stands for leaving the variable unset, which also removes the value an
    // earlier test may have put there.
    for (const char* driver : {"", "no-such-display"}) {
        if (*driver)
            setenv("SDL_VIDEODRIVER", driver, 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        std::string error;
        auto window = Window::Open({}, error);
        EXPECT_FALSE(window) << driver;
        // Both cases must give the same advice: that no display was found, and which setting
        // allows running without one.
        EXPECT_NE(error.find("no display"), std::string::npos) << error;
        EXPECT_NE(error.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << error;
    }
}

TEST(Window, EventsBecomeInputAndNotices) {
    std::string error;
    auto window = OpenOffscreen(error);
    ASSERT_TRUE(window) << error;
    VirtualClock clock;
    Engine engine(clock);
    InputQueue& queue = engine.AddService<InputQueue>();
    Seen& seen = engine.AddService<Seen>();
    // Must be set before the first frame, since Input reads through this pointer.
    seen.queue = &queue;
    std::vector<std::string> notices;
    window->onFocus = [&](bool focus) { notices.push_back(focus ? "focus" : "blur"); };
    window->onPause = [&](bool paused) { notices.push_back(paused ? "pause" : "resume"); };
    window->onClose = [&] { notices.push_back("close"); };

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "ă");
    SDL_Event composing{};
    composing.type = SDL_TEXTEDITING;
    std::strcpy(composing.edit.text, "ka");
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1;
    const SDL_Event events[] = {
        MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20),
        MouseButton(SDL_MOUSEBUTTONUP, 11, 21),
        MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),  // only the left button is the finger
        KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE),
        KeyEvent(SDL_KEYUP, SDLK_ESCAPE),
        KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE),
        text,
        composing,
        wheel,
        WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
        WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
        WindowEvent(SDL_WINDOWEVENT_CLOSE),
    };
    // Events are handed over directly instead of through SDL's own queue, so their order is fixed
    // and nothing from the system mixes in.
    for (const SDL_Event& e : events) window->HandleEvent(e, queue, nullptr);
    clock.Advance(1.0 / 60);
    engine.Frame();
    const auto& got = seen.events;
    // Twelve SDL events become seven: the right button press is dropped, Escape down and up give a
    // single Back, and the three window events go to the callbacks instead.
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[0].kind, InputKind::PointerDown);
    EXPECT_EQ(got[0].position, (Vec2{10, 20}));
    EXPECT_EQ(got[1].kind, InputKind::PointerUp);
    EXPECT_EQ(got[2].kind, InputKind::Back);  // Escape is back, once, with no key events
    EXPECT_EQ(got[3].kind, InputKind::KeyDown);
    EXPECT_EQ(got[3].key, Key::Backspace);
    EXPECT_EQ(got[4].kind, InputKind::Text);
    EXPECT_EQ(got[4].text, "ă");
    EXPECT_EQ(got[5].kind, InputKind::Composition);
    EXPECT_EQ(got[5].text, "ka");
    EXPECT_EQ(got[6].kind, InputKind::Wheel);
    EXPECT_EQ(got[6].wheel.y, 1);
    // Losing focus and being minimised are reported separately, in the order they happened.
    // Closing calls onClose and also sets the flag checked below.
    EXPECT_EQ(notices, (std::vector<std::string>{"blur", "pause", "close"}));
    EXPECT_TRUE(window->CloseRequested());
}
