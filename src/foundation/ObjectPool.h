#pragma once
// Pools of scene objects made from one template, reused instead of made and destroyed again. The
// typed pool holds components that take part through ObjectPoolBehavior; the plain pool switches
// whole objects on and off. A pool never destroys what it made: objects go with the objects they
// hang under (for a battle, with the map). Returned objects are parked under a holder.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

template <class T>
class ObjectPool;

// The hooks of a pooled component.
template <class T>
class ObjectPoolBehavior {
public:
    virtual ~ObjectPoolBehavior() = default;
    virtual void OnInstantiate(ObjectPool<T>* pool) = 0;
    virtual void OnGetOutOfPool() = 0;
    virtual void OnBackToPool() = 0;
};

namespace pooling {
// A new copy of a template at the root of the active scene, or nullptr.
engine::SceneObject* MakeCopy(const std::string& objectPrefab);
}  // namespace pooling

template <class T>
class ObjectPool {
public:
    int objectCount = 0;
    std::string objectPrefab;  // template path
    engine::Ref<engine::SceneObject> poolHolder;

    void InitPool(std::string prefab, engine::SceneObject* holder) {
        objectPrefab = std::move(prefab);
        poolHolder = holder;
        objectCount = 0;
    }

    // A free object, or a new one when none is free or forceNew is set; nullptr when the template
    // gives nothing with a T.
    T* GetObject(engine::SceneObject* parent = nullptr, bool forceNew = false) {
        if (pool.empty() || forceNew) {
            ++objectCount;
            engine::SceneObject* made = pooling::MakeCopy(objectPrefab);
            T* item = made ? made->GetComponent<T>() : nullptr;
            if (!item) {
                engine::Log::Error("pool template {} has no pooled component", objectPrefab);
                if (made) made->Destroy();
                return nullptr;
            }
            item->OnInstantiate(this);
            pool.push_back(engine::Ref<T>(item));
            allObjects.push_back(engine::Ref<T>(item));
        }
        engine::Ref<T> top = pool.back();
        pool.pop_back();
        T* item = top.Get();
        if (!item) return GetObject(parent, forceNew);  // destroyed by its owner while free
        item->OnGetOutOfPool();
        if (parent) item->Owner().SetParent(parent);
        return item;
    }

    void BackToPool(T* ob) {
        if (!ob) return;
        const engine::Ref<T> ref(ob);
        if (std::find(pool.begin(), pool.end(), ref) != pool.end()) {
            engine::Log::Warning("Duplicate back too pool");
            return;
        }
        ob->OnBackToPool();
        pool.push_back(ref);
        ob->Owner().SetParent(poolHolder.Get(), true);  // what is still fading out stays where it was
    }

    void RecallAll() {
        for (const engine::Ref<T>& ref : allObjects) {
            T* item = ref.Get();
            if (item && std::find(pool.begin(), pool.end(), ref) == pool.end()) BackToPool(item);
        }
    }

    std::size_t FreeCount() const { return pool.size(); }
    const std::vector<engine::Ref<T>>& AllObjects() const { return allObjects; }

private:
    std::vector<engine::Ref<T>> pool;  // the free ones; the last returned is taken first
    std::vector<engine::Ref<T>> allObjects;
};

// The plain pool of whole objects.
class GameObjectPool {
public:
    int objectCount = 0;
    std::string nameForDebug;
    std::string objectPrefab;
    engine::Ref<engine::SceneObject> poolHolder;

    void InitPool(std::string prefab, engine::SceneObject* holder);
    engine::SceneObject* GetObject(bool forceNew = false);
    void BackToPool(engine::SceneObject* ob);
    void RecallAll();
    std::size_t FreeCount() const { return pool.size(); }

private:
    std::vector<engine::Ref<engine::SceneObject>> pool;
    std::vector<engine::Ref<engine::SceneObject>> allObjects;
};
