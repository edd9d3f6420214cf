/*
 * Takes the game from the scene's start to its first screen, leaving most of the work to hooks
 * that other modules bind into the shared steps_. OnStart subscribes to the loader before asking
 * it to load, so the end of the load cannot be missed. That event marks the load done, schedules
 * the popup check and runs StartGame, which calls the hooks in a fixed order and starts the minute
 * timer. Hooks must therefore be bound before the load ends, or their step is skipped.
 */
#include "rules/GameController.h"

#include "data/Common.h"
#include "data/GameLoadManager.h"
#include "data/GameUtil.h"
#include "data/UserData.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "foundation/CoroutineUtil.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"

namespace {
template <class F, class... A>
void Call(const F& f, A&&... a) {
    // Calling an empty std::function throws, so an unbound hook is passed over here.
    if (f) f(std::forward<A>(a)...);
}
}  // namespace

void GameController::Describe(engine::Fields<GameController>& f) {
    f.Add("configSource", &GameController::configSource);
    f.Add("BuildVer", &GameController::BuildVer);
    f.Add("GamerVer", &GameController::GamerVer);
}

void GameController::OnStart() {
    // Every manager of the scene exists by now, whatever their order in the file.
    RegisterLoadEvent();
    // Only the presence of the key counts, not its value.
    if (platform::Preferences::Open(platform::Folders::Current()).HasKey(Common::PLAYER_PREFER_TEST_CONFIG)) {
        configSource = CONFIG_SOURCE::BACKEND;
        configType = CONFIG_TYPE::TEST;
    }
    engine::Log::Info("Gameload Start");
    // The frame rate and the portrait picture are fixed by the application on the desktop.
    if (auto loader = GameLoadManager::Instance())
        loader->LoadGame();
    else
        engine::Log::Error("GameLoadManager missing from the scene");
}

void GameController::RegisterLoadEvent() {
    auto loader = GameLoadManager::Instance();
    if (!loader) return;
    engine::Ref<GameController> self(this);
    loadObserver_ = loader->SubscribeLoadEvent([self](const LoadEventArgs& args) {
        // The callback holds a Ref and tests it before use, and events other than load-done are
        // ignored.
        if (!self || args.type != LoadEventType::LOAD_DONE) return;
        self->isLoadDone = true;
        self->StartRoutine(self->CheckStartPopupLater());
        self->StartGame();
    });
}

engine::Routine GameController::CheckStartPopupLater() {
    auto wait = engine::WaitSeconds(0.5f);
    co_await wait;
    Call(steps_.checkStartPopup);
}

void GameController::StartGame() {
    UserData* user = steps_.userData ? steps_.userData() : nullptr;
    // The counter is read here and raised further down, so the first-open step must stay ahead of
    // the increment.
    if (user && user->gameStatistic.openGameCount == 0) Call(steps_.checkAtFirstOpen);
    Call(steps_.checkAtGameStart);
    isPassDay = steps_.checkPassDay && steps_.checkPassDay();
    if (isPassDay) Call(steps_.processPassDay);
    if (user) {
        Call(steps_.setMusic, user->settingData.IsMusic);
        Call(steps_.setSound, user->settingData.IsSound);
        user->gameStatistic.openGameCount += 1;
        user->gameVer = GamerVer;
    }
    StartTrackLogTimerEvent();
    Call(steps_.cameraInit);
    Call(steps_.hideSplash);
    Call(steps_.showMainPanels);
    // A bound hook decides alone; the saved battles and tutorials are looked at only without one.
    const bool playedBefore =
        steps_.hasPlayedBefore
            ? steps_.hasPlayedBefore()
            : (user && (user->gameStatistic.battleCount > 0 || user->tutData.IsDoneTut(TUTORIAL::OPEN_SCENE) ||
                        user->tutData.IsDoneTut(TUTORIAL::USE_COIN)));
    if (playedBefore)
        Call(steps_.showHome);
    else
        Call(steps_.startFirstBattle);  // StartMapMain, bound once the first map ships
    if (isOfflineMode) Call(steps_.hideOfflineBadges);
}

void GameController::StartTrackLogTimerEvent() {
    auto runner = CoroutineUtil::Instance();
    if (!runner) return;
    // The old timer is stopped first, so a second start does not log each mark twice.
    CoroutineUtil::StopRunningCoroutine(minuteLogger_);
    minuteLogger_ = runner->ExcuteEachMinute([] {
        UserData* user = steps_.userData ? steps_.userData() : nullptr;
        if (!user) return;
        // Whole minutes only: 25 minutes 40 seconds gives 25 and logs that mark, while 26 logs
        // nothing.
        const int64_t minutes = GameUtil::GetUserEngagementTime(user).count() / DateTime::kTicksPerMinute;
        for (const int mark : {20, 25, 30, 45, 60})
            if (minutes == mark) Call(steps_.logEvent, std::string(Common::LOG_TIMER) + std::to_string(mark));
    });
}

void GameController::SetOfflineMode(bool isEnable) {
    isOfflineMode = isEnable;
    auto prefs = platform::Preferences::Open(platform::Folders::Current());
    if (isEnable)
        prefs.SetInt(Common::PLAYER_PREFER_OFFLINE, 1);
    else
        prefs.DeleteKey(Common::PLAYER_PREFER_OFFLINE);
    prefs.Save();
}

void GameController::SetBackendID(const std::string& id) {
    backendId = id;
    Call(steps_.showSplashBackendId, id);
}

void RegisterGameControllerComponents() { engine::ComponentTypes::Register<GameController>("GameController"); }
