#pragma once
// A bumper on the vehicle's front or back mount: it hits every enemy touching it once per attack
// time, can be attacked and broken, and its kills heal the vehicle. A broken bumper drops off with
// a jolt of the vehicle.
#include "battle/UnitBase.h"

class UnitVehicle;

class UnitBumper : public UnitAlly {
public:
    static void Describe(engine::Fields<UnitBumper>& f) { f.Inherit<UnitAlly>(); }

    void Init() override;
    void ApplyInfo(const UnitInfo& info, MapBase* map, bool isFirstTime) override;
    void UpdateBehavior() override;
    void CheckAttack() override;
    void AttackUpdate() override;
    void KillOther(UnitBase* target) override;
    void Dead() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnContactEnd(const engine::Contact& contact) override;

    // Fixes the model's draw order (over the vehicle it hangs on).
    void ForceSetSortingOrder(int order);

    engine::Ref<UnitVehicle> ownerVehicle;
};
