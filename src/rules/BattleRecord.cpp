// The record a battle works on instead of the save: its level range, its takings, and a second set
// of upgrade levels, all 0 at the start, that coins buy during the battle.
#include <algorithm>

#include "data/ConfigHelper.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkCommon.h"

namespace {
// The same attribute keys as the owned item, each at level 0; no copies.
EquipmentData BattleCopy(const EquipmentData& owned) {
    EquipmentData copy;
    for (const auto& [att, level] : owned.attLevel) copy.attLevel.set(att, 0);
    return copy;
}

AttLevels ZeroedCommonLevels(const AttLevels& levels) {
    AttLevels zeroed;
    for (const auto& [att, level] : levels) zeroed.set(att, 0);
    return zeroed;
}
}  // namespace

GamePlayData GamePlayUtil::BuildGameDataMainBattle() {
    UserData& data = userData();
    ProgressData& progress = data.progressData;
    GamePlayData record;
    if (progress.curStage < 1) progress.curStage = 1;
    const int stage = progress.curStage;
    record.startLevel = GetStartLevelOfStage(stage);
    record.targetLevel = GetTargetLevelOfStage(stage);
    record.map = GetMapFromStage(stage);
    record.stage = stage;
    record.isWin = false;
    record.coin = ConfigHelper::Config().gamePlayCfg.others.mainMapStartCoin;
    record.earnGold = 0;
    record.vehicle = progress.curVehicle;

    const VehicleData* vehicle = data.assetData.vehicleList.get(progress.curVehicle);
    for (const auto& [code, owned] : data.assetData.equipmentList) {
        if (!vehicle) break;
        const bool placed = std::any_of(vehicle->usingEquipment.begin(), vehicle->usingEquipment.end(),
                                        [&](const UsingEquipmentData& u) { return u.weaponName == code; });
        if (!placed) continue;
        record.equipmentList.set(code, BattleCopy(owned));
        if (ConfigHelper::GetEquipmentType(code) == EQUIP_TYPE::BUMPER) record.aliveBumpers.push_back(code);
    }
    for (const std::string& slot : data.assetData.gadgetSlots) {
        if (slot.empty() || slot == RkCommon::GADGET_LOCK_CODE) continue;
        // A slot naming a gadget the player no longer owns is passed over, not trusted.
        if (const EquipmentData* owned = data.assetData.equipmentList.get(slot))
            record.equipmentList.set(slot, BattleCopy(*owned));
    }
    record.commonAttLevel = ZeroedCommonLevels(progress.commonAttLevel);
    return record;
}

GamePlayData GamePlayUtil::BuildGameDataTestBattle() {
    UserData& data = userData();
    GamePlayData record;
    record.map = 2;
    record.stage = 1;
    record.startLevel = 1;
    record.targetLevel = 5;
    record.isWin = false;
    record.coin = ConfigHelper::Config().gamePlayCfg.others.mainMapStartCoin;
    record.earnGold = 0;
    record.vehicle = data.progressData.curVehicle;
    for (const auto& [code, owned] : data.assetData.equipmentList) record.equipmentList.set(code, BattleCopy(owned));
    record.commonAttLevel = ZeroedCommonLevels(data.progressData.commonAttLevel);
    return record;
}
