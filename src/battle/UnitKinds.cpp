/*
 * Ties class names given as text to the component types of units and abilities, one registration
 * per type.
 */
#include "battle/UnitKinds.h"

#include "battle/E_M4_Melee3.h"
#include "battle/HalfHealthAbilities.h"
#include "battle/Robot1SummonAbility.h"
#include "battle/UnitDrone.h"
#include "battle/UnitEnemy.h"
#include "battle/UnitNPC.h"
#include "battle/UnitRobot.h"
#include "battle/UnitRobotSuicide.h"
#include "battle/WeakHPRage.h"
#include "engine/core/ComponentTypes.h"

void RegisterUnitKindComponents() {
    using engine::ComponentTypes;
    // The text is the key and is separate from the C++ type: renaming a class must leave its text
    // alone wherever data still uses the old name.
    ComponentTypes::Register<UnitEnemy>("UnitEnemy");
    ComponentTypes::Register<UnitDrone>("UnitDrone");
    ComponentTypes::Register<UnitRobot>("UnitRobot");
    ComponentTypes::Register<UnitRobotSuicide>("UnitRobotSuicide");
    ComponentTypes::Register<UnitNPC>("UnitNPC");
    ComponentTypes::Register<Robot1SummonAbility>("Robot1SummonAbility");
    ComponentTypes::Register<E_M4_Melee3>("E_M4_Melee3");
    ComponentTypes::Register<E_M1_Melee2>("E_M1_Melee2");
    ComponentTypes::Register<E_M3_Melee3>("E_M3_Melee3");
    ComponentTypes::Register<E_M4_Melee2>("E_M4_Melee2");
    ComponentTypes::Register<WeakHPRage>("WeakHPRage");
}
