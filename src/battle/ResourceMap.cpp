/*
 * Shows a resource gain as a coloured label, an animation and a burst of that resource's
 * particles. OnInstantiate keeps the pool and ties the end of the "show" clip to SetHide; each
 * SetShow then switches the object on and starts its parts over, and SetHide switches it off and
 * gives it back to the pool. ResourceMap also arms a delayed hide, held in hideTask_, while
 * ResourceBonusMap relies on the clip or a direct call of SetHide.
 */
#include "battle/ResourceMap.h"

#include <algorithm>

#include "data/ConfigHelper.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "foundation/CoroutineUtil.h"

void ResourceBonusMap::Describe(engine::Fields<ResourceBonusMap>& f) {
    f.Add("textTx", &ResourceBonusMap::textTx);
    f.Add("particle", &ResourceBonusMap::particle);
}

void ResourceMap::Describe(engine::Fields<ResourceMap>& f) {
    f.Add("textTx", &ResourceMap::textTx);
    f.Add("particle", &ResourceMap::particle);
}

namespace {
// Each resource's particle is its own coin, gem or crystal.
const char* ParticleSpriteOf(RESOURCE_TYPE type) {
    switch (type) {
        case RESOURCE_TYPE::COIN:
            return "fx/coins/coin";
        case RESOURCE_TYPE::GOLD:
            return "fx/coins/gold";
        case RESOURCE_TYPE::GEM:
            return "ui/gem";
        case RESOURCE_TYPE::CRYSTAL:
            return "ui/crystal";
    }
    // Reached by a value outside the cases, which gets the coin's sprite.
    return "fx/coins/coin";
}

void ShowLabel(engine::Label* label, const std::string& text, RESOURCE_TYPE type) {
    if (!label) return;
    label->SetText(text);
    label->SetColor(ConfigHelper::GetColorCodeOfResource(type));
}
}  // namespace

void ApplyResourceParticleLook(engine::ParticleSystem& particle, RESOURCE_TYPE type) {
    particle.sprite = engine::SpriteRef(ParticleSpriteOf(type));
}

void ResourceMap::SetShow(RESOURCE_TYPE type, int64_t quantity, bool isFull) {
    Owner().SetActive(true);
    ShowLabel(textTx.Get(), "+" + std::to_string(quantity), type);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Show");
    if (engine::ParticleSystem* p = particle.Get()) {
        ApplyResourceParticleLook(*p, type);
        // A full gain allows 20 particles. Any other stays small however large the sum: a quantity
        // of 6 allows one particle, 7 and more allow two.
        if (isFull) {
            p->rate = 30;
            p->maxParticles = 20;
        } else {
            p->rate = 10;
            p->maxParticles = quantity < 7 ? 1 : 2;
        }
        p->RestartWithChildren();
    }
    // Hidden by its show animation, or after 2.5 s of game time at the latest.
    CoroutineUtil::StopRunningCoroutine(hideTask_);
    hideTask_ = {};
    if (CoroutineUtil* runner = CoroutineUtil::Instance().Get())
        hideTask_ = runner->ExecuteDelay(2.5f, [ref = engine::Ref<ResourceMap>(this)] {
            // The pop-up may be gone when the delay ends, hence the reference instead of a bare
            // this.
            if (ResourceMap* self = ref.Get()) self->SetHide();
        });
}

void ResourceMap::SetHide() {
    // Whichever way led here, the delay must not outlive this showing: left running, it would hide
    // the pop-up in the middle of its next use from the pool.
    CoroutineUtil::StopRunningCoroutine(hideTask_);
    hideTask_ = {};
    Owner().SetActive(false);
    if (myPool) myPool->BackToPool(this);
}

void ResourceMap::OnShowComplete() { SetHide(); }

void ResourceMap::OnInstantiate(ObjectPool<ResourceMap>* pool) {
    myPool = pool;
    animator = GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.Get())
        a->OnClipEnd("show", [self = engine::Ref<ResourceMap>(this)] {
            if (ResourceMap* pop = self.Get()) pop->OnShowComplete();
        });
}

void ResourceBonusMap::SetShow(RESOURCE_TYPE type, int64_t quantity, const std::string& preText) {
    Owner().SetActive(true);
    ShowLabel(textTx.Get(), preText + " +" + std::to_string(quantity), type);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Show");
    if (engine::ParticleSystem* p = particle.Get()) {
        ApplyResourceParticleLook(*p, type);
        // Limited as a 64-bit number before the cast, so a huge quantity cannot overflow int: 4
        // allows 4 particles, 500 allows 15.
        p->maxParticles = static_cast<int>(std::min<int64_t>(quantity, 15));
        p->RestartWithChildren();
    }
}

void ResourceBonusMap::SetHide() {
    Owner().SetActive(false);
    if (myPool) myPool->BackToPool(this);
}

void ResourceBonusMap::OnShowAniComplete() { SetHide(); }

void ResourceBonusMap::OnInstantiate(ObjectPool<ResourceBonusMap>* pool) {
    myPool = pool;
    animator = GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.Get())
        a->OnClipEnd("show", [self = engine::Ref<ResourceBonusMap>(this)] {
            if (ResourceBonusMap* pop = self.Get()) pop->OnShowAniComplete();
        });
}
