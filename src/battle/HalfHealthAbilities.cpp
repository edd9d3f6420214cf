/*
 * Switches an enemy's model from its first look to its second when its hit points drop below half.
 * Init puts on the first look and clears isInActive, OnUpdate watches the hit points, and Active
 * sets the flag and puts on the second look. The flag is the latch between them, so an Active that
 * left it unset would run again on every update.
 */
#include "battle/HalfHealthAbilities.h"

#include "battle/DeadFx.h"
#include "battle/UnitEnemy.h"
#include "battle/UnitSkeletonModel.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/LbVector.h"

void HalfHealthAbility::Init(UnitBase* owner) {
    BaseAbility::Init(owner);
    isInActive = false;
    // A model of another kind leaves this empty; the model steps are then skipped.
    skeletonModel = owner ? dynamic_cast<UnitSkeletonModel*>(owner->Model()) : nullptr;
}

UnitSkeletonModel* HalfHealthAbility::SkeletonModel() const { return skeletonModel.Get(); }

// Strictly below half, once per spawn; a dead enemy waiting in its pool is past changing.
void HalfHealthAbility::OnUpdate() {
    UnitBase* owner = Unit();
    if (!owner || isInActive || owner->isDead) return;
    // With maxHp 200, 100 hit points change nothing and 99 trigger the change.
    if (owner->curHp < 0.5f * owner->unitInfo.maxHp) Active();
}

void HalfHealthAbility::EmitFirstSpecial() const {
    UnitSkeletonModel* m = SkeletonModel();
    if (!m || m->specialFxs.empty()) return;
    if (engine::ParticleSystem* fx = m->specialFxs.front().Get()) fx->Emit(1);
}

void E_M1_Melee2::Init(UnitBase* owner) {
    // The base Init has to come first, because it finds the model used below.
    HalfHealthAbility::Init(owner);
    if (UnitSkeletonModel* m = SkeletonModel())
        for (MODEL_STATE s : {MODEL_STATE::ATK, MODEL_STATE::MOVE, MODEL_STATE::IDLE}) m->UpdateActiveList(s, {0});
}

void E_M1_Melee2::Active() {
    isInActive = true;
    if (UnitSkeletonModel* m = SkeletonModel())
        for (MODEL_STATE s : {MODEL_STATE::ATK, MODEL_STATE::MOVE, MODEL_STATE::IDLE}) m->UpdateActiveList(s, {1});
    EmitFirstSpecial();
}

void E_M3_Melee3::Init(UnitBase* owner) {
    HalfHealthAbility::Init(owner);
    if (UnitSkeletonModel* m = SkeletonModel()) {
        m->UpdateSkin("2P");
        m->UpdateActiveList(MODEL_STATE::ATK, {0});
    }
}

void E_M3_Melee3::Active() {
    // Set before the model check, so that an enemy without a skeleton model does not try again on
    // every update.
    isInActive = true;
    UnitSkeletonModel* m = SkeletonModel();
    if (!m) return;
    m->UpdateSkin("1P");
    m->UpdateActiveList(MODEL_STATE::ATK, {1});
    if (m->specialFxs.empty() || !m->specialFxs.front()) return;
    DeadFx* burst = m->specialFxs.front()->Owner().GetComponent<DeadFx>();
    if (!burst) return;
    // Half health is reached through a hit, so the last attacker is known.
    auto* enemy = dynamic_cast<UnitEnemy*>(Unit());
    UnitBase* attacker = enemy ? enemy->MakeDgmUnit() : nullptr;
    UnitModel* theirs = attacker ? attacker->Model() : nullptr;
    // The blow is taken to start at the attacker's fire point, or at its position if it has no
    // model. With no attacker both ends are this enemy's own hit point.
    const engine::Vec2 from = theirs ? theirs->GetFirePoint().Position().XY()
                                     : (attacker ? attacker->Position() : m->GetHitPoint().Position().XY());
    burst->Play(LbVector::GetAngleWithHorizontal(from, m->GetHitPoint().Position().XY()));
}

void E_M4_Melee2::Init(UnitBase* owner) {
    HalfHealthAbility::Init(owner);
    if (UnitSkeletonModel* m = SkeletonModel()) m->UpdateSkin("shield");
}

void E_M4_Melee2::Active() {
    isInActive = true;
    if (UnitSkeletonModel* m = SkeletonModel()) m->UpdateSkin("nonshield");
    EmitFirstSpecial();
}
