/*
 * Runs a drone's physics step. While alive it either advances an attack or, when it cannot attack,
 * reloads an empty magazine and chooses whom to follow. Movement comes after both, so it can keep
 * flying while it shoots. The bullet count links the halves: attacks spend it, zero blocks
 * attacking, and a finished reload refills it.
 */
#include "battle/UnitDrone.h"

#include <limits>

#include "battle/MoveBehaviors.h"
#include "battle/ReloadIcon.h"
#include "battle/UnitModel.h"
#include "data/Common.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

void UnitDrone::Init() {
    FighterUnit::Init();
    moveUpdateBehavior = std::make_unique<DroneMoveUpdateBehavior>(this);
    if (UnitModel* m = Model()) m->SetSortingLayer(Common::SL_FRONT_GROUND);
    reloadIcon = Owner().GetComponentInChildren<ReloadIcon>(true);
}

void UnitDrone::UpdateBehavior() {
    if (isDead) return;
    CheckAttack();
    if (isAttacking) {
        AttackUpdate();
    } else {
        CheckReload();
        if (isReloading) ReloadUpdate();
        CheckTarget();
    }
    CheckMove();
    if (isMoving) {
        if (moveUpdateBehavior) moveUpdateBehavior->MoveUpdate();
    } else {
        steering::Halt(*this);
    }
}

void UnitDrone::CheckAttack() { isAttacking = attack_cycle::StandardReady(*this) && bulletRemain > 0; }

void UnitDrone::AttackUpdate() {
    if (attack_cycle::StandardUpdate(*this, aniInfo, cycleTarget_, true)) --bulletRemain;
}

void UnitDrone::CheckReload() { isReloading = bulletRemain <= 0; }

void UnitDrone::ReloadUpdate() {
    if (attack_cycle::IsAtZero(reloadTimer)) {
        SetModelState(MODEL_STATE::MOVE);
        if (ReloadIcon* icon = reloadIcon.Get()) icon->SetCoolDown(unitInfo.reloadTime);
    }
    // Uses the plain step time, so the unit's own time scale does not alter the reload.
    reloadTimer += engine::Engine::Current().GetTime().fixedStep;
    if (unitInfo.reloadTime < reloadTimer) {
        isReloading = false;
        reloadTimer = 0;
        bulletRemain = unitInfo.magazineCapacity;
    }
}

void UnitDrone::CheckTarget() {
    if (UnitBase* found = GetNearestTargetInView()) {
        MoveTo(found);
        // Once a target has been found, distance no longer limits the view range.
        unitInfo.viewRange = std::numeric_limits<float>::max();
    } else if (UnitBase* escort = followTarget.Get()) {
        MoveTo(escort);
    } else {
        targetUnit = {};
        Move();
    }
}

// With an attack range of 5 the drone must be closer than 4.2; a null target never counts as
// reached.
bool UnitDrone::ReachTarget(UnitBase* target) {
    return target && target->GetDistance(Position()) < unitInfo.attackRange - 0.8f;
}

void UnitDrone::CheckMove() {
    UnitBase::CheckMove();
    // Replaces the base result only for a unit order, which covers the escort too; a dead or
    // stunned drone keeps the base's decision.
    if (moveTargetType == MOVE_TARGET_TYPE::UNIT && !isDead && !isStunning) isMoving = !ReachTarget(TargetUnit());
}

void UnitDrone::UpdateFaceDirection() {
    UnitBase::UpdateFaceDirection();
    TiltModel(isAttacking ? 0.f : (faceDirection == UNIT_FACE_DIRECTION::RIGHT ? -5.f : 5.f));
}
