/*
 * Runs two scripted tutorials as routines and hands the rest of the game a start and a stop for
 * them through the battle steps. The opening scene waits for the sighting, pauses for two talks,
 * waits for the catch and then starts the upgrade lesson if that is not yet done. The upgrade
 * lesson locks the list's scrolling, waits until the first row is affordable, pauses, and points
 * the player at the tab and the price button. Both share the pause flag and the locked scroll
 * view, which a forced stop must restore because the stopped routine no longer reaches its own
 * restoring lines.
 */
#include "rules/RkTutScript.h"

#include <utility>

#include "battle/MapBase.h"
#include "battle/MapMain.h"
#include "battle/UnitVehicle.h"
#include "data/EnumName.h"
#include "data/GameUtil.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ButtonUtilities.h"
#include "foundation/ResourceButton.h"
#include "foundation/SimpleList.h"
#include "foundation/TabGroup.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "screens/GamePlayScreen.h"
#include "screens/TutorialPanel.h"

using engine::Ref;
using engine::SceneObject;

// The steps are shared and can be called after this object is gone, so they hold a Ref and test it
// on each call instead of keeping a bare pointer.
void RkTutScript::OnSingletonCreate() {
    Ref<RkTutScript> self(this);
    GameController::BattleSteps& steps = GameController::GetBattleSteps();
    steps.playTut = [self](TUTORIAL tut) {
        if (RkTutScript* script = self.Get()) script->PlayTut(tut);
    };
    steps.forceStopTut = [self](TUTORIAL tut, bool isForceFinish) {
        if (RkTutScript* script = self.Get()) script->ForceStopTut(tut, isForceFinish);
    };
}

// Only the current instance clears the steps; a second copy being destroyed must not cut off the
// one in use.
void RkTutScript::OnDestroy() {
    if (Instance().Get() != this) return;
    GameController::BattleSteps& steps = GameController::GetBattleSteps();
    steps.playTut = {};
    steps.forceStopTut = {};
}

// Gives null when there is no panel. It is asked for anew at each step, since the panel may go
// away while a routine waits.
TutorialPanel* RkTutScript::Panel() {
    auto panel = TutorialPanel::Instance();
    return singleton::Exists(panel) ? panel.Get() : nullptr;
}

// A missing panel counts as not talking, so the waits on a talk end instead of hanging.
bool RkTutScript::IsNpcShowing() {
    TutorialPanel* panel = Panel();
    return panel && panel->IsNpcShowing();
}

// NONE reaches the panel but starts no routine. The other accepted tutorials start the panel
// first, because the routine's first step runs inside StartRoutine.
void RkTutScript::PlayTut(TUTORIAL tut) {
    switch (tut) {
        case TUTORIAL::NONE:
        case TUTORIAL::OPEN_SCENE:
        case TUTORIAL::USE_COIN:
            break;
        default:
            // The menu tutorials come with the garage and the cards. Starting the panel without
            // a routine would leave it running for good, with the buttons gated by a stale step.
            engine::Log::Warning("Tut {} has no script yet", EnumName(tut));
            return;
    }
    TutorialPanel* panel = Panel();
    // An overlap is only logged; the new tutorial still takes over the panel.
    if (panel && panel->IsInTut()) engine::Log::Error("Overlap Tut: {}|{}", EnumName(panel->CurTut()), EnumName(tut));
    if (panel) panel->StartTut(tut);
    if (tut == TUTORIAL::NONE) return;
    // The map keeps one handle per tutorial, so the old routine has to be stopped before its
    // handle is replaced, or nothing could stop it later.
    if (auto it = tutTasks.find(tut); it != tutTasks.end()) StopRoutine(it->second);
    engine::Routine routine = tut == TUTORIAL::OPEN_SCENE ? PlayOpenSceneTutTask() : PlayCoinTutTask();
    if (engine::RoutineHandle handle = StartRoutine(std::move(routine))) tutTasks[tut] = handle;
}

void RkTutScript::ForceStopTut(TUTORIAL tut, bool isForceFinish) {
    if (auto it = tutTasks.find(tut); it != tutTasks.end()) {
        // A finished routine leaves its handle in the map. The test keeps a late stop from undoing
        // a scroll lock or pause that another tutorial now holds.
        if (engine::Engine::Current().GetRoutines().IsRunning(it->second)) {
            StopRoutine(it->second);
            // The battle screen outlives the battle, so its list must scroll again in the next one;
            // and a pause of ours is lifted for whatever comes after.
            SetListScroll(true);
            if (pausedByTut_) SetPause(false);
        }
    }
    // Without isForceFinish the routine is gone but the panel's own state is left as it was.
    if (!isForceFinish) return;
    if (TutorialPanel* panel = Panel(); panel && panel->IsInTut(tut)) panel->FinishTut(tut);
}

engine::Routine RkTutScript::WaitUntilCondition(std::function<bool()> condition) {
    if (condition()) co_return;
    auto wait = engine::Until(std::move(condition));
    co_await wait;
}

// Remembers whether the pause came from a tutorial, so ForceStopTut does not lift one set
// elsewhere.
void RkTutScript::SetPause(bool isPause) {
    pausedByTut_ = isPause;
    GameUtil::SetPauseGame(isPause);
}

// ---- the first battle's opening ------------------------------------------------------------------

engine::Routine RkTutScript::PlayOpenSceneTutTask() {
    constexpr TUTORIAL tut = TUTORIAL::OPEN_SCENE;
    Ref<RkTutScript> self(this);
    auto seen = WaitUntilCondition([self] { return self && self->zadavuSeeVehicle; });
    co_await seen;
    auto beat = engine::WaitSeconds(kSightPause);
    co_await beat;

    // Set only after the beat above, which is counted in game seconds.
    SetPause(true);
    if (TutorialPanel* panel = Panel()) panel->ShowNPC(tut, NPC_CHAR_ZADE, true, {}, "car");
    auto zadeTalk = WaitUntilCondition([] { return !IsNpcShowing(); });
    co_await zadeTalk;
    auto settled = WaitUntilCondition([] { return !IsNpcShowing(); });
    co_await settled;
    if (TutorialPanel* panel = Panel()) panel->ShowNPC(tut, NPC_CHAR_ZADAVU, false);
    auto zadavuTalk = WaitUntilCondition([] { return !IsNpcShowing(); });
    co_await zadavuTalk;

    // The game has to run again before the next wait, because the catch takes place in the moving
    // battle.
    SetPause(false);
    auto caught = WaitUntilCondition([self] { return self && self->catchZadavu; });
    co_await caught;

    OnZadavuCaught();
    // Finished before the next tutorial starts, so the overlap test in PlayTut does not find this
    // one still on the panel.
    if (TutorialPanel* panel = Panel()) panel->FinishTut(tut);
    if (!GamePlayUtil::IsDoneTut(TUTORIAL::USE_COIN)) PlayTut(TUTORIAL::USE_COIN);
}

// The vehicle takes Zadavu aboard with a pulse.
void RkTutScript::OnZadavuCaught() {
    // Does nothing without a current map. A map that is not a MapMain still gets the vehicle's
    // pulse but has no NPC to pick up.
    auto controller = GameController::Instance();
    MapBase* map = singleton::Exists(controller) ? controller->curMap.Get() : nullptr;
    if (!map) return;
    if (UnitVehicle* vehicle = map->Vehicle()) vehicle->PickUpFx();
    if (auto* main = dynamic_cast<MapMain*>(map)) main->PickUpNpc();
}

// ---- the first in-battle upgrade -----------------------------------------------------------------

GamePlayScreen* RkTutScript::ShowingBattleScreen() {
    auto screen = GamePlayScreen::Instance();
    return singleton::Exists(screen) && screen->IsShow() && screen->Owner().ActiveInHierarchy() ? screen.Get()
                                                                                                : nullptr;
}

// Looked up afresh on each call rather than kept, as the rows can change with the tab or the list.
// Null stands for no screen, an empty list or a row without a price button.
ResourceButton* RkTutScript::FirstPriceButton() {
    auto screen = GamePlayScreen::Instance();
    if (!singleton::Exists(screen)) return nullptr;
    SimpleList* list = screen->equipmentViewList.Get();
    SimpleListItem* row = list && list->GetCount() > 0 ? list->GetItemCtrl(0) : nullptr;
    return row ? row->Owner().GetComponentInChildren<ResourceButton>() : nullptr;
}

// Tries the price button's own object first, then that of its inner button. If neither carries
// ButtonUtilities, the price button's object is still returned, so the hand has a target.
SceneObject* RkTutScript::GateObject(ResourceButton& button) {
    if (button.GetComponent<ButtonUtilities>()) return &button.Owner();
    if (engine::Button* main = button.mainBt.Get(); main && main->GetComponent<ButtonUtilities>())
        return &main->Owner();
    return &button.Owner();
}

// The lesson ends once the price is out of reach. A button that can no longer take a tap (the
// upgrade at its top level, the row gone) ends it too: otherwise the player would be left with
// every other button gated off and nothing to press.
bool RkTutScript::CanStillBuy() {
    ResourceButton* button = FirstPriceButton();
    if (!button || !button->Owner().ActiveInHierarchy() || !button->IsEnable()) return false;
    const engine::Button* main = button->mainBt.Get();
    // A price button without an inner button is judged by its price alone.
    if (main && !main->IsInteractable()) return false;
    return button->IsEnought();
}

// Takes the first registered tab if there is one, otherwise the first child of the tab holder;
// null when the holder is empty too.
SceneObject* RkTutScript::FirstTabButton(GamePlayScreen& screen) {
    TabGroup* tabs = screen.tabGroup.Get();
    if (!tabs) return nullptr;
    if (!tabs->Tabs().empty())
        if (TabButton* first = tabs->Tabs().front().Get()) return &first->Owner();
    SceneObject* holder = tabs->tabGroup ? tabs->tabGroup.Get() : &tabs->Owner();
    return holder->ChildCount() > 0 ? &holder->Child(0) : nullptr;
}

// Switching off remembers the exact scroll view, and switching on touches only that one. Switching
// on without an earlier lock therefore does nothing, which lets ForceStopTut call it for either
// tutorial.
void RkTutScript::SetListScroll(bool isOn) {
    if (isOn) {
        if (engine::ScrollView* scroll = lockedScroll_.Get()) scroll->SetEnabled(true);
        lockedScroll_ = {};
        return;
    }
    auto screen = GamePlayScreen::Instance();
    if (!singleton::Exists(screen) || !screen->equipmentViewList) return;
    if (auto* scroll = screen->equipmentViewList->Owner().GetComponentInParent<engine::ScrollView>()) {
        scroll->SetEnabled(false);
        lockedScroll_ = scroll;
    }
}

engine::Routine RkTutScript::PlayCoinTutTask() {
    constexpr TUTORIAL tut = TUTORIAL::USE_COIN;
    auto delay = engine::WaitRealSeconds(kCoinDelay);
    co_await delay;

    // Cleared here because the flag keeps its value from an earlier run.
    isNeedChangeTab = false;
    // Leaves before the scroll or the pause is touched, so there is nothing to restore.
    if (!ShowingBattleScreen()) co_return;
    SetListScroll(false);
    auto affordable = WaitUntilCondition([] {
        ResourceButton* button = FirstPriceButton();
        return button && button->IsEnought();
    });
    // The game is not paused yet, so the player can go on earning gold during this wait.
    co_await affordable;

    SetPause(true);
    if (TutorialPanel* panel = Panel()) panel->ShowNPC(tut, NPC_CHAR_ZADE, true);
    auto talk = WaitUntilCondition([] { return !IsNpcShowing(); });
    co_await talk;

    auto screen = GamePlayScreen::Instance();
    TabGroup* tabs = singleton::Exists(screen) ? screen->tabGroup.Get() : nullptr;
    // The first row belongs to whichever tab is open, so the player is sent to tab 0 before the
    // price button is looked up.
    if (tabs && tabs->GetCurIndex() != 0) {
        isNeedChangeTab = true;
        if (TutorialPanel* panel = Panel()) panel->NextStep(tut, FirstTabButton(*screen));
        Ref<TabGroup> tabsRef(tabs);
        // A tab group that disappears ends the wait as well.
        auto firstTab = WaitUntilCondition([tabsRef] { return !tabsRef || tabsRef->GetCurIndex() == 0; });
        co_await firstTab;
    }
    if (TutorialPanel* panel = Panel()) {
        ResourceButton* button = FirstPriceButton();
        panel->NextStep(tut, button ? GateObject(*button) : nullptr);
    }
    // One purchase need not end the lesson: it goes on for as long as the next price is within
    // reach.
    auto bought = WaitUntilCondition([] { return !CanStillBuy(); });
    co_await bought;

    SetListScroll(true);
    SetPause(false);
    if (TutorialPanel* panel = Panel()) panel->FinishTut(tut);
}

void RegisterTutScriptComponents() { engine::ComponentTypes::Register<RkTutScript>("RkTutScript"); }
