#pragma once
// An upgrade row of one of the vehicle's own attributes (hit points, regeneration, dodge...); the
// same row as CommonAttButton for a vehicle's record. An upgrade on the upgrade screen pulses the
// vehicle in the screen's picture.
#include <any>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/ResourceButton.h"
#include "foundation/SimpleList.h"
#include "rules/AttButtonData.h"

class VehicleAttButton : public SimpleListItem {
public:
    void Init() override;
    void SetData(const std::any& data) override;
    void OnUpgradeBtClick();

    static void Describe(engine::Fields<VehicleAttButton>& f) {
        f.Inherit<SimpleListItem>();
        f.Add("attName", &VehicleAttButton::attName);
        f.Add("curValueTx", &VehicleAttButton::curValueTx);
        f.Add("nextValueTx", &VehicleAttButton::nextValueTx);
        f.Add("nextGroup", &VehicleAttButton::nextGroup);
        f.Add("maxGroup", &VehicleAttButton::maxGroup);
        f.Add("upgradeBt", &VehicleAttButton::upgradeBt);
    }

    engine::Ref<engine::Label> attName;
    engine::Ref<engine::Label> curValueTx;
    engine::Ref<engine::Label> nextValueTx;
    engine::Ref<engine::SceneObject> nextGroup;
    engine::Ref<engine::SceneObject> maxGroup;
    engine::Ref<ResourceButton> upgradeBt;
    VehicleAttButtonData data;
};
