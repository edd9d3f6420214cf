#pragma once
// What the garage, the vehicle views, the upgrade screen, the equipment popup and the battle map
// are told about one item tile, one gadget slot and one vehicle tile. Built fresh on every ask.
#include <optional>
#include <string>

#include "data/IntPos.h"
#include "data/ItemTypes.h"

struct EquipmentViewData {
    EQUIP_TYPE type = EQUIP_TYPE::NONE;
    WEAPON_TYPE weaponType = WEAPON_TYPE::NONE;
    std::string codeName;
    bool isEquiped = false;     // placed on the vehicle asked about, or slotted for a gadget
    bool isCanEquiped = false;  // owned and not yet placed or slotted
    IntPos size;                // footprint in cells
    IntPos pos;                 // cell of the placement, when the record describes one
    bool isLock = false;        // not owned
    int dropStage = 0;          // the stage it drops at; only on a list's drop tile

    bool operator==(const EquipmentViewData&) const = default;
};

struct GadgetSlotData {
    int slot = 0;
    bool isLocked = false;
    bool isEmpty = false;
    std::optional<EquipmentViewData> gadgetItemViewData;  // none for a locked or free slot
};

struct VehicleViewData {
    std::string codeName;
    bool isEquipped = false;  // the vehicle in use
    bool isOwned = false;
    int price = 0;  // gems; only for a vehicle not owned
};
