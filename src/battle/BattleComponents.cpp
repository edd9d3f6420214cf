#include "battle/BattleComponents.h"

#include "battle/MapBase.h"
#include "battle/ObjectPoolController.h"
#include "battle/UnitBase.h"
#include "battle/UnitKinds.h"

void RegisterBattleComponents() {
    RegisterUnitCoreComponents();
    RegisterBattlePoolComponents();
    RegisterMapBaseComponents();
    RegisterUnitKindComponents();
}
