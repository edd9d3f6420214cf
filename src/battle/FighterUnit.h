#pragma once
// What enemies, drones and robots share on top of their base (UnitBase for an enemy, GadgetUnit
// for a gadget): the standard attack cycle with projectile or direct hits, the hunt that sees the
// whole map after a first sighting, and the visible side of taking damage: the hit-point bar
// appears with the first hit, the attacker is remembered, the death effect and the damage number
// go with the blow, and the death sound plays once. The kinds keep their own steering and reach.
#include <vector>

#include "battle/AttackBehaviors.h"
#include "battle/GadgetUnit.h"
#include "battle/UnitBase.h"

class DeadFx;

template <class Base>
class FighterUnit : public Base {
public:
    static void Describe(engine::Fields<FighterUnit>& f);

    // The hit delivery and the death effect; the kind sets its steering after this.
    void Init() override;
    using Base::ApplyInfo;
    // A fresh life: a first application, bar hidden, appear sound, shown.
    void ApplyInfo(const UnitInfo& info, MapBase* map, int wave);
    void CheckAttack() override;
    void AttackUpdate() override;
    void CheckTarget() override;
    float TakeDamage(UnitBase* sourceUnit, float damage, const std::vector<AttackEffect>* effects) override;
    void Dead() override;
    void OnContactEnd(const engine::Contact& contact) override;

    static constexpr const char* SPECIAL_ANI_KEY = attack_cycle::SPECIAL_ANI_KEY;
    AtkAniInfo aniInfo;
    engine::Ref<DeadFx> deadFx;
    engine::Ref<UnitBase> makeDgmUnit;

protected:
    // After the first application of ApplyInfo with a wave, before the bar is hidden.
    virtual void OnNewLife(int /*wave*/) {}
    // Runs once, at the death itself, before the death sound.
    virtual void OnDeath() {}

    attack_cycle::CycleTarget cycleTarget_;
};

extern template class FighterUnit<UnitBase>;
extern template class FighterUnit<GadgetUnit>;
