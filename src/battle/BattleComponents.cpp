/*
 * Joins the battle code to the rest of the program. Registration is handed to one function per
 * group of components, and the start and speed hooks are lambdas stored in the game controller's
 * step structures, to be run when the controller chooses.
 */
#include "battle/BattleComponents.h"

#include "battle/BulletBase.h"
#include "battle/CameraController.h"
#include "battle/MapBase.h"
#include "battle/MapMain.h"
#include "battle/ObjectPoolController.h"
#include "battle/UnitBase.h"
#include "battle/UnitKinds.h"
#include "battle/UnitSkeletonModel.h"
#include "battle/UnitWeapon.h"
#include "rules/GameController.h"
#include "screens/GamePlayScreen.h"

void RegisterBattleComponents() {
    RegisterUnitCoreComponents();
    RegisterBattlePoolComponents();
    RegisterMapBaseComponents();
    RegisterUnitModelComponents();
    RegisterVehicleComponents();
    RegisterBulletComponents();
    RegisterUnitKindComponents();
    RegisterCameraComponents();
    RegisterBattleScreenComponents();
    RegisterMapComponents();
}

void UseBattleStartSteps() {
    // Taken by reference, so the assignments reach the controller's own steps; a copy would lose
    // them. Each lambda looks up its instance when it runs, and does nothing if there is none
    // then.
    GameController::StartSteps& steps = GameController::GetStartSteps();
    steps.cameraInit = [] {
        if (auto camera = CameraController::Instance()) camera->Init();
    };
    // A player who has never fought goes straight into the first battle.
    steps.startFirstBattle = [] {
        if (auto controller = GameController::Instance()) controller->StartMapMain();
    };
    GameController::GetBattleSteps().setGameSpeedTx = [](float display) {
        if (auto screen = GamePlayScreen::Instance()) screen->SetGameSpeedTx(display);
    };
}
