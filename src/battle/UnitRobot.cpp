#include "battle/UnitRobot.h"

#include <limits>

#include "battle/DeadFx.h"
#include "battle/MoveBehaviors.h"
#include "battle/Robot1SummonAbility.h"
#include "battle/UnitEnemy.h"
#include "battle/UnitModel.h"
#include "data/GameUtil.h"
#include "engine/core/SceneObject.h"
#include "foundation/ProgressBar.h"
#include "rules/GamePlayUtil.h"

void UnitRobot::Describe(engine::Fields<UnitRobot>& f) {
    f.Inherit<GadgetUnit>();
    f.Add("deadFx", &UnitRobot::deadFx);
}

void UnitRobot::Init() {
    UnitBase::Init();
    procAtkBehavior = std::make_unique<ProcEffectAtkBehavior>();
    procAtkBehavior->Init(this);
    // The drones' steering, which leaves a robot where it is.
    moveUpdateBehavior = std::make_unique<DroneMoveUpdateBehavior>(this);
    if (!deadFx) deadFx = Owner().GetComponentInChildren<DeadFx>(true);
}

void UnitRobot::ApplyInfo(const UnitInfo& info, MapBase* newMap, int /*wave*/) {
    ApplyInfo(info, newMap, true);
    if (ProgressBar* bar = HpBar()) bar->Owner().SetActive(false);
    GameUtil::PlaySound(GamePlayUtil::GetRandomEnemyAppearSound());
    SetShow(true);
}

void UnitRobot::UpdateBehavior() {
    if (isDead) return;
    const bool wasMoving = isMoving;
    CheckAttack();
    if (isAttacking) {
        isMoving = false;
        AttackUpdate();
    } else {
        CheckTarget();
    }
    CheckMove();
    if (isMoving) {
        if (!wasMoving) StartMove();
        if (moveUpdateBehavior) moveUpdateBehavior->MoveUpdate();
    }
}

void UnitRobot::CheckAttack() { isAttacking = attack_cycle::StandardReady(*this); }

void UnitRobot::AttackUpdate() { attack_cycle::StandardUpdate(*this, aniInfo, cycleTarget_, false); }

void UnitRobot::CheckTarget() {
    UnitBase* found = GetNearestTargetInView();
    targetUnit = found;
    if (found) {
        moveTargetType = MOVE_TARGET_TYPE::UNIT;
        unitInfo.viewRange = std::numeric_limits<float>::max();
    } else if (moveTargetType == MOVE_TARGET_TYPE::UNIT) {
        moveTargetType = MOVE_TARGET_TYPE::ARROUND;
    }
}

bool UnitRobot::ReachTarget(UnitBase* target) {
    return target && target->GetDistance(Position()) < unitInfo.attackRange * 0.5f;
}

void UnitRobot::CheckMove() {
    UnitBase::CheckMove();
    if (moveTargetType == MOVE_TARGET_TYPE::UNIT && !isDead && !isStunning) isMoving = !ReachTarget(TargetUnit());
}

void UnitRobot::UpdateFaceDirection() {
    UnitBase::UpdateFaceDirection();
    const float tilt = faceDirection == UNIT_FACE_DIRECTION::RIGHT ? -5.f : 5.f;
    TiltModel(isMoving ? tilt * 2 : tilt);
}

float UnitRobot::TakeDamage(UnitBase* sourceUnit, float damage, const std::vector<AttackEffect>* effects) {
    if (isDead) return 0;
    if (ProgressBar* bar = HpBar()) bar->Owner().SetActive(true);
    const float dealt = UnitBase::TakeDamage(sourceUnit, damage, effects);
    makeDgmUnit = sourceUnit;
    if (isDead) unit_feedback::PlayDeadFx(*this, deadFx.Get(), sourceUnit);
    unit_feedback::ShowDamage(*this, dealt, effects);
    return dealt;
}

void UnitRobot::Dead() {
    const bool wasDead = isDead;
    UnitBase::Dead();
    if (wasDead || !isDead) return;
    GameUtil::PlaySound(GamePlayUtil::GetRandomEnemyDeadSound());
}

void UnitRobot::OnContactEnd(const engine::Contact& contact) { unit_feedback::StopAfterContact(*this, contact); }

// The summoning takes up the new pace and the new damage at once.
void UnitRobot::OnStatsRebuilt() {
    for (const auto& ref : abilities)
        if (auto* summon = dynamic_cast<Robot1SummonAbility*>(ref.Get())) {
            summon->spawnTime = unitInfo.spawnTime;
            summon->summonUnitDmg = unitInfo.attackDamage;
        }
}
