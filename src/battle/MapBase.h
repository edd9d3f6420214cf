#pragma once
// The base of every battle map, on the root of a map template: the live lists of allied and
// enemy units, creation of units and objects from templates under the map, the range queries of
// units and projectiles, and the floating reward pop-ups. It also keeps what the main road
// (MapMain) and the test road (MapTest) share: the spawner and background of the road, the waves
// started so far, the opening camera run, the end gate, and the steps of a defeat and of the end.
// The two roads fill in their own run of levels.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/ItemTypes.h"
#include "data/RewardConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}
class BackgroundLooper;
class ObjectPoolController;
class UnitBase;
class UnitEnemy;
class UnitSpawnerFixedTime;
class UnitVehicle;
struct GamePlayData;
struct SpawnFixedTimeCfg;

// One started wave: its planned length, and where the spawner stood when it started.
struct LevelInfo {
    float duration = 0;
    engine::Vec2 startPos;
};

class MapBase : public engine::Component {
public:
    static void Describe(engine::Fields<MapBase>& f);

    static constexpr engine::Vec2 farRightPos{10000, 0};
    static constexpr engine::Vec2 farLeftPos{-10000, 0};
    static constexpr engine::Vec3 endMapGateOffset{7, 2, 0};
    static constexpr engine::Vec3 itemDropOffet{1, -2, 0};

    virtual void Init();
    virtual void StartMap();
    virtual void EndMap();
    virtual void PauseMap() {}
    virtual void ResumeMap() {}
    virtual void OnUnitEnemySpawn(const std::string& codeName, int turn, UnitBase* unit);
    virtual void OnUnitDead(UnitBase* unit);
    virtual void DropRewardFx(const RewardConfig& rewardConfig, engine::Vec3 dropPos);
    virtual void DropRewardFx(const RewardConfig& rewardConfig, const std::string& text);

    // Units and objects made from templates, as children of the map (or of parent).
    UnitBase* AttachUnit(const std::string& unitName, UNIT_TEAM team);
    UnitBase* AttachUnit(engine::SceneObject* unitPrf, UNIT_TEAM team);
    UnitBase* AttachUnit(const std::string& unitName, UNIT_TEAM team, engine::SceneObject* parent);
    engine::SceneObject* AttachObject(engine::SceneObject* objectPrf);
    engine::SceneObject* AttachObject(const std::string& objectName);
    // Adds a component of the named type to the vehicle's object; nothing in the game calls it.
    engine::Component* AttachComponent(engine::SceneObject* target, const std::string& componentName);

    void AddToListOnMap(UnitBase* unitCtrl, UNIT_TEAM team);
    void RemoveFromListOnMap(UnitBase* unitCtrl);
    // The opposing live list itself: allies for an enemy, enemies for an ally, nothing for NONE.
    const std::vector<engine::Ref<UnitBase>>& GetTargetList(const UnitBase* unit) const;
    std::vector<UnitBase*> GetTargetListInRange(UNIT_TEAM team, engine::Vec2 centrePos, float range) const;

    void DropRewardFx(RESOURCE_TYPE type, int64_t amount, engine::Vec3 dropPos);
    void DropRewardFx(RESOURCE_TYPE type, int64_t amount, const std::string& text);

    ObjectPoolController* PoolController() const;
    UnitVehicle* Vehicle() const;  // defined with the vehicle

    // A road's wave has started: its length and the spawner's place are kept by wave.
    void OnWaveStart(int wave, float duration);
    virtual void OnWaveEnd(int /*wave*/) {}
    UnitSpawnerFixedTime* Spawner() const;
    bool IsEnded() const { return isEnded_; }

    MAP_TYPE type = MAP_TYPE::NONE;
    bool isInit = false;
    bool isOnGoing = false;
    engine::Ref<ObjectPoolController> objectPoolController;
    std::vector<engine::Ref<UnitBase>> listUnitAlliesOnMap;
    std::vector<engine::Ref<UnitBase>> listUnitEnemyOnMap;
    engine::Ref<UnitBase> vehicle;  // the player's UnitVehicle (see Vehicle())

    // The road's: set on the road templates, and the run of levels so far.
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

protected:
    // The spawner made ready with the map: null, after the error, when it is missing or the table
    // is not valid. The caller sets its table and calls ListenToSpawner.
    UnitSpawnerFixedTime* PrepareSpawner(const SpawnFixedTimeCfg& cfg);
    void ListenToSpawner(UnitSpawnerFixedTime& spawner);
    // The camera starts focusAhead in front of the vehicle and pins itself to it once the vehicle
    // has caught up; OnOpeningFocus runs after the first focus.
    engine::Routine StartMapCinematicTask(float focusAhead);
    virtual void OnOpeningFocus() {}
    // The shared start of a road: false while Init has not finished.
    bool StartRoad(const GamePlayData& game);
    // A spawned enemy with the stats of its wave, listened to for its death; null for another unit.
    UnitEnemy* ReadySpawnedEnemy(const std::string& codeName, int wave, UnitBase* unit, const GamePlayData& game);
    // The end gate, after the target wave only; null otherwise.
    engine::SceneObject* PlaceEndGate(int wave, const GamePlayData& game);
    // A dead enemy leaves the spawner's list and goes back under its pool holder.
    void RecallEnemy(UnitBase* unit);
    // The vehicle is lost: the spawner stops, the run is lost, and the map ends after 3 s of real time.
    void StartDefeat(GamePlayData& game);
    // The first end only: stops the spawner, the vehicle and the game; false when already ended.
    bool StopForEnd();
    // The map cannot run (no vehicle or no valid spawn table): the player goes back home.
    void GiveUp();

    bool isInitDone_ = false;

private:
    bool isEnded_ = false;
    // Bonus pop-ups still on screen (a level's coins and gold, a boss's gold), so that a new one
    // that would cover one of them stands above it instead.
    struct ShownBonus {
        engine::Vec3 at;
        double time = 0;
    };
    std::vector<ShownBonus> shownBonuses_;
    static inline const std::vector<engine::Ref<UnitBase>> noTargets_{};
};

void RegisterMapBaseComponents();
