#include "battle/BattleComponents.h"

#include "battle/BulletBase.h"
#include "battle/CameraController.h"
#include "battle/MapBase.h"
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
}

void UseBattleStartSteps() {
    GameController::GetStartSteps().cameraInit = [] {
        if (auto camera = CameraController::Instance()) camera->Init();
    };
    GameController::GetBattleSteps().setGameSpeedTx = [](float display) {
        if (auto screen = GamePlayScreen::Instance()) screen->SetGameSpeedTx(display);
    };
}
