#pragma once
// The vehicle's low-health rage, given by a special-ability card: at or below its weak threshold
// the vehicle's weapons attack and reload (card value + 1) times as fast and the vehicle gains 10
// attack damage, until it is healed above the threshold. It can trigger any number of times.
//
// The rage works on top of the current values: a weapon upgraded during the rage re-applies its
// statistics at full length, so the rage puts itself on again, and at its end takes off exactly
// what it put on.
#include <vector>

#include "battle/BaseAbility.h"

class UnitVehicle;
class UnitWeapon;

class WeakHPRage : public BaseAbility {
public:
    static void Describe(engine::Fields<WeakHPRage>& f) { f.Inherit<BaseAbility>(); }

    static constexpr float kRageDamage = 10;

    void Init(UnitBase* owner) override;
    void Active() override;
    void Deactive() override;
    void OnUpdate() override;

    engine::Ref<UnitVehicle> unitVehicle;
    float buffScale = 1;

private:
    const std::vector<engine::Ref<UnitWeapon>>* Weapons() const;  // the vehicle's own list
    struct Sped {
        engine::Ref<UnitWeapon> weapon;
        float attackTime = 0;  // the values the rage left on it
        float reloadTime = 0;
    };
    void SpeedUp(UnitWeapon& weapon);
    std::vector<Sped> sped_;
    float ragedDamage_ = 0;  // the owner's attack damage the rage left
};
