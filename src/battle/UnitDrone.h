#pragma once
// The player's flying gadget: it escorts the vehicle, chases the nearest enemy once one is in
// view (and from then on sees the whole map), and shoots it from a magazine that it reloads.
#include <vector>

#include "battle/AttackBehaviors.h"
#include "battle/GadgetUnit.h"

class DeadFx;
class ReloadIcon;

class UnitDrone : public GadgetUnit {
public:
    static void Describe(engine::Fields<UnitDrone>& f);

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
    virtual void CheckReload();
    virtual void ReloadUpdate();

    void FollowUnit(UnitBase* target) { followTarget = target; }
    // Close enough: 0.8 short of the attack range.
    bool ReachTarget(UnitBase* target);

    static constexpr const char* SPECIAL_ANI_KEY = attack_cycle::SPECIAL_ANI_KEY;
    AtkAniInfo aniInfo;
    engine::Ref<DeadFx> deadFx;
    bool isReloading = false;
    int bulletRemain = 0;  // a new drone reloads before its first shot
    float reloadTimer = 0;
    engine::Ref<ReloadIcon> reloadIcon;
    engine::Ref<UnitBase> makeDgmUnit;
    engine::Ref<UnitBase> followTarget;

private:
    attack_cycle::CycleTarget cycleTarget_;
};
