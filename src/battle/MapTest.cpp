#include "battle/MapTest.h"

#include "battle/CameraController.h"
#include "battle/UnitEnemy.h"
#include "battle/UnitSpawnerFixedTime.h"
#include "battle/UnitVehicle.h"
#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/BackgroundLooper.h"
#include "foundation/CoroutineUtil.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "screens/GamePlayScreen.h"

using engine::Vec2;
using engine::Vec3;

namespace {
CameraController* Camera() {
    auto camera = CameraController::Instance();
    return singleton::Exists(camera) ? camera.Get() : nullptr;
}

void GiveUp() {
    if (auto controller = GameController::Instance(); singleton::Exists(controller)) controller->AbandonMap();
}
}  // namespace

void MapTest::Describe(engine::Fields<MapTest>& f) {
    f.Inherit<MapBase>();
    f.Add("bgLooper", &MapTest::bgLooper);
    f.Add("enemySpawner", &MapTest::enemySpawner);
}

UnitSpawnerFixedTime* MapTest::Spawner() const { return enemySpawner.Get(); }

UnitInfo MapTest::BuildTestVehicleInfo(const std::string& codeName) {
    UnitInfo info;
    info.codeName = codeName;
    info.team = UNIT_TEAM::ALLIES;
    info.maxHp = 1000;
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

    UnitSpawnerFixedTime* spawner = Spawner();
    if (spawner) spawner->Init(this);
    if (!spawner || !cfg.testSpawmCfg.Validate()) {
        engine::Log::Error("SpawnFixedTimeCfg is not validate");
        GiveUp();
        return;
    }
    spawner->SetInfo(cfg.testSpawmCfg);
    spawner->Owner().SetPosition(Vec3{cfg.others.mapWidth + 10, 0, 0});
    spawner->OnUnitSpawn.Add(
        *this, [this](const std::string& code, int wave, UnitBase* unit) { OnUnitEnemySpawn(code, wave, unit); });
    spawner->OnWaveStart.Add(*this, [this](int wave, float duration) { OnWaveStart(wave, duration); });
    spawner->OnWaveEnd.Add(*this, [this](int wave) { OnWaveEnd(wave); });

    if (BackgroundLooper* looper = bgLooper.Get())
        if (CameraController* camera = Camera()) looper->SetFollowTarget(camera->Owner());
    isInitDone_ = true;
    StartRoutine(StartMapCinematicTask());
    GamePlayUtil::NotifyMapResourceChange(RESOURCE_TYPE::GOLD, game.earnGold);
    GamePlayUtil::NotifyMapResourceChange(RESOURCE_TYPE::COIN, game.coin);
    if (auto screen = GamePlayTestScreen::Instance(); singleton::Exists(screen)) screen->Show();
}

engine::Routine MapTest::StartMapCinematicTask() {
    bool first = true;
    while (true) {
        UnitVehicle* car = Vehicle();
        CameraController* camera = Camera();
        if (!car || !camera) co_return;
        const Vec3 at = car->Owner().Position();
        if (first) {
            first = false;
            camera->SetFocusPos(Vec2{at.x + 5, at.y});
        }
        if (at.x >= camera->Owner().Position().x) {
            camera->PinToObject(&car->Owner());
            co_return;
        }
        auto frame = engine::NextFrame();
        co_await frame;
    }
}

void MapTest::StartMap() {
    if (!isInitDone_) return;
    MapBase::StartMap();
    const GamePlayData& game = DataManager::testGame;
    engine::Log::Info("StartMap: {}|{}", game.startLevel, game.targetLevel);
    if (UnitSpawnerFixedTime* spawner = Spawner()) spawner->StartSpawn(game.startLevel, game.targetLevel);
    curLevel = game.startLevel - 1;
}

void MapTest::OnWaveStart(int wave, float duration) {
    engine::Log::Info("OnWaveStart: {} | {}", wave, duration);
    const UnitSpawnerFixedTime* spawner = Spawner();
    levelInfoList[wave] = LevelInfo{duration, spawner ? spawner->Owner().Position().XY() : Vec2{}};
}

void MapTest::OnWaveEnd(int wave) {
    if (wave != DataManager::testGame.targetLevel) return;
    engine::SceneObject* gate = AttachObject("EndMapDeco");
    if (!gate) return;
    endMapGO = gate;
    const UnitSpawnerFixedTime* spawner = Spawner();
    gate->SetPosition((spawner ? spawner->Owner().Position() : Vec3{}) + endMapGateOffset);
}

void MapTest::OnUnitEnemySpawn(const std::string& codeName, int wave, UnitBase* unit) {
    MapBase::OnUnitEnemySpawn(codeName, wave, unit);
    auto* enemy = dynamic_cast<UnitEnemy*>(unit);
    if (!enemy) return;
    enemy->ApplyInfo(GamePlayUtil::BuildEnemyInfo(codeName, DataManager::testGame.map, wave), this, wave);
    enemy->OnDead.Add(*this, [this](UnitBase* dead) { OnUnitDead(dead); });
    enemy->MoveTo(farLeftPos);
    if (enemy->unitInfo.isBoss) isHaveBossOnMap = true;
}

void MapTest::OnUnitDead(UnitBase* unit) {
    MapBase::OnUnitDead(unit);
    if (!unit || unit->unitInfo.team != UNIT_TEAM::ENEMY) return;
    if (UnitSpawnerFixedTime* spawner = Spawner()) {
        spawner->RemoveEnemy(dynamic_cast<UnitEnemy*>(unit));
        unit->Owner().SetParent(spawner->poolHolder.Get());
    }
}

void MapTest::OnVehicleDead(UnitBase* /*unit*/) {
    if (UnitSpawnerFixedTime* spawner = Spawner()) spawner->SetPause(true);
    DataManager::testGame.onGoingGame = false;
    DataManager::testGame.isWin = false;
    const engine::Ref<MapTest> self(this);
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner))
        runner->ExecuteDelayInRealTime(3, [self] {
            if (MapTest* m = self.Get()) m->EndMap();
        });
}

void MapTest::EndMap() {
    if (isEnded_) return;
    isEnded_ = true;
    if (UnitSpawnerFixedTime* spawner = Spawner()) spawner->SetPause(true);
    if (UnitVehicle* car = Vehicle()) {
        car->StopMove();
        car->SetInvulnerable(true);
        car->DisArm();
    }
    GameUtil::SetPauseGame(true);
    MapBase::EndMap();
}
