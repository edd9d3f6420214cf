#pragma once
// The self-destructing robot a summoning robot releases: it stands for a second to get ready,
// then runs at the nearest enemy and explodes once it is in range, hurting every enemy within 2.
#include "battle/UnitBase.h"

class DeadFx;

class UnitRobotSuicide : public UnitBase {
public:
    static void Describe(engine::Fields<UnitRobotSuicide>& f);

    static constexpr float kPrepareTime = 1;    // seconds of plain step time
    static constexpr float kExplodeRadius = 2;  // around the model's fire point

    void Init() override;
    void ApplyInfo(const UnitInfo& info, MapBase* map, bool isFirstTime) override;
    void UpdateBehavior() override;
    void CheckAttack() override;
    void AttackUpdate() override;
    void Dead() override;

    engine::Ref<DeadFx> deadFx;
    engine::Ref<UnitBase> makeDgmUnit;  // never set
    float prepareTimer = 0;
    bool isPrepared = false;
};
