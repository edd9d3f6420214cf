/*
 * Ties an ability to its unit; Remove makes the unit drop it before the component is destroyed.
 */
#include "battle/BaseAbility.h"

#include "battle/UnitBase.h"

void BaseAbility::Init(UnitBase* owner) { unit = owner; }

void BaseAbility::Remove() {
    if (UnitBase* owner = Unit()) owner->RemoveAbility(this);
    Destroy();
}

void BaseAbility::SetConfig(const AbilityConfig* cfg) {
    if (cfg) config = *cfg;
}

UnitBase* BaseAbility::Unit() const { return unit.Get(); }
