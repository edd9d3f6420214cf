#include "app/ComponentList.h"

#include "app/BattleShowcase.h"
#include "app/Showcase.h"

#include "battle/BattleComponents.h"
#include "data/DataManager.h"
#include "data/GameLoadManager.h"
#include "data/Localization.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentTypes.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/MyBezierCurve.h"
#include "foundation/QueueTasks.h"
#include "foundation/RealTimerText.h"
#include "foundation/UnitCoroutine.h"
#include "foundation/UtilitesTask.h"
#include "foundation/ViewComponents.h"
#include "foundation/WidgetComponents.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "screens/AccountPopups.h"
#include "screens/BootPopups.h"
#include "screens/FlowPopups.h"
#include "screens/HomeComponents.h"
#include "screens/TutorialPanel.h"
#include "services/AdSdkManager.h"
#include "services/BackendManager.h"
#include "services/NotificationController.h"

namespace app {

void RegisterAllComponents() {
    // The types and the bindings are made at every call, so a test that put a stand-in of its own
    // under a game name, or cleared a hook, gives the next caller the real game back. The game
    // itself calls this once.
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    engine::RegisterTextComponents();
    engine::RegisterAnimationComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterAudioComponents();
    RegisterWidgetComponents();
    using engine::ComponentTypes;
    ComponentTypes::Register<CoroutineUtil>("CoroutineUtil");
    ComponentTypes::Register<MyBezierCurve>("MyBezierCurve");
    ComponentTypes::Register<QueueTasks>("QueueTasks");
    ComponentTypes::Register<UnitCoroutine>("UnitCoroutine");
    ComponentTypes::Register<RealTimerText>("RealTimerText");
    ComponentTypes::Register<UtilitesTask>("UtilitesTask");
    ComponentTypes::Register<BattleShowcase>("BattleShowcase");
    ComponentTypes::Register<Showcase>("Showcase");
    RegisterLocalizationComponents();
    RegisterViewComponents();
    RegisterBootComponents();
    RegisterGameControllerComponents();
    RegisterBootPopupComponents();
    RegisterAccountComponents();
    RegisterFlowPopupComponents();
    RegisterHomeComponents();
    RegisterBattleComponents();
    RegisterTutorialComponents();
    UseSceneBootSteps();
    UseRulesStartSteps();
    UseFlowSteps();
    UseHomeSteps();
    UseGameServicesInRules();
    UseBattleStartSteps();
    // The rules work on the running game's save and battle record.
    GamePlayUtil::BindData(&DataManager::userData, &DataManager::mainGame,
                           [] { DataManager::SaveLocalUserData(0, true); });
    // The managers bind the boot steps they own, over the scene's.
    RegisterDataComponents();
    RegisterBackendComponents();
    RegisterAdvertComponents();
    UseAccountSteps();
    RegisterLocalServiceComponents();
}

}  // namespace app
