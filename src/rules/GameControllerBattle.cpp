// The battle half of the game controller: the end of a battle and the way home.
#include "battle/MapBase.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "rules/GameController.h"

void GameController::GameOver() {
    engine::Log::Info("Game Over");
    DataManager::mainGame.onGoingGame = false;
    DataManager::SaveLocalUserData(0, true);
}
