// The battle half of the game controller: a battle's start behind the cloud, the map's load, the
// end and its result, the way home (or on into the next battle in automatic mode), focus changes,
// the review prompt and the game speed.
#include <string>
#include <vector>

#include "battle/MapBase.h"
#include "battle/MapMain.h"
#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "data/Localization.h"
#include "data/ProductCodeName.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/AlertMessagePopup.h"
#include "foundation/CloudPopup.h"
#include "foundation/ConfirmPopup.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/ResourceManager.h"
#include "foundation/SoundMusicManager.h"
#include "foundation/UIManager.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "screens/AttButtonParts.h"
#include "screens/GameOverPopup.h"
#include "screens/SettingInSidePopup.h"
#include "screens/VideoAdsConfirmPopup.h"

namespace {

constexpr float kHomeCloudTime = 0.5f;      // the cloud stays this long over the home screen
constexpr float kSpecialPopupDelay = 2.5f;  // the pick-up or review popup after the cloud covers
constexpr const char* kMapMissingAlert = "ALERT_MAP_MISSING";

// An empty hook is skipped, so a step nobody has bound costs nothing and callers need no check of
// their own. The result of f is dropped; steps whose answer matters, such as isInTut, are tested
// and called directly instead.
template <class F, class... A>
void Call(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

// Returns a reference to the shared record, not a copy, so a step bound after startup is seen by
// the next call.
GameController::BattleSteps& Steps() { return GameController::GetBattleSteps(); }

// Answers false while the step is unbound, the same as when the tutorial is not running.
bool IsInTut(TUTORIAL tut) { return Steps().isInTut && Steps().isInTut(tut); }

bool IsAnyTutRunning() { return Steps().isAnyTutRunning && Steps().isAnyTutRunning(); }

// Null when the sound manager does not exist. Callers test the pointer, so a battle also runs
// without sound.
SoundMusicManager* Music() {
    auto music = SoundMusicManager::Instance();
    return singleton::Exists(music) ? music.Get() : nullptr;
}

BaseScreen* FindScreen(const char* name) {
    auto manager = UIManager::Instance();
    return singleton::Exists(manager) ? manager->FindScreen(name) : nullptr;
}

bool IsScreenShowing(const char* name) {
    BaseScreen* screen = FindScreen(name);
    return screen && screen->Owner().ActiveInHierarchy() && screen->IsShow();
}

// Null unless the popup both exists and is on screen, so a caller can hide it without waking one
// that was never opened.
template <class P>
P* ShowingPopup() {
    auto popup = P::Instance();
    return singleton::Exists(popup) && popup->IsShow() ? popup.Get() : nullptr;
}

void Alert(const std::string& key) {
    if (auto alert = AlertMessagePopup::Instance(); singleton::Exists(alert)) alert->ShowByKey(key, 2);
}

// The template path of a map by its name: the catalogue's when there is one, else the first
// template anywhere whose last part is the name.
std::string FindMapTemplate(const std::string& mapName) {
    // A catalogue that lacks the name does not end the search; it falls through to the template
    // service below.
    if (auto resources = ResourceManager::Instance(); singleton::Exists(resources))
        if (auto path = resources->GetPrefab(mapName)) return *path;
    auto* templates = engine::Engine::Current().FindService<engine::Templates>();
    if (!templates) return {};
    if (templates->Exists(mapName)) return mapName;
    for (const std::string& path : templates->ListAll()) {
        const std::size_t slash = path.rfind('/');
        // The whole last part must match, not just its end: for "Map12", "maps/Map12" fits but
        // "maps/BigMap12" does not. A path without a slash is compared from its start.
        if (path.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, mapName) == 0) return path;
    }
    return {};
}

}  // namespace

// The battle step wins when it is bound; otherwise the controller's own showHome is used, and if
// that is empty too nothing happens.
void GameController::ShowHomeTab() { Call(Steps().showHomeTab ? Steps().showHomeTab : steps_.showHome); }

// The two numbers are joined without a separator, so map 1, stage 2 gives "Map12". Template names
// have to follow the same form or LoadMap will not find them.
std::string GameController::MainMapName(int map, int stage) {
    return "Map" + std::to_string(map) + std::to_string(stage);
}

// Without a runner the action runs at once, inside this call, so callers must not count on the
// delay having passed.
void GameController::AfterRealTime(float seconds, Action action) {
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner))
        runner->ExecuteDelayInRealTime(seconds, std::move(action));
    else
        action();
}

// ---- the start of a battle ----------------------------------------------------------------------

void GameController::StartMapMain() {
    if (SoundMusicManager* music = Music()) music->StopMusic();
    // The callbacks may run after the controller is destroyed. They hold a Ref and ask it again
    // each time, where a captured this could dangle.
    engine::Ref<GameController> self(this);
    auto onCovered = [self] {
        if (auto* c = self.Get()) c->OnMainMapCovered();
    };
    auto onUncovered = [self] {
        if (auto* c = self.Get()) c->OnMainMapUncovered();
    };
    if (auto cloud = CloudPopup::Instance(); singleton::Exists(cloud))
        cloud->Show(onCovered, onUncovered);
    else
        onCovered();  // nothing to wait behind: build and start at once
    Call(steps_.logEvent, std::string("StartMainMap"));
}

void GameController::OnMainMapCovered() {
    UserData& user = GamePlayUtil::userData();
    // The count as it stood before this battle. The first battle moves it from 0 to 1 and leaves
    // the tutorials alone; the second moves it from 1 to 2 and marks the coin and gold tutorials
    // done, even if the player never finished them.
    const int before = user.gameStatistic.battleCount;
    GamePlayUtil::CountUp(user.gameStatistic.battleCount);
    if (before == 1) {
        GamePlayUtil::FinishTut(TUTORIAL::USE_COIN);
        GamePlayUtil::FinishTut(TUTORIAL::USE_GOLD);
    }
    // Must come before LoadMap: the map's name is taken from this record, and the map's Init runs
    // inside that call.
    DataManager::mainGame = GamePlayUtil::BuildGameDataMainBattle();
    const GamePlayData& game = DataManager::mainGame;
    engine::Ref<GameController> self(this);
    // The callback runs before LoadMap returns, once curMap is set, and not at all on failure.
    // Init therefore happens while the cloud still covers the screen, and StartMap waits for the
    // uncovered step.
    const bool loaded = LoadMap(MainMapName(game.map, game.stage), [self] {
        // Placed ahead of the controller check, so the pause is lifted even when the controller is
        // gone.
        GameUtil::SetPauseGame(false);
        auto* c = self.Get();
        if (!c) return;
        if (MapBase* map = c->curMap.Get()) map->Init();
        auto cloud = CloudPopup::Instance();
        if (singleton::Exists(cloud) && cloud->IsInited() && cloud->IsShow()) cloud->Hide();
    });
    if (!loaded) OnMapMissing();
}

void GameController::OnMainMapUncovered() {
    MapBase* map = curMap.Get();
    if (!map || !mapObject_) return;  // the map was missing: the way home has taken over, at speed 1
    ApplyUserGameSpeed();
    map->StartMap();
    if (SoundMusicManager* music = Music()) {
        music->SwitchMusicTrack(true);
        music->PlaySound(GamePlayUtil::userData().progressData.curVehicle);
    }
    // The banner stays away until all three opening tutorials are done. The last two are marked at
    // the latest when the second battle is covered, which is before this point.
    if (GamePlayUtil::IsDoneTut(TUTORIAL::OPEN_SCENE) && GamePlayUtil::IsDoneTut(TUTORIAL::USE_COIN) &&
        GamePlayUtil::IsDoneTut(TUTORIAL::USE_GOLD))
        Call(Steps().showBanner);
}

// A battle whose map cannot be found does not start: the player is told and put back home, and
// the cloud goes.
void GameController::OnMapMissing() {
    // Drops the stale map, so the uncovered step and ForceEndMap find nothing to act on.
    curMap = {};
    GameUtil::SetPauseGame(false);
    GameUtil::SetGameSpeed(1);
    if (SoundMusicManager* music = Music()) music->SwitchMusicTrack(false);
    ShowHomeTab();
    Alert(kMapMissingAlert);
    // The cloud goes last, when the home tab is already in place behind it.
    if (auto cloud = CloudPopup::Instance(); singleton::Exists(cloud) && cloud->IsInited() && cloud->IsShow())
        cloud->Hide();
}

// Gives up a map that was already built: its object is destroyed first, then the missing-map path
// clears curMap and leads home.
void GameController::AbandonMap() {
    if (engine::SceneObject* map = mapObject_.Get()) map->Destroy();
    mapObject_ = {};
    OnMapMissing();
}

// The test battle. The name is ignored and "MapTest" is loaded each time. It follows the same
// covered and uncovered steps as StartMapMain but fills testGame and leaves the battle count and
// the tutorials untouched.
void GameController::StartMap(const std::string& /*name*/) {
    if (SoundMusicManager* music = Music()) music->StopMusic();
    engine::Ref<GameController> self(this);
    auto onCovered = [self] {
        auto* c = self.Get();
        if (!c) return;
        DataManager::testGame = GamePlayUtil::BuildGameDataTestBattle();
        const bool loaded = c->LoadMap("MapTest", [self] {
            GameUtil::SetPauseGame(false);
            auto* controller = self.Get();
            if (!controller) return;
            if (MapBase* map = controller->curMap.Get()) map->Init();
            if (auto cloud = CloudPopup::Instance(); singleton::Exists(cloud) && cloud->IsShow()) cloud->Hide();
        });
        if (!loaded) c->OnMapMissing();
    };
    auto onUncovered = [self] {
        auto* c = self.Get();
        if (!c) return;
        c->ApplyUserGameSpeed();
        if (MapBase* map = c->curMap.Get(); map && c->mapObject_) map->StartMap();
    };
    if (auto cloud = CloudPopup::Instance(); singleton::Exists(cloud))
        cloud->Show(onCovered, onUncovered);
    else
        onCovered();
}

// Swaps the running map for a new one. The old map is destroyed before the new one is looked up,
// so a failure leaves no map object at all. On false, onDone has not run and curMap has not been
// reset; the callers do that through OnMapMissing.
bool GameController::LoadMap(const std::string& mapName, const Action& onDone) {
    if (engine::SceneObject* old = mapObject_.Get()) old->Destroy();
    mapObject_ = {};
    const std::string path = FindMapTemplate(mapName);
    auto* templates = engine::Engine::Current().FindService<engine::Templates>();
    engine::SceneObject* made = path.empty() || !templates ? nullptr : templates->Instantiate(path);
    MapBase* map = made ? made->GetComponent<MapBase>() : nullptr;
    if (!map) {
        // A template without a MapBase was still instantiated, so it is removed here or it would
        // stay in the scene.
        if (made) made->Destroy();
        engine::Log::Error("Map does not exist");
        return false;
    }
    mapObject_ = made;
    curMap = map;
    // The battle screen's rows pay from the map now running.
    engine::Ref<GameController> self(this);
    // Set again on each load, but it looks up curMap at the time of payment. When the running map
    // is not a MapMain, as may be the case in a test battle, or the controller is gone, it returns
    // false and onDone is not called.
    att_rows::spendInBattle = [self](int64_t price, std::function<void()> onDone) {
        auto* main = self ? dynamic_cast<MapMain*>(self->curMap.Get()) : nullptr;
        return main && main->SpendResource(RESOURCE_TYPE::COIN, price, onDone);
    };
    if (onDone) onDone();
    return true;
}

void GameController::ForceEndMap() {
    // Does nothing without a map or when the battle is no longer going on, so a repeated call does
    // not end it twice.
    if (MapBase* map = curMap.Get(); map && map->isOnGoing) map->EndMap();
}

// ---- the end of a battle ------------------------------------------------------------------------

void GameController::GameOver() {
    engine::Log::Info("Game Over");
    DataManager::mainGame.onGoingGame = false;
    DataManager::SaveLocalUserData(0, true);
    // Stays set until BackToHome. Meanwhile AcceptOfflineMode keeps the result popup open and does
    // not lift the pause.
    resultPending_ = true;
    if (auto popup = GameOverPopup::Instance(); singleton::Exists(popup)) popup->Show();
}

// Leaves a finished battle. The pending result and the battle speed are reset first, because both
// ways out, home or the next battle, need that.
void GameController::BackToHome(Action postBattleAction) {
    resultPending_ = false;
    GameUtil::SetGameSpeed(1);
    if (!GamePlayUtil::IsDoneTut(TUTORIAL::OPEN_SCENE)) Call(Steps().forceStopTut, TUTORIAL::OPEN_SCENE, true);
    if (!GamePlayUtil::IsDoneTut(TUTORIAL::USE_COIN)) Call(Steps().forceStopTut, TUTORIAL::USE_COIN, true);
    if (auto* settings = ShowingPopup<SettingInSidePopup>()) settings->Hide();

    // Automatic mode skips the home screen and its special popups. Here postBattleAction runs
    // right after the start is requested, whereas on the way home it waits until the cloud has
    // gone.
    if (GamePlayUtil::userData().settingData.IsAuto) {
        StartMapMain();
        if (postBattleAction) postBattleAction();
        return;
    }
    Call(Steps().restartNoticeBadges);
    engine::Ref<GameController> self(this);
    auto onCovered = [self] {
        if (auto* c = self.Get()) c->OnHomeCovered();
    };
    auto onUncovered = [postBattleAction] {
        if (postBattleAction) postBattleAction();
    };
    if (auto cloud = CloudPopup::Instance(); singleton::Exists(cloud)) {
        cloud->ShowAndAutoHide(onCovered, onUncovered, kHomeCloudTime);
    } else {
        // With no cloud the two steps run back to back, in the order the cloud would have called
        // them.
        onCovered();
        onUncovered();
    }
}

void GameController::OnHomeCovered() {
    CheckShowSpecialWhenBackHome();
    if (engine::SceneObject* map = mapObject_.Get()) map->Destroy();
    mapObject_ = {};
    GameUtil::SetPauseGame(false);
    if (SoundMusicManager* music = Music()) music->SwitchMusicTrack(false);
    ShowHomeTab();
    if (auto* popup = ShowingPopup<GameOverPopup>()) popup->Hide();
    Call(Steps().hideBanner ? Steps().hideBanner : GamePlayUtil::hooks.hideBanner);
}

// Picks at most one special event for the return home; the first match wins: gold tutorial,
// equipment tutorial, card tutorial, picked-up equipment, review prompt. Offline mode rules out
// the three tutorials but not the last two. True means something was started or scheduled.
bool GameController::CheckShowSpecialWhenBackHome() {
    UserData& user = GamePlayUtil::userData();
    bool chosen = false;
    if (!GamePlayUtil::IsDoneTut(TUTORIAL::USE_GOLD) && !isOfflineMode) {
        if (IsInTut(TUTORIAL::USE_COIN)) Call(Steps().forceStopTut, TUTORIAL::USE_COIN, true);
        Call(Steps().playTut, TUTORIAL::USE_GOLD);
        chosen = true;
    }
    // Needs a fresh pick-up and exactly two owned items. The pick-up list is emptied so the same
    // items do not open the equipment popup on a later return.
    if (!chosen && !GamePlayUtil::IsDoneTut(TUTORIAL::USE_EQUIP) && !pickupNewEquip.empty() &&
        user.assetData.equipmentList.size() == 2 && !isOfflineMode) {
        Call(Steps().playTut, TUTORIAL::USE_EQUIP);
        pickupNewEquip.clear();
        chosen = true;
    }
    if (!chosen && !GamePlayUtil::IsDoneTut(TUTORIAL::CARD) && GamePlayUtil::IsUnlockCardFunction() &&
        user.cardFunctionData.listCards.empty() && !isOfflineMode) {
        Call(Steps().playTut, TUTORIAL::CARD);
        return true;
    }
    if (chosen) return true;
    engine::Ref<GameController> self(this);
    if (!pickupNewEquip.empty()) {
        AfterRealTime(kSpecialPopupDelay, [self] {
            auto* c = self.Get();
            // Checked again because the list may have been emptied during the 2.5 second delay.
            if (!c || c->pickupNewEquip.empty()) return;
            Call(Steps().showEquipmentPopup, c->pickupNewEquip, true);
            c->pickupNewEquip.clear();
        });
        return true;
    }
    // Asked from best level 10 on (9 is too low), and not while a tutorial runs.
    if (!IsAnyTutRunning() && !user.gameStatistic.isReviewed && user.progressData.bestLevel >= 10) {
        AfterRealTime(kSpecialPopupDelay, [self] {
            if (auto* c = self.Get()) c->ShowReviewPopup();
        });
        return true;
    }
    return false;
}

void GameController::ShowReviewPopup() {
    // Marked when the prompt is opened, not when it is accepted, so a player who declines is not
    // asked again.
    GamePlayUtil::userData().gameStatistic.isReviewed = true;
    if (auto popup = ConfirmPopup::Instance(); singleton::Exists(popup))
        popup->Show(
            Localization::GetString("REVIEW_TIT"), Localization::GetString("REVIEW_DES"), [] { GameUtil::Review(); },
            true, true);
}

// ---- game speed ---------------------------------------------------------------------------------

void GameController::ApplyUserGameSpeed() { GameUtil::SetGameSpeed(GamePlayUtil::GetGameSpeedInfo().value); }

void GameController::ChangeGameSpeed() {
    const GamePlayConfig& cfg = ConfigHelper::Config().gamePlayCfg;
    UserData& user = GamePlayUtil::userData();
    // The product raises the highest speed index the player may reach; without it the free limit
    // applies.
    const int top = user.IsHaveProduct(ProductCodeName::GAME_SPEED) ? cfg.iapGameSpeedIndex : cfg.maxFreeGameSpeedIndex;
    int next = user.settingData.useGameSpeed + 1;
    // Indexes run from 1 to top and wrap. With a top of 3, presses give 1, 2, 3, 1. A stored index
    // above top also returns to 1.
    if (next > top) next = 1;
    user.settingData.useGameSpeed = next;
    DataManager::SaveLocalUserData(0, true);
    const GameSpeedInfo info = GamePlayUtil::GetGameSpeedInfo();  // also repairs a top outside the list
    GameUtil::SetGameSpeed(info.value);
    if (IsScreenShowing("GamePlayScreen")) Call(Steps().setGameSpeedTx, info.display);
}

// ---- focus, pause and offline mode --------------------------------------------------------------

void GameController::OnFocus(bool hasFocus) {
    // Before loading is done there is no finished save to upload, and offline mode skips both the
    // upload and the clock check.
    if (isOfflineMode || !isLoadDone) return;
    if (!hasFocus) {
        DataManager::SyncLocalCloudData(false);
        return;
    }
    engine::Ref<GameController> self(this);
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner))
        runner->CallOnNextFrame([self] {
            if (auto* c = self.Get()) c->InGameCheckInternetTime();
        });
    else
        InGameCheckInternetTime();
}

void GameController::OnPause(bool paused) {
    if (paused) {
        GameUtil::GetUserEngagementTime(&GamePlayUtil::userData());
    } else {
        GameUtil::MarkUserEngagement();
    }
}

void GameController::InGameCheckInternetTime() {
    engine::Ref<GameController> self(this);
    // The first callback is empty, so a check that passes changes nothing. The second pauses the
    // game and offers offline mode; accepting it can lift that pause.
    GameUtil::CheckLocalTimeOffset({}, [self] {
        if (!self) return;
        GameUtil::SetPauseGame(true);
        if (auto popup = ConfirmPopup::Instance(); singleton::Exists(popup))
            popup->Show(
                Localization::GetString("CONFIRM_OFFLINE_TITLE"), Localization::GetString("CONFIRM_OFFLINE_DES"),
                [self] {
                    if (auto* c = self.Get()) c->AcceptOfflineMode();
                },
                true, false);
    });
}

// Hides every popup but the battle's result: a result still to be claimed stays on screen (with
// its video choice), so the reward is neither lost nor the player left without a way home.
void GameController::AcceptOfflineMode() {
    if (BaseScreen* store = FindScreen("StoreScreen"); store && store->IsShow()) store->Hide();
    MapBase* map = curMap.Get();
    // Resumes only a battle that is on screen and still running. With a result pending the battle
    // is over, and the pause is left to the way home.
    if (IsScreenShowing("GamePlayScreen") && !resultPending_ && map && map->isOnGoing) GameUtil::SetPauseGame(false);
    SetOfflineMode(true);
    if (auto manager = UIManager::Instance(); singleton::Exists(manager)) {
        if (resultPending_) {
            // A copy, because hiding a popup can change the manager's stack during the loop. The
            // Refs are tested since hiding one popup may destroy another.
            const std::vector<engine::Ref<BasePopup>> open = manager->PopupStack();
            for (const auto& ref : open) {
                BasePopup* popup = ref.Get();
                if (!popup || popup == GameOverPopup::Instance().Get() ||
                    popup == VideoAdsConfirmPopup::Instance().Get())
                    continue;
                popup->Hide();
            }
        } else {
            manager->HideAllPopup();
        }
    }
    // Shown again although already visible, after SetOfflineMode, so the screen is opened anew
    // with the mode in force.
    if (BaseScreen* home = FindScreen("HomeScreen"); home && home->IsShow()) home->Show();
}
