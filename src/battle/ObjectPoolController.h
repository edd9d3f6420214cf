#pragma once
// The battle map's one owner of pools. Projectiles and effects come from pools by template name,
// made on first request; floating texts, the older death effect and the two reward pop-ups from
// typed pools. Everything handed out is parked under outPoolHolder until it comes back.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/ObjectPool.h"

class UnitTextFx;
class OldDeadFx;
class ResourceMap;
class ResourceBonusMap;

class ObjectPoolController : public engine::Component {
public:
    static void Describe(engine::Fields<ObjectPoolController>& f) {
        f.Add("outPoolHolder", &ObjectPoolController::outPoolHolder);
    }

    void Init();
    engine::SceneObject* GetObject(const std::string& objectName);
    template <class T>
    T* GetObject();
    void RecallFxObject(const std::string& fxName, engine::SceneObject* go);
    void Reset();

    engine::Ref<engine::SceneObject> outPoolHolder;
    std::map<std::string, GameObjectPool> simpleObjectPools;
    ObjectPool<UnitTextFx> unitTextFxPool;
    ObjectPool<OldDeadFx> deadFxPool;
    ObjectPool<ResourceMap> resourceMapPool;
    ObjectPool<ResourceBonusMap> resourceBonusMapPool;

private:
    template <class T>
    T* TakeFrom(ObjectPool<T>& pool);
};

template <>
UnitTextFx* ObjectPoolController::GetObject<UnitTextFx>();
template <>
OldDeadFx* ObjectPoolController::GetObject<OldDeadFx>();
template <>
ResourceMap* ObjectPoolController::GetObject<ResourceMap>();
template <>
ResourceBonusMap* ObjectPoolController::GetObject<ResourceBonusMap>();

// Any other type has no typed pool.
template <class T>
T* ObjectPoolController::GetObject() {
    return nullptr;
}

void RegisterBattlePoolComponents();
