#pragma once
// The manager that drives the game from the boot to play. This holds its start: at creation it
// subscribes to the boot's load event, picks the test configuration when asked, and starts the
// boot; at load-done it runs the start-of-game steps and opens the home tab or, for a player who
// has never fought, the first battle. The battle flow joins it later.
#include <functional>
#include <string>

#include "data/ConfigTypes.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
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

    void OnStart() override;

    void RegisterLoadEvent();
    void StartGame();
    void StartTrackLogTimerEvent();
    void SetOfflineMode(bool isEnable);
    void SetBackendID(const std::string& id);

    // The battle map's end: the battle is over, the player data saved, the result shown.
    void GameOver();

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

    int loadObserver_ = 0;
    engine::RoutineHandle minuteLogger_;
    static inline StartSteps steps_;
};

void RegisterGameControllerComponents();
