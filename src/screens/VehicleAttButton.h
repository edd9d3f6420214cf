#pragma once
// An upgrade row of one of the vehicle's own attributes (hit points, regeneration, dodge...); the
// same row as CommonAttButton for a vehicle's record. An upgrade on the upgrade screen pulses the
// vehicle in the screen's picture.
#include <any>

#include "rules/AttButtonData.h"
#include "screens/AttButtonRow.h"

class VehicleAttButton : public AttButtonRow {
public:
    void SetData(const std::any& data) override;
    void OnUpgradeBtClick() override;

    static void Describe(engine::Fields<VehicleAttButton>& f) { f.Inherit<AttButtonRow>(); }

    VehicleAttButtonData data;
};
