// The rules' side effects bound to the game's services: the cloud save, alerts, sounds, stored
// preferences and the backend's account and leaderboards; and the start of the game's reach into
// the running save and the sound settings. A service missing from the scene skips its effect, as
// an empty hook does.
#include "data/DataManager.h"
#include "foundation/AlertMessagePopup.h"
#include "foundation/SoundMusicManager.h"
#include "foundation/UIManager.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "services/BackendManager.h"

namespace {
constexpr float kAlertSeconds = 2;
}

void UseGameServicesInRules() {
    RulesHooks& h = GamePlayUtil::hooks;
    h.saveCloud = [] { DataManager::SaveCloudUserData({}); };
    h.alert = [](const std::string& key) {
        if (auto popup = AlertMessagePopup::Instance()) popup->ShowByKey(key, kAlertSeconds);
    };
    h.playSound = [](const std::string& name) {
        if (auto sounds = SoundMusicManager::Instance()) sounds->PlaySound(name);
    };
    h.hasPreference = [](const std::string& key) {
        return platform::Preferences::Open(platform::Folders::Current()).HasKey(key);
    };
    h.backendAccountId = [] {
        auto backend = BackendManager::Instance();
        return backend && backend->AccountInfo() ? backend->AccountInfo()->accountId : std::string();
    };
    h.sendLeaderBoard = [](LEADER_BOARD type, int value, std::function<void()> onComplete) {
        if (auto backend = BackendManager::Instance()) backend->SendLeaderBoard(type, value, std::move(onComplete));
    };
    h.requestLeaderBoard = [](LEADER_BOARD type, int version) {
        if (auto backend = BackendManager::Instance())
            backend->GetLeaderBoard(type, GamePlayUtil::GetLeaderBoardSuccess, version,
                                    GamePlayUtil::GetLeaderBoardFail);
    };
    h.requestLeaderBoardAroundPlayer = [](LEADER_BOARD type) {
        if (auto backend = BackendManager::Instance())
            backend->GetLeaderBoardAroundPlayer(type, GamePlayUtil::GetLeaderBoardSuccessAroundPlayer,
                                                GamePlayUtil::GetLeaderBoardAroundPlayerFail);
    };

    // The start counts openings in, and applies the sound settings of, the save the rules work on.
    GameController::StartSteps& start = GameController::GetStartSteps();
    start.userData = [] { return &GamePlayUtil::userData(); };
    start.setMusic = [](bool on) {
        if (auto sounds = SoundMusicManager::Instance()) sounds->SetOnOffMusic(on);
    };
    start.setSound = [](bool on) {
        if (auto sounds = SoundMusicManager::Instance()) sounds->SetOnOffSound(on);
    };
    start.checkStartPopup = [] {
        if (auto ui = UIManager::Instance()) ui->CheckStartPopup();
    };
}
