#pragma once
// The base of the enemy spawners, on the battle map's template: the spawn boxes (children of the
// spawner, so they travel with it), one pool of enemies per enemy code, where a new enemy stands,
// and how many enemies of each wave are still alive. The map anchors the spawner a screen ahead
// of the vehicle; the spawners that derive from this decide when to send whom.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "foundation/ObjectPool.h"

namespace engine {
class BoxCollider;
class SceneObject;
}  // namespace engine
class MapBase;
class UnitBase;
class UnitEnemy;

// A spawn box in the world: its centre and half its size.
struct SpawnBound {
    engine::Vec2 center;
    engine::Vec2 extents;
};

class UnitSpawner : public engine::Component {
public:
    static void Describe(engine::Fields<UnitSpawner>& f);

    virtual void Init(MapBase* map);
    virtual void Reset() {}
    virtual void SetSpawnBoundHeight(float height);
    virtual void StartSpawn();
    virtual void SetPause(bool /*pause*/) {}
    virtual std::vector<std::string> GetListUnit() { return {}; }
    virtual void InitPoolPrefab();
    // An enemy of that code from its pool, placed in a spawn box (a boss at the spawner's own
    // height); nothing unless the map is running and the code is configured.
    virtual UnitBase* SpawnUnitEnemy(const std::string& codeName);

    void UpdateSpawnBound();
    // One enemy of its wave fewer; the wave's entry goes when none are left.
    void RemoveEnemy(UnitEnemy* unit);
    int GetRemainEnemy(int wave) const;
    engine::Vec3 GetSpawnPosInBounds();
    engine::Vec3 GetSpawnPosInBound(int index);
    // A point at the configured spawn distance from the map, in a random direction (main map only).
    engine::Vec3 GetSpawnPos();
    // The point on the ray from the map through pos at 1.2 spawn distances.
    engine::Vec3 GetBackPos(engine::Vec3 pos);
    MapBase* Map() const;

    engine::Ref<engine::SceneObject> poolHolder;
    std::vector<engine::Ref<engine::BoxCollider>> spawnArea;
    std::vector<SpawnBound> spawnBound;
    engine::Ref<MapBase> map;
    std::map<std::string, ObjectPool<UnitEnemy>> unitsPool;
    std::map<int, int> unitWaveRemain;
    engine::Signal<int> OnWaveClear;
};
