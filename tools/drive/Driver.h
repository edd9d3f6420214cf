#pragma once
// Plays a script against the real game: the same application as `tilvaro`, on a virtual clock,
// with input given as the window would give it. Frames are 1/60 s of virtual time each, so a run
// goes as fast as the machine allows and the same script and seed give the same game.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Script.h"
#include "app/Application.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace drive {

struct DriveOptions {
    app::Options game;
    bool draw = true;  // render offscreen (pictures work); false: no drawing at all
    // The built-in service's switches, given again to each new start of the game.
    std::map<std::string, std::string> backendFailures;  // request name -> error name
    std::map<std::string, std::string> servedTitleData;
    double backendDelay = 0;  // seconds of real time each request waits
    // The advert client's switches, likewise.
    bool advertLoadsFail = false;
    bool advertShowFails = false;
    bool askAdvertConsent = false;
};

class Driver {
public:
    Driver(DriveOptions options, std::ostream& out);
    ~Driver();

    // Runs the script; returns 0 when every line held and the log had no unexpected error.
    int Run(const std::vector<Command>& commands);
    // Closes the game as the window would and returns 1 when the log had an unexpected error
    // since the last line, closing included; 0 otherwise.
    int Finish();
    // A digest of what the game shows, to compare runs.
    std::string Digest();

    // One frame of virtual time.
    void Step();
    bool Start(std::string& error);
    app::Application& Game() { return *game_; }

private:
    bool Execute(const Command& c, std::string& failure);
    engine::SceneObject* FindTarget(const std::string& target);
    bool IsVisible(engine::SceneObject& o);
    std::optional<engine::Vec2> PointOf(const std::string& target, std::string& failure, bool mustTap);
    bool AnyLabelShows(const std::string& text);
    void PrintTree(engine::SceneObject& o, int depth);
    void WaitSeconds(double seconds);
    bool WaitUntil(double seconds, const std::function<bool()>& condition);
    bool Backend(const std::vector<std::string>& words, std::string& failure);
    bool ApplyBackendSwitches(std::string& failure);
    bool Adverts(const std::string& verb, std::string& failure);
    void ApplyAdvertSwitches();
    bool Restart(bool killed, bool wiped, std::string& failure);

    DriveOptions options_;
    std::ostream& out_;
    engine::VirtualClock* clock_ = nullptr;
    int64_t wallCarry_ = engine::VirtualClock::kDefaultStart;
    std::unique_ptr<app::Application> game_;
    std::vector<std::string> allowedErrors_;
    std::vector<std::string> unexpectedErrors_;
    std::vector<std::string> logSinceStart_;
    int logListener_ = 0;
};

}  // namespace drive
