#pragma once
// Death effects. DeadFx bursts along the angle of the killing blow (the units play it at death);
// OldDeadFx is the older pooled effect that nothing takes from its pool any more.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/ObjectPool.h"

namespace engine {
class ParticleSystem;
}

class DeadFx : public engine::Component {
public:
    static void Describe(engine::Fields<DeadFx>& f);

    void Play(float angle);

    engine::Ref<engine::ParticleSystem> particle;
    std::vector<engine::Ref<engine::ParticleSystem>> particleComponent;  // not read
};

class OldDeadFx : public engine::Component, public ObjectPoolBehavior<OldDeadFx> {
public:
    static void Describe(engine::Fields<OldDeadFx>& f);

    void SetShow(const std::string& name, bool isShow, float angle);
    void SetMaterial(const std::string& namePrf);
    void OnDestroy() override;

    void OnInstantiate(ObjectPool<OldDeadFx>* pool) override;
    void OnGetOutOfPool() override {}
    void OnBackToPool() override {}

    engine::Ref<engine::ParticleSystem> particle;
    ObjectPool<OldDeadFx>* myPool = nullptr;
    std::vector<engine::Ref<engine::ParticleSystem>> particleComponent;
    engine::RoutineHandle autoHideTask;
};
