#pragma once
// A bystander of the opening and closing scenes: it wanders until it sees the vehicle and runs to
// it; when the vehicle is destroyed it flees screaming.
#include "battle/UnitBase.h"

class UnitNPC : public UnitBase {
public:
    static void Describe(engine::Fields<UnitNPC>& f) { f.Inherit<UnitBase>(); }

    void Init() override;
    void ApplyInfo(const UnitInfo& info, MapBase* map, bool isFirstTime) override;
    void UpdateBehavior() override;
    void CheckTarget() override;
    UnitBase* GetNearestTargetInView() override;

    // The special particle "Ah" and three screams fading out over 2.5 s.
    void ScreamOut();

    engine::Signal<> onDetectVehicle;
};
