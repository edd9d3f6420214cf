#pragma once
// One item tile: in the garage's lists (with its placed mark, weapon-class badge, footprint and the
// lock of an item still to be found) or standing in a grid of a vehicle picture or gadget slot.
// It shows one EquipmentViewData; the pulse after an upgrade plays on it.
#include <any>
#include <functional>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ButtonUtilities.h"
#include "foundation/InventoryGridView.h"
#include "foundation/SimpleList.h"
#include "rules/EquipmentViewData.h"

class EquipmentViewItem : public SimpleListItem, public IInventoryDragItem {
public:
    static constexpr float kPulseScale = 1.15f;
    static constexpr float kPulseTime = 0.1f;  // each way, real time

    // The garage's placing, removing and the item information, once they exist; a tile's buttons
    // stay hidden while theirs is unbound.
    struct Actions {
        std::function<bool(const std::string& codeName)> tryFastPutItem;
        std::function<void(const std::string& codeName)> unEquip;
        std::function<void(const std::string& codeName)> showInfo;
    };
    static Actions& GetActions();

    void Init() override;
    void SetData(const std::any& data) override;
    void SetSizeGroupData(IntPos size);
    void OnEquipBtClick();
    void OnInfoBtClick();
    engine::SceneObject* GenerateCloneObject() override;
    void SetDataMainCtrl(const std::any& record) override { SetData(record); }
    InventoryItemRect ItemRect() const override;
    void SetFlipX(bool isFlip);
    void PlayUpgradeFx();

    const EquipmentViewData& Data() const { return data; }

    static void Describe(engine::Fields<EquipmentViewItem>& f) {
        f.Inherit<SimpleListItem>();
        f.Add("isInVehicleView", &EquipmentViewItem::isInVehicleView);
        f.Add("icon", &EquipmentViewItem::icon);
        f.Add("weaponTypeIcon", &EquipmentViewItem::weaponTypeIcon);
        f.Add("equipStatusIgm", &EquipmentViewItem::equipStatusIgm);
        f.Add("infoBt", &EquipmentViewItem::infoBt);
        f.Add("equipBt", &EquipmentViewItem::equipBt);
        f.Add("lockGroup", &EquipmentViewItem::lockGroup);
        f.Add("lockInfoTx", &EquipmentViewItem::lockInfoTx);
        f.Add("sizeGroup", &EquipmentViewItem::sizeGroup);
    }

    bool isInVehicleView = false;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> weaponTypeIcon;
    engine::Ref<engine::Image> equipStatusIgm;
    engine::Ref<ButtonNonClickWhenDrag> infoBt;
    engine::Ref<engine::Button> equipBt;
    engine::Ref<engine::SceneObject> lockGroup;
    engine::Ref<engine::Label> lockInfoTx;
    engine::Ref<SimpleList> sizeGroup;
    EquipmentViewData data;
};
