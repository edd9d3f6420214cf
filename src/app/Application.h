#pragma once
// The running game: its folders, window, engine and the engine's services, and the frame loop.
// `tilvaro` runs it on the system clock in a window; the drive tool runs the same thing on a
// virtual clock, drawing offscreen or not at all.
#include <atomic>
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace platform {
class Window;
}
namespace engine {
class Renderer;
class InputQueue;
class UiSystem;
}  // namespace engine

namespace app {

enum class Display {
    Window,    // a real window (or SDL_VIDEODRIVER=offscreen for pictures without a screen)
    Headless,  // no window, nothing drawn; layout and input still work
};

class Application {
public:
    Application(Options options, Display display, std::unique_ptr<engine::Clock> clock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens everything and loads the first scene. False with a one-line reason on failure.
    bool Start(std::string& error);
    // One frame: window events, the engine's frame, presenting.
    void Frame();
    // Frames until the window closes; returns the exit code.
    int Run();
    // The notices a phone would send when the game goes to the background and comes back.
    void LoseFocus();
    void RegainFocus();
    bool QuitRequested() const { return quit_; }

    engine::Engine& GetEngine() { return *engine_; }
    engine::Renderer& GetRenderer() { return *renderer_; }
    engine::InputQueue& GetInput() { return *input_; }
    engine::UiSystem& GetUi() { return *ui_; }
    platform::Window* GetWindow() { return window_.get(); }
    engine::Clock& GetClock() { return *clock_; }
    const Options& GetOptions() const { return options_; }

private:
    void AddServices();
    void AddBackend();
    void AddAdverts();
    void AddLocalServices();

    Options options_;
    Display display_;
    std::unique_ptr<engine::Clock> clock_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Renderer* renderer_ = nullptr;
    engine::InputQueue* input_ = nullptr;
    engine::UiSystem* ui_ = nullptr;
    // The wall clock as of the last frame, for the built-in game service's worker thread.
    std::shared_ptr<std::atomic<int64_t>> wallTicks_ = std::make_shared<std::atomic<int64_t>>(0);
    bool quit_ = false;
    bool focused_ = true;
};

// Where the text sources and the baked files are: the options, then TILVARO_CONTENT and
// TILVARO_BAKED in the environment, then the installed or built-in places.
void ResolveDataFolders(Options& options);

}  // namespace app
