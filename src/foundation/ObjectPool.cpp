/*
 * Keeps idle copies of one prefab for reuse. GetObject takes the copy returned last or makes one,
 * BackToPool stores it inactive under the holder, and RecallAll brings back those still out.
 * InitPool has to come first, as it supplies the prefab and the holder.
 */
#include "foundation/ObjectPool.h"

using engine::Ref;
using engine::SceneObject;

SceneObject* pooling::MakeCopy(const std::string& objectPrefab) {
    auto* templates = engine::Engine::Current().FindService<engine::Templates>();
    if (!templates) {
        engine::Log::Error("no templates to make {} from", objectPrefab);
        return nullptr;
    }
    return templates->Instantiate(objectPrefab, nullptr);
}

void GameObjectPool::InitPool(std::string prefab, SceneObject* holder) {
    objectPrefab = std::move(prefab);
    poolHolder = holder;
    objectCount = 0;
}

SceneObject* GameObjectPool::GetObject(bool forceNew) {
    if (pool.empty() || forceNew) {
        ++objectCount;
        SceneObject* made = pooling::MakeCopy(objectPrefab);
        if (!made) return nullptr;
        pool.emplace_back(made);
        allObjects.emplace_back(made);
    }
    Ref<SceneObject> top = pool.back();
    pool.pop_back();
    SceneObject* o = top.Get();
    // The popped entry's object was destroyed while idle; it is dropped and the next one tried,
    // down to making a new copy.
    if (!o) return GetObject(forceNew);
    o->SetActive(true);
    return o;
}

void GameObjectPool::BackToPool(SceneObject* ob) {
    if (!ob || ob->IsDestroying()) return;
    const Ref<SceneObject> ref(ob);
    // An object listed twice could be handed to two users at once.
    if (std::find(pool.begin(), pool.end(), ref) != pool.end()) {
        engine::Log::Warning("Duplicate back too pool");
        return;
    }
    pool.push_back(ref);
    ob->SetActive(false);
    ob->SetParent(poolHolder.Get());
}

void GameObjectPool::RecallAll() {
    for (const Ref<SceneObject>& ref : allObjects) {
        SceneObject* o = ref.Get();
        // Idle copies are skipped here, which also avoids the duplicate warning.
        if (o && std::find(pool.begin(), pool.end(), ref) == pool.end()) BackToPool(o);
    }
}
