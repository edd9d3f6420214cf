#pragma once
// The record of one battle: where it plays, what it has earned so far and the in-battle upgrade
// levels bought with coins. Built at the start of each battle and never saved.
#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/UserData.h"

struct BaseGamePlayData {
    bool onGoingGame = false;  // a battle is running
    bool isUsedVideoHelp = false;
};
BOOST_DESCRIBE_STRUCT(BaseGamePlayData, (), (onGoingGame, isUsedVideoHelp))

struct GamePlayData : BaseGamePlayData {
    int map = 0;
    int stage = 0;
    int startLevel = 0;
    int targetLevel = 0;
    int score = 0;
    int64_t coin = 0;  // battle coins held
    int64_t earnGold = 0;
    int64_t goldExtra = 0;  // the extra-gold bonus added at the end
    int64_t earnGem = 0;
    int64_t earnCrystal = 0;
    int seasonPassPoint = 0;
    bool isWin = false;
    std::string vehicle;
    OrderedMap<std::string, EquipmentData> equipmentList;  // in-battle levels by item code
    VehicleData vehicleData;
    AttLevels commonAttLevel;
    std::vector<std::string> aliveBumpers;

    EquipmentData* GetEquipmentData(const std::string& codeName) { return equipmentList.get(codeName); }
    const EquipmentData* GetEquipmentData(const std::string& codeName) const { return equipmentList.get(codeName); }
    // Adds a 0 entry for a missing attribute.
    int GetCommonAttLevel(ATTRIBUTE att);
};
BOOST_DESCRIBE_STRUCT(GamePlayData, (BaseGamePlayData),
                      (map, stage, startLevel, targetLevel, score, coin, earnGold, goldExtra, earnGem, earnCrystal,
                       seasonPassPoint, isWin, vehicle, equipmentList, vehicleData, commonAttLevel, aliveBumpers))
