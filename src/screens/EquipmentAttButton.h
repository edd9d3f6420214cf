#pragma once
// An upgrade row of one attribute of a weapon, bumper or gadget. The first row of each item also
// carries the frame drawn behind all of that item's rows, with the item's small icon; an empty
// record is a spacer that keeps each item's rows starting on a new line of two. In battle the row
// of a destroyed bumper shows its overlay.
#include <any>
#include <optional>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ResourceButton.h"
#include "foundation/SimpleList.h"
#include "rules/AttButtonData.h"

class EquipmentAttButton : public SimpleListItem {
public:
    static constexpr float kGroupWidth = 637;
    // The frame's height for an item whose rows take this many lines of two.
    static float GroupHeight(int lines);

    void Init() override;
    void SetData(const std::any& data) override;
    void OnUpgradeBtClick();
    void SetEquipmentGroupSize();

    const std::optional<EquipmentAttButtonData>& Data() const { return data; }

    static void Describe(engine::Fields<EquipmentAttButton>& f) {
        f.Inherit<SimpleListItem>();
        f.Add("attName", &EquipmentAttButton::attName);
        f.Add("curValueTx", &EquipmentAttButton::curValueTx);
        f.Add("nextValueTx", &EquipmentAttButton::nextValueTx);
        f.Add("nextGroup", &EquipmentAttButton::nextGroup);
        f.Add("maxGroup", &EquipmentAttButton::maxGroup);
        f.Add("upgradeBt", &EquipmentAttButton::upgradeBt);
        f.Add("upgradeImg", &EquipmentAttButton::upgradeImg);
        f.Add("equipmentGroup", &EquipmentAttButton::equipmentGroup);
        f.Add("equipmentGroupIcon", &EquipmentAttButton::equipmentGroupIcon);
        f.Add("disableGroup", &EquipmentAttButton::disableGroup);
    }

    engine::Ref<engine::Label> attName;
    engine::Ref<engine::Label> curValueTx;
    engine::Ref<engine::Label> nextValueTx;
    engine::Ref<engine::SceneObject> nextGroup;
    engine::Ref<engine::SceneObject> maxGroup;
    engine::Ref<ResourceButton> upgradeBt;
    engine::Ref<engine::Image> upgradeImg;
    engine::Ref<engine::SceneObject> equipmentGroup;
    engine::Ref<engine::Image> equipmentGroupIcon;
    engine::Ref<engine::SceneObject> disableGroup;
    std::optional<EquipmentAttButtonData> data;  // none: a spacer
};
