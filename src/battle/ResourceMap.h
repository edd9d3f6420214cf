#pragma once
// The coin and gold pop-ups of a battle: ResourceMap where a kill pays, ResourceBonusMap by the
// vehicle for level, kill-count and boss bonuses. Both are pooled by the battle map.
#include <cstdint>
#include <string>

#include "data/ItemTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/ObjectPool.h"

namespace engine {
class Animator;
class Label;
class ParticleSystem;
}  // namespace engine

class ResourceMap : public engine::Component, public ObjectPoolBehavior<ResourceMap> {
public:
    static void Describe(engine::Fields<ResourceMap>& f);

    void SetShow(RESOURCE_TYPE type, int64_t quantity, bool isFull);
    void SetHide();
    void OnShowComplete();

    void OnInstantiate(ObjectPool<ResourceMap>* pool) override;
    void OnGetOutOfPool() override {}
    void OnBackToPool() override {}

    engine::Ref<engine::Label> textTx;
    engine::Ref<engine::ParticleSystem> particle;
    ObjectPool<ResourceMap>* myPool = nullptr;
    engine::Ref<engine::Animator> animator;

private:
    engine::RoutineHandle hideTask_;
};

class ResourceBonusMap : public engine::Component, public ObjectPoolBehavior<ResourceBonusMap> {
public:
    static void Describe(engine::Fields<ResourceBonusMap>& f);

    void SetShow(RESOURCE_TYPE type, int64_t quantity, const std::string& preText);
    void SetHide();
    void OnShowAniComplete();

    void OnInstantiate(ObjectPool<ResourceBonusMap>* pool) override;
    void OnGetOutOfPool() override {}
    void OnBackToPool() override {}

    engine::Ref<engine::Label> textTx;
    engine::Ref<engine::ParticleSystem> particle;
    ObjectPool<ResourceBonusMap>* myPool = nullptr;
    engine::Ref<engine::Animator> animator;
};

// Sets a pop-up's particles to the look of a resource: each resource has a particle sprite named
// after it.
void ApplyResourceParticleLook(engine::ParticleSystem& particle, RESOURCE_TYPE type);
