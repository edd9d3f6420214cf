#pragma once
// The two levels of every attribute, where they live for each owner, shared by the value, price
// and upgrade rules. A level stored at the top of the int range stays there rather than wrap.
#include <climits>
#include <string>

#include "data/Attribute.h"
#include "data/EnumName.h"
#include "rules/GamePlayUtil.h"

namespace attlevels {

inline int SaturatedSum(int a, int b) {
    int out = 0;
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? INT_MAX : INT_MIN;
    return out;
}

// Permanent: the owned item's record; 0 for an item not owned.
inline int ItemPermanent(const std::string& code, ATTRIBUTE att) {
    const EquipmentData* data = GamePlayUtil::userData().assetData.equipmentList.get(code);
    return data ? data->GetAttLevel(att) : 0;
}
// In battle: the item's copy in the battle record; 0 when the record holds none.
inline int ItemBattle(const std::string& code, ATTRIBUTE att) {
    const EquipmentData* data = GamePlayUtil::mainGame().GetEquipmentData(code);
    return data ? data->GetAttLevel(att) : 0;
}
inline int VehiclePermanent(const std::string& code, ATTRIBUTE att) {
    VehicleData* data = GamePlayUtil::userData().assetData.vehicleList.get(code);
    return data ? data->GetAttLevel(att) : 0;
}
// The battle's one vehicle record, whatever code is asked.
inline int VehicleBattle(ATTRIBUTE att) { return GamePlayUtil::mainGame().vehicleData.GetAttLevel(att); }
inline int CommonPermanent(ATTRIBUTE att) { return GamePlayUtil::userData().progressData.GetCommonAttLevel(att); }
inline int CommonBattle(ATTRIBUTE att) { return GamePlayUtil::mainGame().GetCommonAttLevel(att); }

inline int ForMap(MAP_TYPE mapType, int permanent, int battle) {
    return mapType == MAP_TYPE::MAIN ? SaturatedSum(permanent, battle) : permanent;
}

// Adds one to a stored level, stopping at the top of the range.
inline void Raise(AttLevels& levels, ATTRIBUTE att) {
    int& level = levels[EnumName(att)];
    level = SaturatedSum(level, 1);
}

}  // namespace attlevels
