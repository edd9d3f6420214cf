#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Engine.h"

namespace platform {

// The platform's game services as the game sees them: sign-in, and the achievements and
// leaderboard views a button could open. The sign-in answers on the main thread at the start of a
// later frame.
class GameServicesClient {
public:
    virtual ~GameServicesClient() = default;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(bool success)> onDone) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard() = 0;
};

// The desktop's game services: a local profile under the desktop user's name. A sign-in holds for
// the rest of the run, as a phone's does for the life of the app, and is made again at the next
// start. The views have nothing to show here, so opening one only says so in the log.
class LocalGameServices final : public GameServicesClient, public engine::EngineService {
public:
    // userName: the profile's name; empty finds the desktop user's.
    LocalGameServices(engine::Engine& engine, std::string userName = {});

    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(std::function<void(bool success)> onDone) override;
    void ShowAchievements() override;
    void ShowLeaderboard() override;

    const std::string& ProfileName() const { return profileName_; }
    // Test switch: the next sign-ins fail, as when the player turns the platform's prompt down.
    void SetRefuseSignIn(bool refuse) { refuse_ = refuse; }

private:
    engine::Engine& engine_;
    std::string profileName_;
    bool signedIn_ = false;
    bool refuse_ = false;
};

}  // namespace platform
