#include "battle/BattleComponents.h"

#include "battle/MapBase.h"
#include "battle/ObjectPoolController.h"
#include "battle/UnitBase.h"
#include "battle/UnitSkeletonModel.h"

void RegisterBattleComponents() {
    RegisterUnitCoreComponents();
    RegisterBattlePoolComponents();
    RegisterMapBaseComponents();
    RegisterUnitModelComponents();
}
