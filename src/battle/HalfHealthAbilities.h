#pragma once
// Enemy abilities that change the enemy once, when it first falls below half its hit points: a
// new set of animations, a new skin with a burst along the blow that did it, or a broken shield.
// Each spawn of a pooled enemy starts them afresh.
#include "battle/BaseAbility.h"

class UnitSkeletonModel;

class HalfHealthAbility : public BaseAbility {
public:
    static void Describe(engine::Fields<HalfHealthAbility>& f) { f.Inherit<BaseAbility>(); }

    void Init(UnitBase* owner) override;
    void OnUpdate() override;

    UnitSkeletonModel* SkeletonModel() const;

    engine::Ref<UnitSkeletonModel> skeletonModel;

protected:
    // One particle from the model's first special effect.
    void EmitFirstSpecial() const;
};

// Attack, walk and idle animations of the first set until half health, of the second after.
class E_M1_Melee2 : public HalfHealthAbility {
public:
    static void Describe(engine::Fields<E_M1_Melee2>& f) { f.Inherit<HalfHealthAbility>(); }
    void Init(UnitBase* owner) override;
    void Active() override;
};

// Skin "2P" and the first attack until half health, then skin "1P", the second attack and the
// first special effect's death burst along the blow.
class E_M3_Melee3 : public HalfHealthAbility {
public:
    static void Describe(engine::Fields<E_M3_Melee3>& f) { f.Inherit<HalfHealthAbility>(); }
    void Init(UnitBase* owner) override;
    void Active() override;
};

// Skin "shield" until half health, then "nonshield" with a burst.
class E_M4_Melee2 : public HalfHealthAbility {
public:
    static void Describe(engine::Fields<E_M4_Melee2>& f) { f.Inherit<HalfHealthAbility>(); }
    void Init(UnitBase* owner) override;
    void Active() override;
};
