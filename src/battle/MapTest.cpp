/*
 * Runs a bare road on which one plain vehicle meets the waves of the test spawn table. Init must
 * get both a vehicle and a spawner before it marks the map ready and starts the cinematic task,
 * and it gives up otherwise. Enemies are then sent across to the far left as they spawn and
 * recalled as they die. Level, gold, coin and the defeat all draw on the one shared
 * DataManager::testGame, not on a battle record passed in.
 */
#include "battle/MapTest.h"

#include "battle/CameraController.h"
#include "battle/UnitEnemy.h"
#include "battle/UnitSpawnerFixedTime.h"
#include "battle/UnitVehicle.h"
#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "engine/core/SceneObject.h"
#include "foundation/BackgroundLooper.h"
#include "rules/GamePlayUtil.h"
#include "screens/GamePlayScreen.h"

using engine::Vec3;

UnitInfo MapTest::BuildTestVehicleInfo(const std::string& codeName) {
    UnitInfo info;
    info.codeName = codeName;
    info.team = UNIT_TEAM::ALLIES;
    info.maxHp = 1000;
    // Without a config for this code, moveSpeed keeps the default of UnitInfo.
    if (const VehicleConfig* cfg = ConfigHelper::GetVehicleConfig(codeName)) info.moveSpeed = cfg->ms;
    info.viewRange = 5;
    return info;
}

void MapTest::Init() {
    MapBase::Init();
    const GamePlayData& game = DataManager::testGame;
    const GamePlayConfig& cfg = ConfigHelper::Config().gamePlayCfg;
    auto* car = dynamic_cast<UnitVehicle*>(AttachUnit(game.vehicle, UNIT_TEAM::ALLIES));
    if (!car) {
        GiveUp();
        return;
    }
    vehicle = car;
    car->ApplyInfo(BuildTestVehicleInfo(game.vehicle), this, true);
    car->OnDead.Add(*this, [this](UnitBase* dead) { OnVehicleDead(dead); });

    UnitSpawnerFixedTime* spawner = PrepareSpawner(cfg.testSpawmCfg);
    if (!spawner) {
        GiveUp();
        return;
    }
    spawner->SetInfo(cfg.testSpawmCfg);
    // Enemies start 10 units beyond the map width, so a width of 40 puts the spawner at x = 50.
    spawner->Owner().SetPosition(Vec3{cfg.others.mapWidth + 10, 0, 0});
    ListenToSpawner(*spawner);

    if (BackgroundLooper* looper = bgLooper.Get())
        if (auto camera = CameraController::Instance(); singleton::Exists(camera))
            looper->SetFollowTarget(camera->Owner());
    isInitDone_ = true;
    StartRoutine(StartMapCinematicTask(5));
    GamePlayUtil::NotifyMapResourceChange(RESOURCE_TYPE::GOLD, game.earnGold);
    GamePlayUtil::NotifyMapResourceChange(RESOURCE_TYPE::COIN, game.coin);
    if (auto screen = GamePlayTestScreen::Instance(); singleton::Exists(screen)) screen->Show();
}

void MapTest::StartMap() {
    const GamePlayData& game = DataManager::testGame;
    if (!StartRoad(game)) return;
    // Levels count from 0 here: startLevel 1 gives curLevel 0. If StartRoad refuses, curLevel
    // stays untouched.
    curLevel = game.startLevel - 1;
}

void MapTest::OnWaveEnd(int wave) { PlaceEndGate(wave, DataManager::testGame); }

void MapTest::OnUnitEnemySpawn(const std::string& codeName, int wave, UnitBase* unit) {
    UnitEnemy* enemy = ReadySpawnedEnemy(codeName, wave, unit, DataManager::testGame);
    if (!enemy) return;
    enemy->MoveTo(farLeftPos);
    if (enemy->unitInfo.isBoss) isHaveBossOnMap = true;
}

void MapTest::OnUnitDead(UnitBase* unit) {
    MapBase::OnUnitDead(unit);
    // The base has already handled the death by now; allies and null stop here, and only enemies
    // are recalled.
    if (!unit || unit->unitInfo.team != UNIT_TEAM::ENEMY) return;
    RecallEnemy(unit);
}

void MapTest::OnVehicleDead(UnitBase* /*unit*/) { StartDefeat(DataManager::testGame); }

void MapTest::EndMap() {
    if (!StopForEnd()) return;
    MapBase::EndMap();
}
