/*
 * Keeps one flag in step with the client's sign-in status: Init starts the sign-in, its answer
 * sets the flag, and the two view openers read it.
 */
#include "services/GameServicesManager.h"

#include "engine/core/Log.h"
#include "platform/GameServices.h"
#include "services/NotificationController.h"

namespace {
// Null until Configure is called; every use checks it, so without a client Init leaves the flag
// false and nothing opens.
platform::GameServicesClient* g_client = nullptr;  // owned by the app's engine
}

void GameServicesManager::Configure(platform::GameServicesClient* client) { g_client = client; }

void GameServicesManager::Init() {
    isConnectToGameServices = false;
    if (!g_client) return;
    if (g_client->IsSignedIn()) {
        // Signed in earlier in this run: the reminders were moved then.
        isConnectToGameServices = true;
        return;
    }
    // The answer may come after the manager is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    engine::Ref<GameServicesManager> self(this);
    g_client->SignIn([self](bool) {
        if (!self) return;
        // The platform's own status counts, not the answer's success value.
        self->isConnectToGameServices = g_client && g_client->IsSignedIn();
        engine::Log::Info("Sign in result: {}", self->isConnectToGameServices ? "True" : "False");
        // Runs after a failed sign-in too, since the flag is not checked here.
        if (auto notifications = NotificationController::Instance()) notifications->RegisterNotify();
    });
}

void GameServicesManager::OpenAchievement() {
    if (isConnectToGameServices && g_client)
        g_client->ShowAchievements();
    else
        engine::Log::Info("Achievement error");
}

void GameServicesManager::OpenLeaderBoard() {
    if (isConnectToGameServices && g_client)
        g_client->ShowLeaderboard();
    else
        engine::Log::Info("Not login");
}

void GameServicesManager::UpdateSignInStatus() { isConnectToGameServices = g_client && g_client->IsSignedIn(); }
