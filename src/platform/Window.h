#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {
class InputQueue;
class Renderer;
}  // namespace engine

namespace platform {

struct WindowOptions {
    std::string title = "Tilvaro";
    int width = 540, height = 960;  // window points; a dense screen gives more pixels
    bool vsync = true;
    bool hidden = false;
};

// The desktop window and its accelerated SDL renderer. It turns SDL events into the engine's input
// (the mouse is the finger, the wheel scrolls, Escape is back) in target pixels, and tells the
// application when focus goes or comes and when the player closes the window, so that the game
// can save and pause first. The picture is portrait: the renderer's viewport keeps it between 9:16
// and 9:21 whatever the window's shape.
class Window {
public:
    // Opens the window, or returns nullptr with a message that says what to do (no display, no
    // accelerated drawing). SDL_VIDEODRIVER=offscreen gives real drawing without a display.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Sdl() const { return window_; }
    SDL_Renderer* SdlRenderer() const { return renderer_; }
    // Drawable size in pixels (more than the window's points on a dense screen).
    engine::Vec2 PixelSize() const;

    // Called from PumpEvents.
    std::function<void(bool hasFocus)> onFocus;
    std::function<void(bool paused)> onPause;  // minimised and restored
    std::function<void()> onClose;

    // Moves this frame's events into the queue and keeps the renderer's target at the window's size.
    void PumpEvents(engine::InputQueue& queue, engine::Renderer* renderer = nullptr);
    // Handles one event; PumpEvents calls it for each.
    void HandleEvent(const SDL_Event& event, engine::InputQueue& queue, engine::Renderer* renderer);
    bool CloseRequested() const { return closeRequested_; }

private:
    Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
    engine::Vec2 ToPixels(int x, int y) const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool closeRequested_ = false;
};

}  // namespace platform
