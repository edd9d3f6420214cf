#include "battle/BattleComponents.h"

#include "battle/BulletBase.h"
#include "battle/MapBase.h"
#include "battle/ObjectPoolController.h"
#include "battle/UnitBase.h"
#include "battle/UnitKinds.h"
#include "battle/UnitSkeletonModel.h"
#include "battle/UnitWeapon.h"

void RegisterBattleComponents() {
    RegisterUnitCoreComponents();
    RegisterBattlePoolComponents();
    RegisterMapBaseComponents();
    RegisterUnitKindComponents();
    RegisterUnitModelComponents();
    RegisterVehicleComponents();
    RegisterBulletComponents();
}
