// The checks that run each time loading completes: the defaults of a first opening, the repairs of
// every start, and the day change with its daily resets. None of them saves by itself.
#include "data/ConfigHelper.h"
#include "data/ConfigManager.h"
#include "data/IOUtilities.h"
#include "data/ProductCodeName.h"
#include "engine/core/Log.h"
#include "foundation/SafeMath.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkCommon.h"

namespace {
// The main spawn table from the shipped document of the configuration in use: the test
// configuration's folder when the test switch chose it.
SpawnFixedTimeCfg LoadMainSpawn() {
    if (auto manager = ConfigManager::Instance()) return manager->LoadAssetConfig("MapMainSpawn", SpawnFixedTimeCfg{});
    return IOUtilities::LoadFromJsonAssets("Configs/MapMainSpawn", SpawnFixedTimeCfg{});
}
}  // namespace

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
    if (gameplay.mainSpawmCfg.listWave.empty()) gameplay.mainSpawmCfg = LoadMainSpawn();

    // The save's records and the battle record are values that always exist, so nothing below
    // reads a record before it is there.
    CheckDailyGift();
    UpdateGoldMulti();
    isNoAds = data.IsHaveProduct(ProductCodeName::REMOVE_ADS);

    // A new player's first vehicle and weapon.
    const Others& others = gameplay.others;
    if (progress.curVehicle.empty()) {
        if (AddVehicle(others.defaultVehicle)) progress.curVehicle = others.defaultVehicle;
        AddEquipment(others.defaultWeapon);
        EquipEquipment(others.defaultWeapon, others.defaultVehicle, RkCommon::TAG_MAIN, IntPos{0, 0});
    }
    // The battle needs an owned current vehicle the document knows: one named but never bought
    // becomes owned. A vehicle the document does not know stays among the player's belongings,
    // and the default one is driven meanwhile.
    if (!AddVehicle(progress.curVehicle)) {
        engine::Log::Warning("CheckAtGameStart unknown vehicle: {}", progress.curVehicle);
        if (AddVehicle(others.defaultVehicle)) progress.curVehicle = others.defaultVehicle;
    }

    progress.lastStage = GetLastStageFromBestLevel();
    if (data.cardFunctionData.cardSlot == 0) data.cardFunctionData.cardSlot = 1;
    if (progress.passDayMaxUpgradeGold == 0) progress.passDayMaxUpgradeGold = GetMaxUpgradeEquipmentPrice();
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
    progress.passDayMaxUpgradeGold = GetMaxUpgradeEquipmentPrice();
    progress.dailyGiftClaimed = false;
}

void UseRulesStartSteps() {
    GameController::StartSteps& steps = GameController::GetStartSteps();
    steps.checkAtFirstOpen = GamePlayUtil::CheckAtFirstOpen;
    steps.checkAtGameStart = GamePlayUtil::CheckAtGameStart;
    steps.checkPassDay = GamePlayUtil::CheckPassDay;
    steps.processPassDay = GamePlayUtil::ProcessPassDay;
}
