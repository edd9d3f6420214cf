#include "battle/MoveBehaviors.h"

#include "battle/UnitBase.h"
#include "battle/UnitDrone.h"
#include "battle/UnitModel.h"
#include "data/ConfigHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "foundation/RandomUtil.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kDetectPause = 0.5f;  // seconds of scaled time an enemy or bystander takes to notice
constexpr float kNearlyZero = 0.00001f;

float ScaledStep(const UnitBase& unit) { return engine::Engine::Current().GetTime().fixedStep * unit.unitTimeScale; }

// The goal of a TRAN order, when its transform is still there.
const engine::SceneObject* TargetTransform(const UnitBase& unit) { return unit.targetTrans.Get(); }
}  // namespace

namespace steering {
Vec2 DirectionTo(const UnitBase& unit, Vec2 point) {
    const Vec2 delta = point - unit.Position();
    const float length = delta.Length();
    return length <= kNearlyZero ? Vec2{} : delta / length;
}

Vec2 DirectionTo(const UnitBase& unit, Vec3 point) {
    const Vec3 delta = point - unit.Owner().Position();
    const float length = delta.Length();
    if (length <= kNearlyZero) return {};
    return Vec2{delta.x / length, delta.y / length};
}

void Step(UnitBase& unit, Vec2 direction, float speed) {
    engine::Body* body = unit.Rigid();
    if (!body) {
        unit.UnitLogError("Rigidbody2D is null " + unit.Owner().Name());
        return;
    }
    body->MoveTo(body->Position() + direction * (speed * ScaledStep(unit)));
}

void Halt(UnitBase& unit) {
    if (engine::Body* body = unit.Rigid()) body->SetVelocity({0, 0});
}

float WanderSpeed() { return ConfigHelper::Config().gamePlayCfg.enemyCommonCfg.moveArroundSpeed; }

Vec3 HitPointOf(const UnitBase& target) {
    if (UnitModel* m = target.Model()) return m->GetHitPoint().Position();
    return target.Owner().Position();
}
}  // namespace steering

WanderPhases::Phase WanderPhases::Update(UnitBase& unit) {
    if (moveArroundTimer > 0 && moveArroundTimer < moveArroundMoveTime) return Phase::Walk;
    if (moveArroundTimer > moveArroundMoveTime && moveArroundTimer < moveArroundMoveTime + moveArroundIdleTime)
        return Phase::Stand;
    auto& random = engine::Engine::Current().GetRandom();
    moveArroundTimer = 0;
    moveArroundMoveTime = random.Range(1.f, 2.f);
    moveArroundIdleTime = random.Range(1.f, 3.f);
    const Vec2 direction{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    // Both draws at 0 give no direction; the unit keeps its last one.
    if (direction.LengthSquared() > 0) unit.moveArroundDirection = direction.Normalized();
    return Phase::New;
}

void WanderPhases::Advance(const UnitBase& unit) { moveArroundTimer += ScaledStep(unit); }

void SimpleMoveUpdateBehavior::MoveUpdate() {
    UnitBase* u = Unit();
    if (!u) return;
    Vec2 direction;
    switch (u->moveTargetType) {
        case MOVE_TARGET_TYPE::POS:
            direction = steering::DirectionTo(*u, u->targetPos);
            break;
        case MOVE_TARGET_TYPE::UNIT:
            if (UnitBase* target = u->TargetUnit()) direction = steering::DirectionTo(*u, target->Owner().Position());
            break;
        case MOVE_TARGET_TYPE::TRAN:
            if (const auto* t = TargetTransform(*u)) direction = steering::DirectionTo(*u, t->Position());
            break;
        default:
            break;
    }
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
        case MOVE_TARGET_TYPE::POS:
            direction = steering::DirectionTo(*u, u->targetPos);
            u->SetModelState(MODEL_STATE::MOVE);
            break;
        case MOVE_TARGET_TYPE::TRAN:
            if (const auto* t = TargetTransform(*u)) direction = steering::DirectionTo(*u, t->Position());
            u->SetModelState(MODEL_STATE::MOVE);
            break;
        case MOVE_TARGET_TYPE::UNIT:
            if (detectTargetTimer < kDetectPause && !u->unitInfo.isBoss) {
                detectTargetTimer += ScaledStep(*u);
                u->SetModelState(MODEL_STATE::DETECT);
                break;
            }
            if (UnitBase* target = u->TargetUnit())
                direction = steering::DirectionTo(*u, steering::HitPointOf(*target));
            u->SetModelState(MODEL_STATE::MOVE);
            break;
        case MOVE_TARGET_TYPE::ARROUND: {
            speed = steering::WanderSpeed();
            direction = u->moveArroundDirection;
            switch (wander.Update(*u)) {
                case WanderPhases::Phase::Walk:
                    u->SetModelState(MODEL_STATE::MOVE);
                    break;
                case WanderPhases::Phase::Stand:
                    if (!isStopPhase) {
                        isStopPhase = true;
                        isSleep = RandomUtil::RandomBoolByProb(0.5f);
                    }
                    u->SetModelState(isSleep ? MODEL_STATE::SLEEP : MODEL_STATE::IDLE);
                    break;
                case WanderPhases::Phase::New:
                    isStopPhase = false;
                    direction = u->moveArroundDirection;
                    break;
            }
            wander.Advance(*u);
            break;
        }
        default:
            break;
    }
    // A pause follows each time the order has left UNIT in between.
    if (u->moveTargetType != MOVE_TARGET_TYPE::UNIT) detectTargetTimer = 0;
    if (u->modelState == MODEL_STATE::MOVE)
        steering::Step(*u, direction, speed);
    else
        steering::Halt(*u);
    u->UpdateFaceDirection();
}

void DroneMoveUpdateBehavior::MoveUpdate() {
    owner = dynamic_cast<UnitDrone*>(Unit());
    UnitDrone* drone = owner.Get();
    if (!drone) return;
    Vec2 direction;
    switch (drone->moveTargetType) {
        case MOVE_TARGET_TYPE::POS:
            direction = steering::DirectionTo(*drone, drone->targetPos);
            drone->SetModelState(MODEL_STATE::MOVE);
            break;
        case MOVE_TARGET_TYPE::UNIT:
            if (UnitBase* target = drone->TargetUnit())
                direction = steering::DirectionTo(*drone, steering::HitPointOf(*target));
            drone->SetModelState(MODEL_STATE::MOVE);
            break;
        case MOVE_TARGET_TYPE::TRAN:
            if (const auto* t = TargetTransform(*drone)) direction = steering::DirectionTo(*drone, t->Position());
            drone->SetModelState(MODEL_STATE::MOVE);
            break;
        default:
            break;
    }
    if (drone->modelState == MODEL_STATE::MOVE)
        steering::Step(*drone, direction, drone->unitInfo.moveSpeed);
    else
        steering::Halt(*drone);
    drone->UpdateFaceDirection();
}

void RobotMoveUpdateBehavior::MoveUpdate() {
    UnitBase* u = Unit();
    if (!u) return;
    Vec2 direction;
    float speed = u->unitInfo.moveSpeed;
    bool standing = false;
    switch (u->moveTargetType) {
        case MOVE_TARGET_TYPE::POS:
            direction = steering::DirectionTo(*u, u->targetPos);
            u->SetModelState(MODEL_STATE::MOVE);
            break;
        case MOVE_TARGET_TYPE::TRAN:
            if (const auto* t = TargetTransform(*u)) direction = steering::DirectionTo(*u, t->Position());
            u->SetModelState(MODEL_STATE::MOVE);
            break;
        case MOVE_TARGET_TYPE::UNIT:
            if (UnitBase* target = u->TargetUnit())
                direction = steering::DirectionTo(*u, steering::HitPointOf(*target));
            u->SetModelState(MODEL_STATE::MOVE);
            break;
        case MOVE_TARGET_TYPE::ARROUND:
            speed = steering::WanderSpeed();
            switch (wander.Update(*u)) {
                case WanderPhases::Phase::Walk:
                    u->SetModelState(MODEL_STATE::MOVE);
                    break;
                case WanderPhases::Phase::Stand:
                    // The state stays as it was; standing means standing even if it still says MOVE.
                    standing = true;
                    break;
                case WanderPhases::Phase::New:
                    break;
            }
            direction = u->moveArroundDirection;
            wander.Advance(*u);
            break;
        default:
            break;
    }
    if (u->modelState == MODEL_STATE::MOVE && !standing)
        steering::Step(*u, direction, speed);
    else
        steering::Halt(*u);
    u->UpdateFaceDirection();
}

void NPCMoveUpdateBehavior::MoveUpdate() {
    UnitBase* u = Unit();
    if (!u) return;
    Vec2 direction;
    float speed = u->unitInfo.moveSpeed;
    bool steps = false;
    switch (u->moveTargetType) {
        case MOVE_TARGET_TYPE::POS:
            direction = steering::DirectionTo(*u, u->targetPos);
            u->SetModelState(MODEL_STATE::RUN);
            steps = true;
            break;
        case MOVE_TARGET_TYPE::TRAN:
            // Turned toward the transform but not stepped: no scene gives a bystander this order.
            if (const auto* t = TargetTransform(*u)) direction = steering::DirectionTo(*u, t->Position());
            u->SetModelState(MODEL_STATE::MOVE);
            break;
        case MOVE_TARGET_TYPE::UNIT:
            steps = true;
            if (detectTargetTimer < kDetectPause) {
                detectTargetTimer += ScaledStep(*u);
                u->SetModelState(MODEL_STATE::DETECT);
                break;
            }
            if (UnitBase* target = u->TargetUnit())
                direction = steering::DirectionTo(*u, steering::HitPointOf(*target));
            u->SetModelState(MODEL_STATE::MOVE);
            break;
        case MOVE_TARGET_TYPE::ARROUND:
            steps = true;
            speed = steering::WanderSpeed();
            switch (wander.Update(*u)) {
                case WanderPhases::Phase::Walk:
                    isStopPhase = false;
                    direction = u->moveArroundDirection;
                    u->SetModelState(MODEL_STATE::MOVE);
                    break;
                case WanderPhases::Phase::Stand:
                    isStopPhase = true;
                    u->SetModelState(MODEL_STATE::IDLE);
                    break;
                case WanderPhases::Phase::New:
                    isStopPhase = false;
                    break;
            }
            wander.Advance(*u);
            break;
        default:
            break;
    }
    if (u->moveTargetType != MOVE_TARGET_TYPE::UNIT) detectTargetTimer = 0;
    if (steps)
        steering::Step(*u, direction, speed);
    else
        steering::Halt(*u);
    u->UpdateFaceDirection();
}
