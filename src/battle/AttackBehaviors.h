#pragma once
// The hit-delivery strategies, and the attack cycle that enemies, drones and robots share: the
// rolls at the start of a cycle, the animation, the moment of the hit, the double shot and the
// restart. Everything runs in the physics step, in the unit's scaled time.
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/UnitBehaviors.h"
#include "engine/core/Object.h"

// Delivers a hit as a projectile (a ranged unit with a projectile name) or straight into the
// target's damage pipeline; a multi shot adds one plain shot at each of the first units in view.
class ProcEffectAtkBehavior : public IProcAtkBehavior {
public:
    void Init(UnitBase* owner) override;
    void ProcAtk() override;
    void ProcDmg(bool isMainShot) override;

    // One shot of the owner at target, with the given effects (none when null).
    void Shot(UnitBase* target, const std::vector<AttackEffect>* effects);

    engine::Ref<UnitBase> owner;
};

// The bumpers': every attackable unit in contact takes the owner's damage, without effects.
class MultiMeleeProcAtkBehavior : public IProcAtkBehavior {
public:
    void Init(UnitBase* owner) override;
    void ProcAtk() override;
    void ProcDmg(bool /*isMainShot*/) override {}

    engine::Ref<UnitBase> owner;
};

// Declared for completeness: nothing creates it.
class CommonAttackUpdateBehavior : public IAttackUpdateBehavior {
public:
    void Attack(UnitBase* /*unit*/) override {}
};

namespace attack_cycle {
// The key of the attack animation for a cycle that rolled an effect or a double shot.
inline constexpr const char* SPECIAL_ANI_KEY = "special";

// Readiness of enemies and robots: an attackable target, the unit neither dead nor stunned, and
// the target in range or an attack animation under way.
bool StandardReady(UnitBase& unit);

// The unit that a cycle aims at, as it was when the cycle began: a pooled enemy that dies during
// the cycle and comes back as a new one is no longer the same target.
struct CycleTarget {
    engine::Ref<UnitBase> unit;
    int lifeId = 0;
    UnitBase* Get() const;  // nullptr when gone or living another life
};

// One step of the standard cycle. Drones go back to MOVE after the animation and make no second
// hit. Returns whether the hit of the cycle was delivered in this step.
bool StandardUpdate(UnitBase& unit, AtkAniInfo& aniInfo, CycleTarget& cycleTarget, bool isDrone);

// True for a timer that has not started: it is only ever set to 0 or increased.
bool IsAtZero(float timer);
}  // namespace attack_cycle
