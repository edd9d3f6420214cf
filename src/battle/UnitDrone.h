#pragma once
// The player's flying gadget: it escorts the vehicle, chases the nearest enemy once one is in
// view (and from then on sees the whole map), and shoots it from a magazine that it reloads.
#include "battle/FighterUnit.h"

class ReloadIcon;

class UnitDrone : public FighterUnit<GadgetUnit> {
public:
    static void Describe(engine::Fields<UnitDrone>& f) { f.Inherit<FighterUnit<GadgetUnit>>(); }

    void Init() override;
    // ApplyInfo with a wave is not used by the battle (the map applies gadgets through the common
    // application).
    void UpdateBehavior() override;
    void CheckAttack() override;
    void AttackUpdate() override;
    void CheckTarget() override;
    void CheckMove() override;
    void UpdateFaceDirection() override;
    virtual void CheckReload();
    virtual void ReloadUpdate();

    void FollowUnit(UnitBase* target) { followTarget = target; }
    // Close enough: 0.8 short of the attack range.
    bool ReachTarget(UnitBase* target);

    bool isReloading = false;
    int bulletRemain = 0;  // a new drone reloads before its first shot
    float reloadTimer = 0;
    engine::Ref<ReloadIcon> reloadIcon;
    engine::Ref<UnitBase> followTarget;
};
