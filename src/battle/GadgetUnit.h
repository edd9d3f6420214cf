#pragma once
// What the player's gadgets (drones and robots) share: they take up in-battle upgrades of their
// gadget at once, keeping their hit-point ratio, and tilt their model into their flight.
#include <string>

#include "battle/UnitBase.h"
#include "engine/animation/Tweens.h"

class GadgetUnit : public UnitBase, public AllyAttChangeObserver {
public:
    static void Describe(engine::Fields<GadgetUnit>& f) { f.Inherit<UnitBase>(); }

    void ApplyInfo(const UnitInfo& info, MapBase* map, bool isFirstTime) override;
    void OnAllyAttChange(MAP_TYPE type, const std::string& codeName) override;
    void OnDestroy() override;

protected:
    // Turns the model to the angle in 0.1 s; a new tween only when the goal changes.
    void TiltModel(float degrees);
    // After a re-application for an upgrade (the abilities may need the new values).
    virtual void OnStatsRebuilt() {}

private:
    bool observing_ = false;
    float tiltGoal_ = 0;
    engine::Tween tilt_;
};
