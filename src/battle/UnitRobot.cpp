/*
 * Runs the robot gadget's step: it looks for a target only while not attacking, but works out its
 * movement state either way.
 */
#include "battle/UnitRobot.h"

#include "battle/MoveBehaviors.h"
#include "battle/Robot1SummonAbility.h"

void UnitRobot::Init() {
    FighterUnit::Init();
    // The drones' steering, which leaves a robot where it is.
    moveUpdateBehavior = std::make_unique<DroneMoveUpdateBehavior>(this);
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

bool UnitRobot::ReachTarget(UnitBase* target) {
    return target && target->GetDistance(Position()) < unitInfo.attackRange * 0.5f;
}

void UnitRobot::CheckMove() {
    UnitBase::CheckMove();
    // Replaces the base class's answer while a unit is the goal: with an attack range of 6 it
    // counts as moving until the distance is below 3. Without a target ReachTarget is false, so it
    // counts as moving too.
    if (moveTargetType == MOVE_TARGET_TYPE::UNIT && !isDead && !isStunning) isMoving = !ReachTarget(TargetUnit());
}

void UnitRobot::UpdateFaceDirection() {
    UnitBase::UpdateFaceDirection();
    const float tilt = faceDirection == UNIT_FACE_DIRECTION::RIGHT ? -5.f : 5.f;
    // Facing right, the model leans -5 standing and -10 moving; otherwise 5 and 10.
    TiltModel(isMoving ? tilt * 2 : tilt);
}

// The summoning takes up the new pace and the new damage at once.
void UnitRobot::OnStatsRebuilt() {
    for (const auto& ref : abilities)
        if (auto* summon = dynamic_cast<Robot1SummonAbility*>(ref.Get())) {
            summon->spawnTime = unitInfo.spawnTime;
            summon->summonUnitDmg = unitInfo.attackDamage;
        }
}
