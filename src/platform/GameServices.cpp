/*
 * Answers the game's sign-in from a local profile, posting the result to the engine instead of
 * giving it inside the call. The achievements and leaderboard calls only write a log line.
 */
#include "platform/GameServices.h"

#include <pwd.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace platform {

namespace {
std::string DesktopUserName() {
    // No account entry or an empty name gives an empty string, and SignIn then reports failure.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
    return {};
}
}  // namespace

LocalGameServices::LocalGameServices(engine::Engine& engine, std::string userName)
    : engine_(engine), profileName_(userName.empty() ? DesktopUserName() : std::move(userName)) {}

void LocalGameServices::SignIn(std::function<void(bool success)> onDone) {
    // Decided at the call, so changing the refusal switch before the answer arrives does not alter
    // this sign-in.
    const bool success = !refuse_ && !profileName_.empty();
    // The state changes when the answer arrives, as the platform's does.
    engine_.Post([this, success, onDone = std::move(onDone)] {
        if (success) signedIn_ = true;
        if (onDone) onDone(success);
    });
}

void LocalGameServices::ShowAchievements() { engine::Log::Info("Game services: no achievements view on the desktop"); }

void LocalGameServices::ShowLeaderboard() {
    engine::Log::Info("Game services: no leaderboard view on the desktop; the game's own board is on the home screen");
}

}  // namespace platform
