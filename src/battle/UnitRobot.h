#pragma once
// The player's robot gadget: it carries the ability its gadget names (with the summoning ability
// it rides invisibly on the vehicle and releases suicide robots) and shoots enemies in its range.
// It never walks: its movement order only changes its model's state and tilt.
#include "battle/FighterUnit.h"

class UnitRobot : public FighterUnit<GadgetUnit> {
public:
    static void Describe(engine::Fields<UnitRobot>& f) { f.Inherit<FighterUnit<GadgetUnit>>(); }

    void Init() override;
    void UpdateBehavior() override;
    void CheckMove() override;
    void UpdateFaceDirection() override;

    // Close enough: within half the attack range.
    bool ReachTarget(UnitBase* target);

protected:
    void OnStatsRebuilt() override;
};
