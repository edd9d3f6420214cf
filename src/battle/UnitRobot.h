#pragma once
// The player's robot gadget: it carries the ability its gadget names (with the summoning ability
// it rides invisibly on the vehicle and releases suicide robots) and shoots enemies in its range.
// It never walks: its movement order only changes its model's state and tilt.
#include <vector>

#include "battle/AttackBehaviors.h"
#include "battle/GadgetUnit.h"

class DeadFx;

class UnitRobot : public GadgetUnit {
public:
    static void Describe(engine::Fields<UnitRobot>& f);

    void Init() override;
    using UnitBase::ApplyInfo;
    // Not used by the battle (the map applies gadgets through the common application).
    void ApplyInfo(const UnitInfo& info, MapBase* map, int wave);
    void UpdateBehavior() override;
    void CheckAttack() override;
    void AttackUpdate() override;
    void CheckTarget() override;
    void CheckMove() override;
    void UpdateFaceDirection() override;
    float TakeDamage(UnitBase* sourceUnit, float damage, const std::vector<AttackEffect>* effects) override;
    void Dead() override;
    void OnContactEnd(const engine::Contact& contact) override;

    // Close enough: within half the attack range.
    bool ReachTarget(UnitBase* target);

    static constexpr const char* SPECIAL_ANI_KEY = attack_cycle::SPECIAL_ANI_KEY;
    AtkAniInfo aniInfo;
    engine::Ref<DeadFx> deadFx;
    engine::Ref<UnitBase> makeDgmUnit;

protected:
    void OnStatsRebuilt() override;

private:
    attack_cycle::CycleTarget cycleTarget_;
};
