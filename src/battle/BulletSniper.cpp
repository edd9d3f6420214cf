/*
 * Sweeps a line through the field and damages the opponents it crosses. Fire fixes the direction
 * and the shooter's team; each OnFixedStep moves the shot, casts a line over the stretch just
 * covered and damages what it met. lastPos links the steps: one cast starts where the previous one
 * ended, so a fast shot leaves no gaps between them.
 */
#include "battle/BulletSniper.h"

#include <algorithm>
#include <cmath>

#include "battle/UnitBase.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"

using engine::Vec2;
using engine::Vec3;

void BulletSniper::Describe(engine::Fields<BulletSniper>& f) {
    f.Inherit<BulletBase>();
    f.Add("speed", &BulletSniper::speed);
}

void BulletSniper::Fire(const BulletInfo& info) {
    BulletBase::Fire(info);
    UnitBase* owner = bulletInfo.owner.Get();
    // The team is copied now so that later steps don't need the shooter, which may be gone by
    // then. Without a shooter it is NONE, and only units of team NONE are skipped.
    ownerTeam_ = owner ? owner->unitInfo.team : UNIT_TEAM::NONE;
    isMoving = true;
    flyTimer = 0;
    lastPos = Owner().Position();
    targetDirect = bulletInfo.targetPos - lastPos;
    const Vec2 planar = targetDirect.XY();
    const float length = std::sqrt(planar.LengthSquared() + targetDirect.z * targetDirect.z);
    velocity = length > 0 ? targetDirect * (speed / length) : Vec3{};
    if (planar.LengthSquared() > 0) Owner().SetLocalRotation(std::atan2(planar.y, planar.x) * 57.29578f);
}

void BulletSniper::OnFixedStep() {
    if (!isMoving) return;
    const float dt = StepTime();
    flyTimer += dt;
    const Vec2 here = Position2D();
    const Vec2 next{here.x + velocity.x * dt, here.y + velocity.y * dt};
    StepTo(next);
    // The path covered in this step, from where the last check ended.
    if (engine::Physics* physics = engine::Physics::Find()) {
        // The list lives for one step only, so a unit still on the line in the next step is
        // damaged again.
        std::vector<UnitBase*> crossed;
        for (const engine::LineHit& hit : physics->LineCastAll(lastPos.XY(), next)) {
            engine::SceneObject* object = hit.object.Get();
            UnitBase* unit = object ? object->GetComponent<UnitBase>() : nullptr;
            if (!unit || unit->unitInfo.team == ownerTeam_) continue;
            // A unit with two colliders is still one unit crossed once in this step.
            if (std::find(crossed.begin(), crossed.end(), unit) != crossed.end()) continue;
            crossed.push_back(unit);
        }
        for (UnitBase* unit : crossed) MakeDamage(unit);
    }
    // Moves up only after the cast, which needs the old value as its start.
    lastPos = Vec3{next, lastPos.z};
    // The limit is time, not distance: at the default speed of 30 the shot covers about 30 units,
    // however near the target was.
    if (flyTimer > 1) Explode();
}

void BulletSniper::Explode() {
    isMoving = false;
    SetShow(false);
}
