#include "battle/DeadFx.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/CoroutineUtil.h"

void OldDeadFx::Describe(engine::Fields<OldDeadFx>& f) { f.Add("particleComponent", &OldDeadFx::particleComponent); }

void DeadFx::Describe(engine::Fields<DeadFx>& f) {
    f.Add("particle", &DeadFx::particle);
    f.Add("particleComponent", &DeadFx::particleComponent);
}

void DeadFx::Play(float angle) {
    Owner().SetActive(true);
    Owner().SetLocalRotation(angle);
    // The burst is several systems under one: all of them start again.
    if (engine::ParticleSystem* p = particle.Get()) p->RestartWithChildren();
}

void OldDeadFx::SetShow(const std::string& name, bool isShow, float angle) {
    if (isShow) {
        Owner().SetActive(true);
        SetMaterial(name);
        if (engine::ParticleSystem* p = particle.Get()) p->RestartWithChildren();
        Owner().SetLocalRotation(angle);
        CoroutineUtil::StopRunningCoroutine(autoHideTask);
        autoHideTask = {};
        if (CoroutineUtil* runner = CoroutineUtil::Instance().Get())
            autoHideTask = runner->ExecuteDelay(3.f, [ref = engine::Ref<OldDeadFx>(this), name] {
                if (OldDeadFx* self = ref.Get()) self->SetShow(name, false, 0);
            });
        return;
    }
    // The world is flat, so there is no edge-on turn: the effect is simply put away.
    Owner().SetLocalRotation(0);
    Owner().SetActive(false);
    if (myPool) myPool->BackToPool(this);
}

void OldDeadFx::SetMaterial(const std::string& namePrf) {
    // Each particle system takes one of the three meat pieces of that kind, in turn.
    int n = 0;
    for (const auto& ref : particleComponent)
        if (engine::ParticleSystem* p = ref.Get())
            p->sprite = engine::SpriteRef("fx/meat/Meat" + namePrf + std::to_string(n++ % 3 + 1));
}

void OldDeadFx::OnDestroy() {
    CoroutineUtil::StopRunningCoroutine(autoHideTask);
    autoHideTask = {};
}

void OldDeadFx::OnInstantiate(ObjectPool<OldDeadFx>* pool) {
    myPool = pool;
    particle = GetComponent<engine::ParticleSystem>();
}
