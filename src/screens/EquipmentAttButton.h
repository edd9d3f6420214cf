#pragma once
// An upgrade row of one attribute of a weapon, bumper or gadget. The first row of each item also
// carries the frame drawn behind all of that item's rows, with the item's small icon; an empty
// record is a spacer that keeps each item's rows starting on a new line of two. In battle the row
// of a destroyed bumper shows its overlay.
#include <any>
#include <optional>

#include "engine/ui/Image.h"
#include "rules/AttButtonData.h"
#include "screens/AttButtonRow.h"

class EquipmentAttButton : public AttButtonRow {
public:
    static constexpr float kGroupWidth = 637;
    // The frame's height for an item whose rows take this many lines of two.
    static float GroupHeight(int lines);

    void SetData(const std::any& data) override;
    void OnUpgradeBtClick() override;
    void SetEquipmentGroupSize();

    const std::optional<EquipmentAttButtonData>& Data() const { return data; }

    static void Describe(engine::Fields<EquipmentAttButton>& f) {
        f.Inherit<AttButtonRow>();
        f.Add("upgradeImg", &EquipmentAttButton::upgradeImg);
        f.Add("equipmentGroup", &EquipmentAttButton::equipmentGroup);
        f.Add("equipmentGroupIcon", &EquipmentAttButton::equipmentGroupIcon);
        f.Add("disableGroup", &EquipmentAttButton::disableGroup);
    }

    engine::Ref<engine::Image> upgradeImg;
    engine::Ref<engine::SceneObject> equipmentGroup;
    engine::Ref<engine::Image> equipmentGroupIcon;
    engine::Ref<engine::SceneObject> disableGroup;
    std::optional<EquipmentAttButtonData> data;  // none: a spacer

protected:
    // The face is the image beside the button, by the button's currency.
    void SetFace() override;
};
