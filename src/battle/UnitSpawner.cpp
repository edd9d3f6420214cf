/*
 * Takes enemies from per-code pools, stands them on the map and counts how many of each wave are
 * left. Init stores the map and measures the spawn boxes; InitPoolPrefab must fill the pools
 * before SpawnUnitEnemy can return anything. Positions come from spawnBound, a world-space copy of
 * the boxes that has to be measured again whenever they move or change size. Derived spawners that
 * count waves write the totals into unitWaveRemain, and RemoveEnemy takes them down until
 * OnWaveClear fires.
 */
#include "battle/UnitSpawner.h"

#include "battle/MapBase.h"
#include "battle/MapUtil.h"
#include "battle/UnitEnemy.h"
#include "data/ConfigHelper.h"
#include "data/GameUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/LbVector.h"
#include "foundation/ResourceManager.h"

using engine::Vec2;
using engine::Vec3;

void UnitSpawner::Describe(engine::Fields<UnitSpawner>& f) {
    f.Add("poolHolder", &UnitSpawner::poolHolder);
    f.Add("spawnArea", &UnitSpawner::spawnArea);
}

MapBase* UnitSpawner::Map() const { return map.Get(); }

void UnitSpawner::Init(MapBase* newMap) {
    map = newMap;
    UpdateSpawnBound();
}

void UnitSpawner::UpdateSpawnBound() {
    // A slot is kept even for an unset box, so an index means the same box in both lists. Extents
    // are half sizes: a box 4 wide centred on x = 20 stores 2 and yields x from 18 to 22.
    spawnBound.assign(spawnArea.size(), SpawnBound{});
    for (std::size_t i = 0; i < spawnArea.size(); ++i)
        if (engine::BoxCollider* box = spawnArea[i].Get()) {
            const engine::Rect bounds = box->Bounds();
            spawnBound[i] = SpawnBound{bounds.Center(), bounds.Size() / 2};
        }
}

void UnitSpawner::SetSpawnBoundHeight(float height) {
    for (const auto& ref : spawnArea)
        if (engine::BoxCollider* box = ref.Get()) box->SetSize(Vec2{box->Size().x, height});
    UpdateSpawnBound();
}

void UnitSpawner::StartSpawn() { unitWaveRemain.clear(); }

void UnitSpawner::InitPoolPrefab() {
    auto resources = ResourceManager::Instance();
    for (const std::string& code : GetListUnit()) {
        // A code that already has a pool keeps it, so a second call adds only the new codes.
        if (unitsPool.contains(code)) continue;
        std::string path = code;
        if (resources)
            if (auto found = resources->GetPrefab(code)) path = *found;
        unitsPool[code].InitPool(path, poolHolder.Get());
    }
}

UnitBase* UnitSpawner::SpawnUnitEnemy(const std::string& codeName) {
    MapBase* m = Map();
    // The checks come before GetObject, so a spawn they refuse takes nothing from the pool.
    if (!m || !m->isOnGoing) return nullptr;
    if (!ConfigHelper::GetUnitEnemyConfig(codeName)) return nullptr;
    auto pool = unitsPool.find(codeName);
    if (pool == unitsPool.end()) return nullptr;
    UnitEnemy* enemy = pool->second.GetObject(nullptr, false);
    if (!enemy) return nullptr;
    enemy->isExtraUnit = false;
    enemy->Owner().SetParent(&m->Owner());
    enemy->Owner().SetPosition(GetSpawnPosInBounds());
    if (ConfigHelper::IsBoss(codeName)) {
        const Vec3 at = enemy->Owner().Position();
        enemy->Owner().SetPosition(Vec3{at.x, Owner().Position().y, at.z});
    }
    GameUtil::PlaySound(MapUtil::GetRandomAppearSound());
    return enemy;
}

void UnitSpawner::RemoveEnemy(UnitEnemy* unit) {
    if (!unit || unit->isExtraUnit) return;
    auto it = unitWaveRemain.find(unit->wave);
    if (it == unitWaveRemain.end()) return;
    it->second -= 1;
    if (it->second > 0) return;
    // The number is copied because erase invalidates the iterator, and the entry goes before the
    // signal, so a listener asking GetRemainEnemy already gets 0. With 2 left in wave 3, the first
    // call leaves 1 and the second fires OnWaveClear(3).
    const int wave = it->first;
    unitWaveRemain.erase(it);
    OnWaveClear(wave);
}

int UnitSpawner::GetRemainEnemy(int wave) const {
    auto it = unitWaveRemain.find(wave);
    return it == unitWaveRemain.end() ? 0 : it->second;
}

Vec3 UnitSpawner::GetSpawnPosInBounds() {
    if (spawnBound.empty()) return Owner().Position();
    engine::Random& random = engine::Engine::Current().GetRandom();
    const int index = random.Range(0, static_cast<int>(spawnBound.size()));
    return GetSpawnPosInBound(index);
}

Vec3 UnitSpawner::GetSpawnPosInBound(int index) {
    if (index < 0 || index >= static_cast<int>(spawnBound.size())) return Vec3{0, 0, 0};
    engine::Random& random = engine::Engine::Current().GetRandom();
    const SpawnBound& box = spawnBound[static_cast<std::size_t>(index)];
    const float x = random.Range(box.center.x - box.extents.x, box.center.x + box.extents.x);
    const float y = random.Range(box.center.y - box.extents.y, box.center.y + box.extents.y);
    return Vec3{x, y, 0};
}

Vec3 UnitSpawner::GetSpawnPos() {
    MapBase* m = Map();
    if (!m || m->type != MAP_TYPE::MAIN) return Vec3{0, 0, 0};
    const float degrees = static_cast<float>(engine::Engine::Current().GetRandom().Range(0, 360));
    const Vec2 direction = LbVector::Rotate(Vec2{1, 0}, degrees);
    const float distance = ConfigHelper::Config().gamePlayCfg.others.spawnDistance;
    return m->Owner().Position() + Vec3{direction * distance, 0};
}

Vec3 UnitSpawner::GetBackPos(Vec3 pos) {
    MapBase* m = Map();
    const Vec3 origin = m ? m->Owner().Position() : Vec3{};
    // With the map at (0, 0), pos at (3, 4) and a spawn distance of 10, the direction is (0.6,
    // 0.8), the distance 12 and the result (7.2, 9.6).
    const Vec2 direction = (pos - origin).XY().Normalized();
    const float distance = ConfigHelper::Config().gamePlayCfg.others.spawnDistance * 1.2f;
    return origin + Vec3{direction * distance, 0};
}
