/*
 * Turns a unit's move order (a point, a transform, another unit or wandering) into one physics
 * step per call. A MoveUpdate takes its direction from steering::ToGoal or from its wander phases,
 * sets the model state, then steps or halts the body and updates the facing. For enemies, drones
 * and robots the model state decides between walking and halting, so it must be set before
 * StepOrHalt; bystanders use a flag instead. Distances and timers share the same scaled step, so a
 * slowed unit also notices and wanders more slowly.
 */
#include "battle/MoveBehaviors.h"

#include "battle/UnitBase.h"
#include "battle/UnitDrone.h"
#include "battle/UnitModel.h"
#include "data/ConfigHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "foundation/RandomUtil.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kDetectPause = 0.5f;  // seconds of scaled time an enemy or bystander takes to notice
constexpr float kNearlyZero = 0.00001f;

// At a fixed step of 0.02 s and a time scale of 0.5, this gives 0.01 s.
float ScaledStep(const UnitBase& unit) { return engine::Engine::Current().GetTime().fixedStep * unit.unitTimeScale; }

// The end of every steering step: walk or stand, then face the way it goes.
void StepOrHalt(UnitBase& unit, Vec2 direction, float speed, bool walks) {
    if (walks)
        steering::Step(unit, direction, speed);
    else
        steering::Halt(unit);
    unit.UpdateFaceDirection();
}
}  // namespace

namespace steering {
Vec2 DirectionTo(const UnitBase& unit, Vec2 point) {
    const Vec2 delta = point - unit.Position();
    const float length = delta.Length();
    // A unit already on the point gets a zero direction instead of a division by zero.
    return length <= kNearlyZero ? Vec2{} : delta / length;
}

Vec2 DirectionTo(const UnitBase& unit, Vec3 point) {
    const Vec3 delta = point - unit.Owner().Position();
    const float length = delta.Length();
    if (length <= kNearlyZero) return {};
    // The length includes z, so a height difference shortens the 2D result: a delta of (3, 0, 4)
    // gives (0.6, 0), and the unit moves at 60% of its speed.
    return Vec2{delta.x / length, delta.y / length};
}

// An empty result means the order has no goal to head for, as with ARROUND. A goal that is gone
// gives a zero direction instead, so callers may dereference the result without a check for POS,
// TRAN and UNIT.
std::optional<Vec2> ToGoal(const UnitBase& unit, Aim aim) {
    switch (unit.moveTargetType) {
        case MOVE_TARGET_TYPE::POS:
            return DirectionTo(unit, unit.targetPos);
        case MOVE_TARGET_TYPE::TRAN:
            if (const engine::SceneObject* t = unit.targetTrans.Get()) return DirectionTo(unit, t->Position());
            return Vec2{};
        case MOVE_TARGET_TYPE::UNIT:
            if (const UnitBase* target = unit.TargetUnit())
                return DirectionTo(unit, aim == Aim::HitPoint ? HitPointOf(*target) : target->Owner().Position());
            return Vec2{};
        default:
            return std::nullopt;
    }
}

void Step(UnitBase& unit, Vec2 direction, float speed) {
    engine::Body* body = unit.Rigid();
    if (!body) {
        engine::Log::Error("Rigidbody2D is null {}", unit.Owner().Name());
        return;
    }
    // Undoes the standing weight that Halt put on the body.
    body->SetMassScale(1);
    // Speed 2 with a scaled step of 0.02 s moves the body 0.04 units.
    body->MoveTo(body->Position() + direction * (speed * ScaledStep(unit)));
}

void Halt(UnitBase& unit) {
    if (engine::Body* body = unit.Rigid()) {
        body->SetVelocity({0, 0});
        body->SetMassScale(kStandingWeight);
    }
}

float WanderSpeed() { return ConfigHelper::Config().gamePlayCfg.enemyCommonCfg.moveArroundSpeed; }

Vec3 HitPointOf(const UnitBase& target) {
    // A target without a model is aimed at by its own position.
    if (UnitModel* m = target.Model()) return m->GetHitPoint().Position();
    return target.Owner().Position();
}
}  // namespace steering

// The timer runs through a walk and then a stand. With 1.5 s of walking and 2 s of standing,
// values between 0 and 1.5 are Walk and those between 1.5 and 3.5 are Stand. Anything else,
// including 0 and the exact boundaries, is New and draws fresh times and a direction.
WanderPhases::Phase WanderPhases::Next(UnitBase& unit) {
    Phase phase = Phase::New;
    if (moveArroundTimer > 0 && moveArroundTimer < moveArroundMoveTime) {
        phase = Phase::Walk;
    } else if (moveArroundTimer > moveArroundMoveTime && moveArroundTimer < moveArroundMoveTime + moveArroundIdleTime) {
        phase = Phase::Stand;
    } else {
        auto& random = engine::Engine::Current().GetRandom();
        moveArroundTimer = 0;
        moveArroundMoveTime = random.Range(1.f, 2.f);
        moveArroundIdleTime = random.Range(1.f, 3.f);
        const Vec2 direction{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
        // Both draws at 0 give no direction; the unit keeps its last one.
        if (direction.LengthSquared() > 0) unit.moveArroundDirection = direction.Normalized();
    }
    // This also runs on a New call and lifts the timer off 0, so the next call can be Walk. At a
    // time scale of 0 it stays at 0, and each call draws again.
    moveArroundTimer += ScaledStep(unit);
    return phase;
}

bool NoticingMoveUpdateBehavior::Noticing(UnitBase& u, bool needsPause) {
    // The timer is kept after the pause, so the unit does not pause again until the caller resets
    // it. With steps of 0.02 s the pause lasts about 25 calls.
    if (!needsPause || detectTargetTimer >= kDetectPause) return false;
    detectTargetTimer += ScaledStep(u);
    u.SetModelState(MODEL_STATE::DETECT);
    return true;
}

void SimpleMoveUpdateBehavior::MoveUpdate() {
    UnitBase* u = Unit();
    if (!u) return;
    // An order without a goal becomes a zero direction: the unit still goes to MOVE but stays in
    // place.
    const Vec2 direction = steering::ToGoal(*u, steering::Aim::Position).value_or(Vec2{});
    // The first moving step only turns to MOVE (StartMove has done so already): the step follows.
    if (u->modelState == MODEL_STATE::MOVE) steering::Step(*u, direction, u->unitInfo.moveSpeed);
    u->SetModelState(MODEL_STATE::MOVE);
    u->UpdateFaceDirection();
}

void EnemyMoveUpdateBehavior::MoveUpdate() {
    UnitBase* u = Unit();
    if (!u) return;
    Vec2 direction;
    float speed = u->unitInfo.moveSpeed;
    switch (u->moveTargetType) {
        case MOVE_TARGET_TYPE::UNIT:
            // Bosses skip the pause. For others the state is DETECT meanwhile, which makes
            // StepOrHalt hold the enemy still.
            if (Noticing(*u, !u->unitInfo.isBoss)) break;
            direction = *steering::ToGoal(*u, steering::Aim::HitPoint);
            u->SetModelState(MODEL_STATE::MOVE);
            break;
        case MOVE_TARGET_TYPE::ARROUND:
            speed = steering::WanderSpeed();
            switch (wander.Next(*u)) {
                case WanderPhases::Phase::Walk:
                    u->SetModelState(MODEL_STATE::MOVE);
                    break;
                case WanderPhases::Phase::Stand:
                    // The flag makes the draw between sleeping and idling happen once per stand;
                    // without it the enemy could flip between the two at each step.
                    if (!isStopPhase) {
                        isStopPhase = true;
                        isSleep = RandomUtil::RandomBoolByProb(0.5f);
                    }
                    u->SetModelState(isSleep ? MODEL_STATE::SLEEP : MODEL_STATE::IDLE);
                    break;
                case WanderPhases::Phase::New:
                    // The model state is left as it was, so an enemy coming from a stand halts for
                    // this one call and walks from the next.
                    isStopPhase = false;
                    break;
            }
            direction = u->moveArroundDirection;
            break;
        default:
            // Covers points and transforms. With no goal the state is kept and the direction stays
            // zero.
            if (const auto toGoal = steering::ToGoal(*u, steering::Aim::HitPoint)) {
                direction = *toGoal;
                u->SetModelState(MODEL_STATE::MOVE);
            }
            break;
    }
    // A pause follows each time the order has left UNIT in between.
    if (u->moveTargetType != MOVE_TARGET_TYPE::UNIT) detectTargetTimer = 0;
    StepOrHalt(*u, direction, speed, u->modelState == MODEL_STATE::MOVE);
}

void DroneMoveUpdateBehavior::MoveUpdate() {
    // The cast yields null for a missing unit as well as for one that is not a drone, and both end
    // the update here.
    owner = dynamic_cast<UnitDrone*>(Unit());
    UnitDrone* drone = owner.Get();
    if (!drone) return;
    Vec2 direction;
    if (const auto toGoal = steering::ToGoal(*drone, steering::Aim::HitPoint)) {
        direction = *toGoal;
        drone->SetModelState(MODEL_STATE::MOVE);
    }
    StepOrHalt(*drone, direction, drone->unitInfo.moveSpeed, drone->modelState == MODEL_STATE::MOVE);
}

void RobotMoveUpdateBehavior::MoveUpdate() {
    UnitBase* u = Unit();
    if (!u) return;
    Vec2 direction;
    float speed = u->unitInfo.moveSpeed;
    bool standing = false;
    if (u->moveTargetType == MOVE_TARGET_TYPE::ARROUND) {
        speed = steering::WanderSpeed();
        const WanderPhases::Phase phase = wander.Next(*u);
        if (phase == WanderPhases::Phase::Walk) u->SetModelState(MODEL_STATE::MOVE);
        // A stand keeps the state as it was; standing means standing even if it still says MOVE.
        standing = phase == WanderPhases::Phase::Stand;
        direction = u->moveArroundDirection;
    } else if (const auto toGoal = steering::ToGoal(*u, steering::Aim::HitPoint)) {
        direction = *toGoal;
        u->SetModelState(MODEL_STATE::MOVE);
    }
    // On a New call standing is false, so a robot whose state still says MOVE already steps in the
    // newly drawn direction.
    StepOrHalt(*u, direction, speed, u->modelState == MODEL_STATE::MOVE && !standing);
}

void NPCMoveUpdateBehavior::MoveUpdate() {
    UnitBase* u = Unit();
    if (!u) return;
    Vec2 direction;
    float speed = u->unitInfo.moveSpeed;
    // Decides between stepping and halting in place of the model state. A bystander that is
    // noticing or standing keeps it true with a zero direction, so it is stepped on the spot with
    // mass scale 1 and does not get the standing weight.
    bool steps = true;
    switch (u->moveTargetType) {
        case MOVE_TARGET_TYPE::POS:
            direction = *steering::ToGoal(*u, steering::Aim::Position);
            // Only a walk to a point uses RUN; the other moving orders use MOVE.
            u->SetModelState(MODEL_STATE::RUN);
            break;
        case MOVE_TARGET_TYPE::TRAN:
            // Turned toward the transform but not stepped: no scene gives a bystander this order.
            direction = *steering::ToGoal(*u, steering::Aim::Position);
            u->SetModelState(MODEL_STATE::MOVE);
            steps = false;
            break;
        case MOVE_TARGET_TYPE::UNIT:
            if (Noticing(*u, true)) break;
            direction = *steering::ToGoal(*u, steering::Aim::HitPoint);
            u->SetModelState(MODEL_STATE::MOVE);
            break;
        case MOVE_TARGET_TYPE::ARROUND:
            speed = steering::WanderSpeed();
            switch (wander.Next(*u)) {
                case WanderPhases::Phase::Walk:
                    isStopPhase = false;
                    direction = u->moveArroundDirection;
                    u->SetModelState(MODEL_STATE::MOVE);
                    break;
                case WanderPhases::Phase::Stand:
                    isStopPhase = true;
                    u->SetModelState(MODEL_STATE::IDLE);
                    break;
                // No direction is taken on this call, so the bystander waits one step before it
                // walks the new way.
                case WanderPhases::Phase::New:
                    isStopPhase = false;
                    break;
            }
            break;
        default:
            steps = false;
            break;
    }
    if (u->moveTargetType != MOVE_TARGET_TYPE::UNIT) detectTargetTimer = 0;
    StepOrHalt(*u, direction, speed, steps);
}
