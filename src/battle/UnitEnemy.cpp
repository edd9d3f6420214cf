/*
 * Runs an enemy's step: the attack check comes first, and only an enemy that is not attacking goes
 * on to the target and movement checks.
 */
#include "battle/UnitEnemy.h"

#include "battle/MoveBehaviors.h"

void UnitEnemy::Describe(engine::Fields<UnitEnemy>& f) { f.Inherit<FighterUnit<UnitBase>>(); }

void UnitEnemy::Init() {
    FighterUnit::Init();
    moveUpdateBehavior = std::make_unique<EnemyMoveUpdateBehavior>(this);
}

void UnitEnemy::OnNewLife(int newWave) {
    wave = newWave;
    // A pooled object is used again, so the last life's attacker must not carry over.
    makeDgmUnit = {};
}

void UnitEnemy::UpdateBehavior() {
    if (isDead) return;
    const bool wasAttacking = isAttacking;
    const bool wasMoving = isMoving;
    CheckAttack();
    if (isAttacking) {
        // Only on the step the attack begins; later steps go straight to AttackUpdate.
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

void UnitEnemy::OnDeath() {
    if (pool) pool->BackToPool(this);
}
