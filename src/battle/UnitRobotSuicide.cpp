/*
 * Runs a robot whose attack is its own death: in range of its target it calls Dead, and the blast
 * comes from there, so a death through Dead for another reason explodes too. Before it goes after
 * a target it stands through a preparation time.
 */
#include "battle/UnitRobotSuicide.h"

#include "battle/AttackBehaviors.h"
#include "battle/DeadFx.h"
#include "battle/MapBase.h"
#include "battle/MoveBehaviors.h"
#include "battle/UnitModel.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

void UnitRobotSuicide::Describe(engine::Fields<UnitRobotSuicide>& f) {
    f.Inherit<UnitBase>();
    f.Add("deadFx", &UnitRobotSuicide::deadFx);
}

void UnitRobotSuicide::Init() {
    UnitBase::Init();
    moveUpdateBehavior = std::make_unique<RobotMoveUpdateBehavior>(this);
    if (!deadFx) deadFx = Owner().GetComponentInChildren<DeadFx>(true);
}

void UnitRobotSuicide::ApplyInfo(const UnitInfo& info, MapBase* newMap, bool isFirstTime) {
    UnitBase::ApplyInfo(info, newMap, isFirstTime);
    // A later call, with new figures, must not make the robot prepare again.
    if (isFirstTime) {
        isPrepared = false;
        prepareTimer = 0;
    }
}

void UnitRobotSuicide::UpdateBehavior() {
    if (isDead) return;
    CheckAttack();
    if (isAttacking) {
        AttackUpdate();
        return;
    }
    if (!isPrepared) {
        // The timer is at zero only on the first waiting step, so the idle state is set once.
        if (attack_cycle::IsAtZero(prepareTimer)) SetModelState(MODEL_STATE::IDLE);
        prepareTimer += engine::Engine::Current().GetTime().fixedStep;
        steering::Halt(*this);
        if (prepareTimer >= kPrepareTime) {
            prepareTimer = 0;
            isPrepared = true;
        }
        return;
    }
    CheckTarget();
    CheckMove();
    if (isMoving) {
        if (moveUpdateBehavior) moveUpdateBehavior->MoveUpdate();
    } else {
        steering::Halt(*this);
    }
}

void UnitRobotSuicide::CheckAttack() {
    UnitBase* target = TargetUnit();
    isAttacking = target && target->CanBeAttacked(this) && IsInRange(target);
}

void UnitRobotSuicide::AttackUpdate() { Dead(); }

void UnitRobotSuicide::Dead() {
    const bool wasDead = isDead;
    UnitBase::Dead();
    // Goes on only if this very call killed it; a second Dead, for instance while the blast is
    // dealing damage, sets off no second blast.
    if (wasDead || !isDead) return;
    if (DeadFx* fx = deadFx.Get()) fx->Play(0);
    MapBase* m = Map();
    if (!m) return;
    UnitModel* mdl = Model();
    const engine::Vec2 centre = mdl ? mdl->GetFirePoint().Position().XY() : Position();
    // Held by handle: a kill changes the map's enemy list while the blast goes round.
    std::vector<engine::Ref<UnitBase>> caught;
    for (UnitBase* u : m->GetTargetListInRange(UNIT_TEAM::ENEMY, centre, kExplodeRadius))
        if (u != this) caught.emplace_back(u);
    // Each unit takes the full attackDamage wherever it stands in the radius; a handle that has
    // gone empty is skipped.
    for (const auto& ref : caught)
        if (UnitBase* u = ref.Get()) u->TakeDamage(this, unitInfo.attackDamage, nullptr);
}
