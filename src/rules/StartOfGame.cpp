// The checks that run each time loading completes: the defaults of a first opening, the repairs of
// every start, and the day change with its daily resets. None of them saves by itself.
#include <algorithm>

#include "data/ConfigHelper.h"
#include "data/IOUtilities.h"
#include "data/ProductCodeName.h"
#include "engine/core/Log.h"
#include "foundation/SafeMath.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkCommon.h"

namespace {
// The few equipment steps a new player's start needs: own the default vehicle and weapon, and put
// the weapon on the vehicle.
bool OwnVehicle(UserData& data, const std::string& code) {
    if (!ConfigHelper::GetVehicleConfig(code)) return false;
    if (!data.assetData.vehicleList.contains(code)) data.assetData.vehicleList.set(code, VehicleData{});
    return true;
}

void OwnEquipment(UserData& data, const std::string& code) {
    if (EquipmentData* owned = data.assetData.equipmentList.get(code)) {
        GamePlayUtil::CountUp(owned->quantity);
        return;
    }
    EquipmentData added;
    added.quantity = 1;
    data.assetData.equipmentList.set(code, added);
}

void Place(UserData& data, const std::string& item, const std::string& vehicle, const std::string& grid, IntPos cell) {
    VehicleData* owned = data.assetData.vehicleList.get(vehicle);
    if (!owned || !data.assetData.equipmentList.contains(item)) return;
    auto& placed = owned->usingEquipment;
    auto it =
        std::find_if(placed.begin(), placed.end(), [&](const UsingEquipmentData& u) { return u.weaponName == item; });
    if (it != placed.end()) placed.erase(it);
    placed.push_back(UsingEquipmentData{item, grid, cell});
}

int64_t MaxUpgradeEquipmentPrice() {
    return GamePlayUtil::hooks.maxUpgradeEquipmentPrice ? GamePlayUtil::hooks.maxUpgradeEquipmentPrice() : 0;
}

}  // namespace

bool GamePlayUtil::IsDoneTut(TUTORIAL tut) { return userData().tutData.IsDoneTut(tut); }

void GamePlayUtil::FinishTut(TUTORIAL tut) {
    if (hooks.finishTut) {
        hooks.finishTut(tut);
        return;
    }
    userData().tutData.DoneTut(tut);
    SaveLocalWithNotice();
}

void GamePlayUtil::CheckAtFirstOpen() {
    UserData& data = userData();
    data.progressData.curStage = 1;
    data.progressData.lastStage = 1;
    data.progressData.gameMode = 1;
    data.settingData.useGameSpeed = ConfigHelper::Config().gamePlayCfg.startGameSpeedIndex;
    data.settingData.zoomLevel = 1;
    if (data.settingData.languageIndex == 0) data.settingData.languageIndex = 1;
}

void GamePlayUtil::CheckAtGameStart() {
    GamePlayConfig& gameplay = ConfigHelper::Config().gamePlayCfg;
    UserData& data = userData();
    ProgressData& progress = data.progressData;
    if (gameplay.mainSpawmCfg.listWave.empty())
        gameplay.mainSpawmCfg = IOUtilities::LoadFromJsonAssets("Configs/MapMainSpawn", SpawnFixedTimeCfg{});

    CheckDailyGift();
    UpdateGoldMulti();
    isNoAds = data.IsHaveProduct(ProductCodeName::REMOVE_ADS);

    // A new player's first vehicle and weapon.
    const Others& others = gameplay.others;
    if (progress.curVehicle.empty()) {
        if (OwnVehicle(data, others.defaultVehicle)) progress.curVehicle = others.defaultVehicle;
        OwnEquipment(data, others.defaultWeapon);
        Place(data, others.defaultWeapon, others.defaultVehicle, RkCommon::TAG_MAIN, IntPos{0, 0});
    }
    // The battle needs an owned current vehicle the document knows. A vehicle it does not know
    // stays among the player's belongings; the default one is driven meanwhile.
    if (!OwnVehicle(data, progress.curVehicle)) {
        engine::Log::Warning("CheckAtGameStart unknown vehicle: {}", progress.curVehicle);
        if (OwnVehicle(data, others.defaultVehicle)) progress.curVehicle = others.defaultVehicle;
    }

    progress.lastStage = GetLastStageFromBestLevel();
    if (data.cardFunctionData.cardSlot == 0) data.cardFunctionData.cardSlot = 1;
    if (progress.passDayMaxUpgradeGold == 0) progress.passDayMaxUpgradeGold = MaxUpgradeEquipmentPrice();
    if (!data.cardFunctionData.listCards.empty()) FinishTut(TUTORIAL::CARD);
    if (data.assetData.equipmentList.size() == 2) FinishTut(TUTORIAL::USE_EQUIP);
    if (data.gold < -1000) data.gold = SafeMath::kMax;
}

bool GamePlayUtil::CheckPassDay() {
    const int day = GetDayFromFirstOpen();
    int64_t& last = userData().gameStatistic.lastDayPlay;
    const int64_t old = last;
    last = day;
    return old != day;  // a day back (the clock set back) counts as a change too
}

void GamePlayUtil::ProcessPassDay() {
    ProgressData& progress = userData().progressData;
    progress.roll2InDay = 0;
    progress.roll15InDay = 0;
    progress.roll4InDay = 0;
    progress.passDayMaxUpgradeGold = MaxUpgradeEquipmentPrice();
    progress.dailyGiftClaimed = false;
}

void UseRulesStartSteps() {
    GameController::StartSteps& steps = GameController::GetStartSteps();
    steps.checkAtFirstOpen = GamePlayUtil::CheckAtFirstOpen;
    steps.checkAtGameStart = GamePlayUtil::CheckAtGameStart;
    steps.checkPassDay = GamePlayUtil::CheckPassDay;
    steps.processPassDay = GamePlayUtil::ProcessPassDay;
}
