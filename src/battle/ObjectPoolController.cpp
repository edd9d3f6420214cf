/*
 * Hands out pooled scene objects in two ways: by template name from pools made on first request,
 * and by type from the pools that Init sets up. Both ways look the template up through PrefabPath
 * and move what they take under outPoolHolder. Init has to run before the first request, since it
 * gives the typed pools their templates and makes sure there is a holder. Objects taken by name
 * come back through RecallFxObject under the same name, or all together through Reset.
 */
#include "battle/ObjectPoolController.h"

#include "battle/DeadFx.h"
#include "battle/ResourceMap.h"
#include "battle/UnitTextFx.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/ResourceManager.h"

namespace {
std::string PrefabPath(const std::string& name) {
    ResourceManager* resources = ResourceManager::Instance().Get();
    if (!resources) return {};
    return resources->GetPrefab(name).value_or(std::string{});
}
}  // namespace

void ObjectPoolController::Init() {
    unitTextFxPool.InitPool(PrefabPath("UnitTextFx"), &Owner());
    deadFxPool.InitPool(PrefabPath("DeadFx"), &Owner());
    resourceMapPool.InitPool(PrefabPath("ResourceMap"), &Owner());
    resourceBonusMapPool.InitPool(PrefabPath("ResourceBonusMap"), &Owner());
    // A holder that is already set, by the template's field or an earlier Init, is kept.
    if (!outPoolHolder) {
        engine::SceneObject& holder = engine::SceneObject::Create("OutPoolHolder", &Owner());
        outPoolHolder = &holder;
    }
}

engine::SceneObject* ObjectPoolController::GetObject(const std::string& objectName) {
    auto it = simpleObjectPools.find(objectName);
    if (it == simpleObjectPools.end()) {
        const std::string path = PrefabPath(objectName);
        // A name without a template gets no pool: there is nothing to hand out.
        if (path.empty()) return nullptr;
        // The pool is set up inside the map: std::map does not move its elements, so the pool's
        // address stays good as more names are added.
        it = simpleObjectPools.emplace(objectName, GameObjectPool{}).first;
        it->second.nameForDebug = objectName;
        it->second.InitPool(path, &Owner());
    }
    engine::SceneObject* object = it->second.GetObject();
    if (object) object->SetParent(outPoolHolder.Get());
    return object;
}

template <class T>
T* ObjectPoolController::TakeFrom(ObjectPool<T>& pool) {
    // A pool without a template path gives nothing, just as an unknown name does in the lookup by
    // name.
    if (pool.objectPrefab.empty()) return nullptr;
    T* item = pool.GetObject();
    if (item) item->Owner().SetParent(outPoolHolder.Get());
    return item;
}

template <>
UnitTextFx* ObjectPoolController::GetObject<UnitTextFx>() {
    return TakeFrom(unitTextFxPool);
}
template <>
OldDeadFx* ObjectPoolController::GetObject<OldDeadFx>() {
    return TakeFrom(deadFxPool);
}
template <>
ResourceMap* ObjectPoolController::GetObject<ResourceMap>() {
    return TakeFrom(resourceMapPool);
}
template <>
ResourceBonusMap* ObjectPoolController::GetObject<ResourceBonusMap>() {
    return TakeFrom(resourceBonusMapPool);
}

void ObjectPoolController::RecallFxObject(const std::string& fxName, engine::SceneObject* go) {
    auto it = simpleObjectPools.find(fxName);
    // Without a pool of this name there is nowhere to return the object, and it is left as it is.
    if (it == simpleObjectPools.end()) {
        engine::Log::Error("Logic error");
        return;
    }
    it->second.BackToPool(go);
}

void ObjectPoolController::Reset() {
    // Only the pools made by name are recalled; the typed ones are left alone.
    for (auto& [name, pool] : simpleObjectPools) pool.RecallAll();
}

void RegisterBattlePoolComponents() {
    engine::ComponentTypes::Register<ObjectPoolController>("ObjectPoolController");
    engine::ComponentTypes::Register<UnitTextFx>("UnitTextFx");
    engine::ComponentTypes::Register<UnitTextFxHolder>("UnitTextFxHolder");
    engine::ComponentTypes::Register<ResourceMap>("ResourceMap");
    engine::ComponentTypes::Register<ResourceBonusMap>("ResourceBonusMap");
    engine::ComponentTypes::Register<DeadFx>("DeadFx");
    engine::ComponentTypes::Register<OldDeadFx>("OldDeadFx");
}
