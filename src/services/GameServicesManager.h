#pragma once
// Signs the player in to the platform's game services at boot (only when online then), keeps
// whether that worked, and after a sign-in it started lets the notification controller move the
// come-back reminders. The achievements and leaderboard views are for buttons of the scenes; no
// flow of the game opens them and nothing is ever reported to them.
#include "engine/core/Fields.h"
#include "foundation/MonoSingleton.h"

namespace platform {
class GameServicesClient;
}

class GameServicesManager : public MonoSingleton<GameServicesManager> {
public:
    // The client the manager talks to; the app sets it before the main scene is made.
    static void Configure(platform::GameServicesClient* client);

    static void Describe(engine::Fields<GameServicesManager>&) {}

    void Init();
    void OpenAchievement();
    void OpenLeaderBoard();
    void UpdateSignInStatus();

    bool isConnectToGameServices = false;
};
