#pragma once
// One upgrade row each: an item's, a vehicle's or a player-wide attribute, with its value now and
// after the next level, whether the upgrade is closed, and what the next level costs in the row's
// currency (gold outside battle, coins inside). Item row lists use empty entries as spacers so each
// item's rows start on a new line of two.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Attribute.h"
#include "data/ItemTypes.h"

struct EquipmentAttButtonData {
    MAP_TYPE mapType = MAP_TYPE::NONE;
    ATTRIBUTE att = ATTRIBUTE::NONE;
    std::string equipmentCodeName;
    float curValue = 0;
    float nextValue = 0;
    bool isMax = false;
    int64_t upgradePrice = 0;
    // The item's code on the row that heads its group, "" on its other rows; none on info rows.
    std::optional<std::string> groupCodeName;
    bool isDeaded = false;  // a bumper destroyed in this battle
};

struct VehicleAttButtonData {
    MAP_TYPE mapType = MAP_TYPE::NONE;
    ATTRIBUTE att = ATTRIBUTE::NONE;
    std::string vehicleName;
    float curValue = 0;
    float nextValue = 0;
    bool isMax = false;
    int64_t upgradePrice = 0;
};

struct CommonAttButtonData {
    MAP_TYPE mapType = MAP_TYPE::NONE;
    ATTRIBUTE att = ATTRIBUTE::NONE;
    float curValue = 0;
    float nextValue = 0;
    bool isMax = false;
    int64_t upgradePrice = 0;
};

// An empty entry is a spacer.
using EquipmentAttRows = std::vector<std::optional<EquipmentAttButtonData>>;
