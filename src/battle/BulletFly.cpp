/*
 * Moves a shot by fixed steps along a straight line and adds a vertical lift on top of it to make
 * the arc. Fire works out velocity, totalDistance and totalFlytime once; OnFixedStep then spends
 * flyTimer against that time and calls Explode when it runs out. The impact depends on the clock
 * alone, so nothing met on the way ends the flight.
 */
#include "battle/BulletFly.h"

#include <algorithm>
#include <cmath>

#include "battle/UnitBase.h"
#include "engine/core/SceneObject.h"

using engine::Vec2;
using engine::Vec3;

float CubicBezier(float p0, float p1, float p2, float p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

void BulletFly::Describe(engine::Fields<BulletFly>& f) {
    f.Inherit<BulletBase>();
    f.Add("isEnableCurve", &BulletFly::isEnableCurve);
    f.Add("speed", &BulletFly::speed);
    f.Add("Ps", &BulletFly::Ps);
    f.Add("Pe", &BulletFly::Pe);
    f.Add("P1", &BulletFly::P1);
    f.Add("P2", &BulletFly::P2);
}

void BulletFly::Fire(const BulletInfo& info) {
    BulletBase::Fire(info);
    isMoving = true;
    flyTimer = 0;
    const Vec3 here = Owner().Position();
    targetDirect = bulletInfo.targetPos - here;
    const Vec2 planar = targetDirect.XY();
    totalDistance = planar.Length();
    const float length = std::sqrt(planar.LengthSquared() + targetDirect.z * targetDirect.z);
    velocity = length > 0 ? targetDirect * (speed / length) : Vec3{};
    // At speed 10, a planar distance of 5 gives 0.5 seconds. A zero distance or speed gives 0, so
    // the shot explodes on its first step.
    totalFlytime = speed > 0 ? totalDistance / speed : 0;
    preOffsetY = 0;
    if (totalDistance > 0) Owner().SetLocalRotation(std::atan2(planar.y, planar.x) * 57.29578f);
}

void BulletFly::OnFixedStep() {
    if (!isMoving) return;
    const float dt = StepTime();
    flyTimer += dt;
    const Vec2 here = Position2D();
    Vec2 next{here.x + velocity.x * dt, here.y + velocity.y * dt};
    if (isEnableCurve) {
        const float t = totalFlytime > 0 ? std::clamp(flyTimer / totalFlytime, 0.f, 1.f) : 1.f;
        // With the default control points and a distance of 10, halfway (t = 0.5) the curve gives
        // 0.075 and the lift is 0.075 * 10 * 0.5 = 0.375 units.
        const float lift = CubicBezier(Ps.y, P1.y, P2.y, Pe.y, t) * totalDistance * 0.5f;
        // The position read above already holds the last step's lift, so only the change is added;
        // adding the whole lift would pile it up step after step.
        next.y += lift - preOffsetY;
        preOffsetY = lift;
    }
    // Nose along the path, so a shell climbs and dips with its arc.
    const Vec2 step = next - here;
    if (step.LengthSquared() > 1e-10f) Owner().SetLocalRotation(std::atan2(step.y, step.x) * 57.29578f);
    StepTo(next);
    if (flyTimer > totalFlytime) Explode();
}

void BulletFly::Explode() {
    isMoving = false;
    // The last step can end short of the point or past it, so the shot is put exactly on it before
    // the base explosion.
    Owner().SetPosition(bulletInfo.targetPos);
    BulletBase::Explode();
}

std::vector<UnitBase*> BulletFly::GetListTarget() {
    if (bulletInfo.aoe > 0) return OpponentsInRange(bulletInfo.targetPos.XY(), bulletInfo.aoe);
    if (UnitBase* target = AimedTarget()) return {target};
    return {};
}
