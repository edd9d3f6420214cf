#pragma once
// A test road on the same base and spawner as the main road, without levels, rewards or
// equipment: a plain vehicle drives while the test spawn table's waves walk at it. Nothing in the
// game starts it; the game controller can load it by name for trying out enemies.
#include <map>
#include <string>

#include "battle/MapBase.h"
#include "battle/MapMain.h"
#include "engine/core/Routine.h"

class BackgroundLooper;
class UnitSpawnerFixedTime;

class MapTest : public MapBase {
public:
    static void Describe(engine::Fields<MapTest>& f);

    static constexpr engine::Vec3 endMapGateOffset = MapMain::endMapGateOffset;
    static constexpr engine::Vec3 itemDropOffet = MapMain::itemDropOffet;

    void Init() override;
    void StartMap() override;
    void EndMap() override;
    void OnUnitEnemySpawn(const std::string& codeName, int wave, UnitBase* unit) override;
    void OnUnitDead(UnitBase* unit) override;
    void OnWaveStart(int wave, float duration);
    void OnWaveEnd(int wave);
    void OnVehicleDead(UnitBase* unit);

    UnitSpawnerFixedTime* Spawner() const;
    // The plain vehicle of the test road: its code, its configured speed and fixed hit points.
    static UnitInfo BuildTestVehicleInfo(const std::string& codeName);

    engine::Ref<BackgroundLooper> bgLooper;
    engine::Ref<UnitSpawnerFixedTime> enemySpawner;
    int unitKillCount = 0;
    std::map<int, LevelInfo> levelInfoList;
    int curLevel = 0;
    float curLevelTotalTime = 0;
    bool isHaveBossOnMap = false;
    bool isWaitingAtEndLevel = false;
    bool isEndRoad = false;
    float levelEslapseTime = 0;
    engine::Ref<engine::SceneObject> endMapGO;
    engine::Ref<engine::SceneObject> npcZadavu;

private:
    engine::Routine StartMapCinematicTask();
    bool isEnded_ = false;
    bool isInitDone_ = false;
};
