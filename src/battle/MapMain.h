#pragma once
// The main road, the only map the game starts. It creates the player's vehicle with its
// equipment and gadgets, hands the run's levels to the enemy spawner as waves, decides each frame
// when a level ends (by the vehicle reaching the next wave's start, or by time on the last
// level), holds the vehicle while something is left to shoot, pays the per-level, per-kill and
// boss bonuses into the battle record, places the end gate and the dropped item, plays the
// opening and the defeat scenes, and hands the end over to the game controller.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "battle/MapBase.h"
#include "battle/UnitInfo.h"
#include "engine/core/Routine.h"
#include "rules/AllyAttChangeObserver.h"

class BackgroundLooper;
class UnitSpawnerFixedTime;

// One started wave: its planned length, and where the spawner stood when it started.
struct LevelInfo {
    float duration = 0;
    engine::Vec2 startPos;
};

class MapMain : public MapBase, public AllyAttChangeObserver {
public:
    static void Describe(engine::Fields<MapMain>& f);

    static constexpr engine::Vec3 endMapGateOffset{7, 2, 0};
    static constexpr engine::Vec3 itemDropOffet{1, -2, 0};

    void Init() override;
    void StartMap() override;
    // Once per battle: a second end (the vehicle destroyed on its way through the gate) is ignored.
    void EndMap() override;
    void OnUnitEnemySpawn(const std::string& codeName, int wave, UnitBase* unit) override;
    void OnUnitDead(UnitBase* unit) override;
    void OnAllyAttChange(MAP_TYPE type, const std::string& codeName) override;

    bool SpendResource(RESOURCE_TYPE type, int64_t price, const std::function<void()>& onDone = {},
                       const std::function<void()>& onFail = {});
    void PickUpNpc();
    void OnWaveStart(int wave, float duration);
    void OnWaveEnd(int wave);
    void OnVehicleDead(UnitBase* unit);
    void EarnMapReward(RESOURCE_TYPE type, int64_t quantity);
    void EarnMapReward(const RewardConfig& reward);
    void PlayOpenScene();

    void OnUpdate() override;
    void OnDestroy() override;

    UnitSpawnerFixedTime* Spawner() const;
    bool IsEnded() const { return isEnded_; }

    engine::Ref<BackgroundLooper> bgLooper;
    engine::Ref<UnitSpawnerFixedTime> enemySpawner;
    CommonAttInfo commonAttInfo;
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
    static void ReachDownToTruck(engine::SceneObject& npc, UnitVehicle* car);
    engine::Routine StartMapCinematicTask();
    void CheckTargetToContinueMove();
    bool IsHaveBossToKill() const;
    bool IsClearToDrive();
    void ReachEndOfLevel(int level);
    void CallAllToVehicle(int wave);
    void StartNextLevel();
    void PassLevel(int level);
    void DropItemAtGate();
    void LoadGadgets();
    void LoadSpecialCardBuff();
    void PlayEndScene();
    // The map cannot run (no valid spawn table): the player goes back home and is told.
    void GiveUp();

    bool observing_ = false;
    bool isEnded_ = false;
    bool isInitDone_ = false;
};

void RegisterMapComponents();
