#include "battle/UnitEnemy.h"

#include <limits>

#include "battle/DeadFx.h"
#include "battle/MoveBehaviors.h"
#include "battle/UnitModel.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "foundation/FormatUtil.h"
#include "foundation/LbVector.h"
#include "foundation/ProgressBar.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkCommon.h"

namespace unit_feedback {
void ShowDamage(UnitBase& unit, float damage, const std::vector<AttackEffect>* effects) {
    if (!DataManager::userData.settingData.IsFx) return;
    bool crit = false;
    if (effects)
        for (const AttackEffect& e : *effects) crit = crit || e.type == ATK_EFFECT::CRIT;
    const std::string number = FormatUtil::FormatNumber(damage, 3);
    unit.ShowTextFx(crit ? FormatUtil::ColorText(number, "D93D3D") : number, 1);
}

void PlayDeadFx(UnitBase& unit, DeadFx* deadFx, UnitBase* attacker) {
    if (!deadFx || !DataManager::userData.settingData.IsFx) return;
    UnitModel* mine = unit.Model();
    UnitModel* theirs = attacker ? attacker->Model() : nullptr;
    const engine::Vec2 from =
        theirs ? theirs->GetFirePoint().Position().XY() : (attacker ? attacker->Position() : unit.Position());
    const engine::Vec2 to = mine ? mine->GetHitPoint().Position().XY() : unit.Position();
    deadFx->Play(LbVector::GetAngleWithHorizontal(from, to));
}

void StopAfterContact(UnitBase& unit, const engine::Contact& contact) {
    const engine::SceneObject* other = contact.other.Get();
    if (!other) return;
    if (other->CompareTag(RkCommon::TAG_VEHICLE) || other->CompareTag(RkCommon::TAG_BUMPER) ||
        other->CompareTag(RkCommon::TAG_ENEMY))
        if (engine::Body* body = unit.Rigid()) body->SetVelocity({0, 0});
}
}  // namespace unit_feedback

void UnitEnemy::Describe(engine::Fields<UnitEnemy>& f) {
    f.Inherit<UnitBase>();
    f.Add("deadFx", &UnitEnemy::deadFx);
}

void UnitEnemy::Init() {
    UnitBase::Init();
    procAtkBehavior = std::make_unique<ProcEffectAtkBehavior>();
    procAtkBehavior->Init(this);
    moveUpdateBehavior = std::make_unique<EnemyMoveUpdateBehavior>(this);
    if (!deadFx) deadFx = Owner().GetComponentInChildren<DeadFx>(true);
}

void UnitEnemy::ApplyInfo(const UnitInfo& info, MapBase* newMap, int newWave) {
    UnitBase::ApplyInfo(info, newMap, true);
    wave = newWave;
    makeDgmUnit = {};
    if (ProgressBar* bar = HpBar()) bar->Owner().SetActive(false);
    GameUtil::PlaySound(GamePlayUtil::GetRandomEnemyAppearSound());
    SetShow(true);
}

void UnitEnemy::UpdateBehavior() {
    if (isDead) return;
    const bool wasAttacking = isAttacking;
    const bool wasMoving = isMoving;
    CheckAttack();
    if (isAttacking) {
        if (!wasAttacking) StartAttack();
        isMoving = false;
        AttackUpdate();
        // Standing to attack: a push from the crowd must not slide it away.
        steering::Halt(*this);
        return;
    }
    CheckTarget();
    isAttacking = false;
    CheckMove();
    if (isMoving) {
        if (!wasMoving) StartMove();
        if (moveUpdateBehavior) moveUpdateBehavior->MoveUpdate();
    } else {
        steering::Halt(*this);
    }
}

void UnitEnemy::CheckAttack() { isAttacking = attack_cycle::StandardReady(*this); }

void UnitEnemy::AttackUpdate() { attack_cycle::StandardUpdate(*this, aniInfo, cycleTarget_, false); }

void UnitEnemy::CheckTarget() {
    UnitBase* found = GetNearestTargetInView();
    targetUnit = found;
    if (found) {
        moveTargetType = MOVE_TARGET_TYPE::UNIT;
        // From its first sighting on, the enemy searches the whole map.
        unitInfo.viewRange = std::numeric_limits<float>::max();
    } else if (moveTargetType == MOVE_TARGET_TYPE::UNIT) {
        moveTargetType = MOVE_TARGET_TYPE::ARROUND;
    }
}

float UnitEnemy::TakeDamage(UnitBase* sourceUnit, float damage, const std::vector<AttackEffect>* effects) {
    // A corpse waiting in its pool shows nothing: no bar, no number.
    if (isDead) return 0;
    if (ProgressBar* bar = HpBar()) bar->Owner().SetActive(true);
    const float dealt = UnitBase::TakeDamage(sourceUnit, damage, effects);
    makeDgmUnit = sourceUnit;
    if (isDead) unit_feedback::PlayDeadFx(*this, deadFx.Get(), sourceUnit);
    unit_feedback::ShowDamage(*this, dealt, effects);
    return dealt;
}

void UnitEnemy::Dead() {
    const bool wasDead = isDead;
    UnitBase::Dead();
    // Once: a death handler that hits the enemy again reaches here with the death still under way.
    if (wasDead || !isDead) return;
    if (pool) pool->BackToPool(this);
    GameUtil::PlaySound(GamePlayUtil::GetRandomEnemyDeadSound());
}

void UnitEnemy::OnContactEnd(const engine::Contact& contact) { unit_feedback::StopAfterContact(*this, contact); }
