#pragma once
// The tutorial script: the one object in the main scene on which the scripted tutorials run. Each
// tutorial is a routine that drives the tutorial panel (talks, pointing), waits between its steps
// on a condition tested once a frame or on a delay, and has the panel mark it done at its end.
// The battle map starts the first battle's opening scene and tells the script, through its two
// flags, when Zadavu has seen the vehicle and when the vehicle has caught Zadavu.
#include <functional>
#include <map>
#include <string>

#include "data/ProgressTypes.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/MonoSingleton.h"

namespace engine {
class ScrollView;
class SceneObject;
}  // namespace engine
class GamePlayScreen;
class ResourceButton;
class TutorialPanel;

class RkTutScript : public MonoSingleton<RkTutScript> {
public:
    static inline const std::string NPC_CHAR_ZADE = "Zade";      // always talks from the left
    static inline const std::string NPC_CHAR_ZADAVU = "Zadavu";  // always talks from the right

    static constexpr double kSightPause = 0.45;  // game seconds between the sighting and the talk
    static constexpr double kCoinDelay = 5;      // real seconds before the upgrade lesson begins

    // The routine started for each tutorial since the app started; a new start of the same
    // tutorial stops the earlier routine and takes its place.
    std::map<TUTORIAL, engine::RoutineHandle> tutTasks;
    bool zadavuSeeVehicle = false;
    bool catchZadavu = false;
    bool isNeedChangeTab = false;  // the upgrade lesson first sends the player to the first tab

    // Starts the panel on the tutorial and its routine, whose first step runs inside this call.
    void PlayTut(TUTORIAL tut);
    // Stops the tutorial's routine where it waits; with isForceFinish, and when the panel still
    // runs exactly this tutorial, the panel finishes it (it is marked done and saved).
    void ForceStopTut(TUTORIAL tut, bool isForceFinish);
    // Ends as soon as the condition holds: tested at once, then once a frame.
    static engine::Routine WaitUntilCondition(std::function<bool()> condition);

    engine::Routine PlayOpenSceneTutTask();
    engine::Routine PlayCoinTutTask();

    static void Describe(engine::Fields<RkTutScript>&) {}
    void OnDestroy() override;

protected:
    void OnSingletonCreate() override;

private:
    static TutorialPanel* Panel();
    static bool IsNpcShowing();
    static GamePlayScreen* ShowingBattleScreen();
    // The price button of the first row of the battle screen's upgrade list, and the object the
    // hand points at for it (the one carrying the tutorial gate).
    static ResourceButton* FirstPriceButton();
    static engine::SceneObject* GateObject(ResourceButton& button);
    static bool CanStillBuy();
    static engine::SceneObject* FirstTabButton(GamePlayScreen& screen);
    void OnZadavuCaught();
    void SetPause(bool isPause);
    void SetListScroll(bool isOn);

    bool pausedByTut_ = false;
    engine::Ref<engine::ScrollView> lockedScroll_;  // the upgrade list's scroll view while switched off
};

void RegisterTutScriptComponents();
