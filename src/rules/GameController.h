#pragma once
// The manager that drives the game from the boot to play. This holds its start: at creation it
// subscribes to the boot's load event, picks the test configuration when asked, and starts the
// boot; at load-done it runs the start-of-game steps and opens the home tab or, for a player who
// has never fought, the first battle. The battle half (GameControllerBattle.cpp) starts a battle
// behind the cloud, takes its end, and returns home or, in automatic mode, into the next battle.
#include <functional>
#include <string>

#include "data/ConfigTypes.h"
#include "data/ProgressTypes.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "foundation/MonoSingleton.h"

class MapBase;
struct UserData;

class GameController : public MonoSingleton<GameController> {
public:
    using Action = std::function<void()>;

    // The work of the start of the game that belongs to other modules (rules, screens), in the
    // order it runs. An empty hook is skipped.
    struct StartSteps {
        std::function<UserData*()> userData;
        Action checkAtFirstOpen;
        Action checkAtGameStart;
        std::function<bool()> checkPassDay;
        Action processPassDay;
        std::function<void(bool)> setMusic;
        std::function<void(bool)> setSound;
        Action cameraInit;
        Action hideSplash;
        Action showMainPanels;                  // top resource bar, bottom tabs, screen overlay effects
        std::function<bool()> hasPlayedBefore;  // a battle fought, or the first tutorials done
        Action showHome;
        Action startFirstBattle;
        Action hideOfflineBadges;
        Action checkStartPopup;
        std::function<void(const std::string&)> showSplashBackendId;  // only while it shows
        std::function<void(const std::string&)> logEvent;             // analytics
    };
    static void SetStartSteps(StartSteps steps) { steps_ = std::move(steps); }
    static StartSteps& GetStartSteps() { return steps_; }

    // What the battle flow asks of views and services that are not the rules': the home tab, the
    // battle screen's speed label, tutorials, adverts, the pick-up popup, the notice badges. Each
    // is bound by the module that owns it; an empty hook is skipped (an empty interstitial hook
    // runs its completion at once, an empty tutorial query answers no).
    struct BattleSteps {
        Action showHomeTab;                                 // the bottom tabs select HOME
        std::function<void(float display)> setGameSpeedTx;  // only while the battle screen shows
        std::function<void(TUTORIAL, bool)> forceStopTut;
        std::function<void(TUTORIAL)> playTut;
        std::function<bool(TUTORIAL)> isInTut;  // the tutorial panel runs this one
        std::function<bool()> isAnyTutRunning;
        Action showBanner;
        Action hideBanner;
        std::function<void(const std::string& code, bool isNew)> showEquipmentPopup;
        std::function<void(Action onDone)> checkShowIT;  // interstitial, then onDone
        Action restartNoticeBadges;                      // the four badges poll again
    };
    static BattleSteps& GetBattleSteps() { return battleSteps_; }

    void OnStart() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;

    void RegisterLoadEvent();
    void StartGame();
    void StartTrackLogTimerEvent();
    void SetOfflineMode(bool isEnable);
    void SetBackendID(const std::string& id);

    // ---- the battle flow
    void StartMapMain();
    // The test battle on "MapTest"; nothing in the game calls it.
    void StartMap(const std::string& name = {});
    // Replaces the loaded map by a new copy of the named map template and runs onDone. False,
    // having logged "Map does not exist", when there is no such template.
    bool LoadMap(const std::string& mapName, const Action& onDone);
    void ForceEndMap();
    // The loaded map cannot run (a broken spawn table, no vehicle): it goes, and the player is put
    // back home and told, as for a missing map.
    void AbandonMap();
    // The battle map's end: the battle is over, the player data saved, the result shown.
    void GameOver();
    void BackToHome(Action postBattleAction);
    bool CheckShowSpecialWhenBackHome();
    void ShowReviewPopup();
    void ChangeGameSpeed();
    void ApplyUserGameSpeed();
    void InGameCheckInternetTime();
    // The battle's result waits for its claim: from GameOver to the return home.
    bool IsResultPending() const { return resultPending_; }
    // The template name of the main battle of a map and stage: map 1, stage 3 is "Map13".
    static std::string MainMapName(int map, int stage);

    CONFIG_SOURCE configSource = CONFIG_SOURCE::LOCAL;
    CONFIG_TYPE configType = CONFIG_TYPE::CURRENT;
    std::string BuildVer = "1";
    std::string backendId;
    bool isPassDay = false;
    std::string GamerVer = "1.0.0";
    bool isOfflineMode = false;
    bool isLoadDone = false;
    std::string pickupNewEquip;
    engine::Ref<MapBase> curMap;  // the battle map now loaded, or none

    static void Describe(engine::Fields<GameController>& f);

private:
    engine::Routine CheckStartPopupLater();
    void OnMainMapCovered();
    void OnMainMapUncovered();
    void OnMapMissing();
    void ShowHomeTab();
    void OnHomeCovered();
    void AcceptOfflineMode();
    void AfterRealTime(float seconds, Action action);

    int loadObserver_ = 0;
    engine::RoutineHandle minuteLogger_;
    engine::Ref<engine::SceneObject> mapObject_;
    bool resultPending_ = false;
    static inline StartSteps steps_;
    static inline BattleSteps battleSteps_;
};

void RegisterGameControllerComponents();
