#pragma once
// The picture of one vehicle: its model and exhaust and, for an owned vehicle, its four equipment
// grids with the placed items standing in them. The model runs and smokes only for the vehicle in
// use. The garage drops items on its grids; the upgrade screen pulses an item or the vehicle in it
// after an upgrade.
#include <string>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/InventoryGridView.h"
#include "rules/EquipmentViewData.h"
#include "screens/EquipmentViewItem.h"

class VehicleIcon : public engine::Component {
public:
    static constexpr const char* kTileTemplate = "EquipmentItemInVehicle";
    static constexpr float kPulseScale = 1.05f;
    static constexpr float kPulseTime = 0.1f;  // each way, real time

    void SetData(const VehicleViewData& vehicle);
    void LoadEquipment(InventoryGridView* grid, EQUIP_TYPE type, const std::string& gridPos, bool isFlipX);
    bool CheckValidDrag(const InventoryGridView& grid, const std::string& itemTag) const;
    void SetFocusMatchGrid(const std::string& draggingTag);
    void SetFocusMatchGrid(InventoryGridView* grid, const std::string& draggingTag);
    void SetShowSlotGrid(bool isShow, float forceAlpha);
    void PlayUpgradeFx(const std::string& equipName);
    void PlayUpgradeFx();

    const VehicleViewData& Data() const { return data; }
    const std::vector<engine::Ref<EquipmentViewItem>>& AllItems() const { return allItemList; }

    static void Describe(engine::Fields<VehicleIcon>& f) {
        f.Add("model", &VehicleIcon::model);
        f.Add("smokeFx", &VehicleIcon::smokeFx);
        f.Add("mainWeaponGrid", &VehicleIcon::mainWeaponGrid);
        f.Add("subWeaponGrid", &VehicleIcon::subWeaponGrid);
        f.Add("frontBumperGrid", &VehicleIcon::frontBumperGrid);
        f.Add("backBumperGrid", &VehicleIcon::backBumperGrid);
    }

    VehicleViewData data;
    engine::Ref<engine::Rig> model;
    engine::Ref<engine::ParticleSystem> smokeFx;
    engine::Ref<InventoryGridView> mainWeaponGrid;
    engine::Ref<InventoryGridView> subWeaponGrid;
    engine::Ref<InventoryGridView> frontBumperGrid;
    engine::Ref<InventoryGridView> backBumperGrid;

private:
    std::vector<engine::Ref<EquipmentViewItem>> allItemList;
};
