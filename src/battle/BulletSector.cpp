/*
 * Resolves a cone-shaped shot at the moment it is fired, with no flight. Fire goes straight to
 * Explode, GetListTarget narrows the opponents in range to those in the cone, and ExpodeFx turns
 * and widens the effect to match. All of them read the shot's data from bulletInfo, so the base
 * Fire has to come first.
 */
#include "battle/BulletSector.h"

#include <algorithm>
#include <cmath>

#include "battle/UnitBase.h"
#include "battle/UnitModel.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/ParticleControl.h"

using engine::Vec2;

namespace {
constexpr float kRadToDeg = 57.29578f;

Vec2 UnitOrZero(Vec2 v) {
    const float length = v.Length();
    return length > 0.00001f ? v / length : Vec2{};
}
}  // namespace

bool IsInsideCone(Vec2 centre, Vec2 directionPoint, Vec2 p, float angle, float range) {
    if ((p - centre).Length() > range) return false;
    const Vec2 u = UnitOrZero(directionPoint - centre);
    const Vec2 v = UnitOrZero(p - centre);
    // Stays 0 when the point is on the centre or the cone has no direction, which passes the test
    // below for an angle of zero or more.
    float between = 0;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN;
    // without the clamp a unit straight ahead could then fail the comparison.
    if (u.Length() * v.Length() >= 1e-15f) between = std::acos(std::clamp(Vec2::Dot(u, v), -1.f, 1.f)) * kRadToDeg;
    // The opening is split evenly about the axis: with an angle of 60, a point 30 degrees off is
    // in and one 31 degrees off is out.
    return between <= angle * 0.5f;
}

void BulletSector::Describe(engine::Fields<BulletSector>& f) {
    f.Inherit<BulletBase>();
    f.Add("isEnableCurve", &BulletSector::isEnableCurve);
}

void BulletSector::Fire(const BulletInfo& info) {
    BulletBase::Fire(info);
    Explode();
}

std::vector<UnitBase*> BulletSector::GetListTarget() {
    const Vec2 centre = Position2D();
    std::vector<UnitBase*> hit;
    for (UnitBase* unit : OpponentsInRange(centre, bulletInfo.range)) {
        // The cone is tested against the model's hit point, or the unit's own position when it has
        // no model.
        const Vec2 p = unit->Model() ? unit->Model()->GetHitPoint().Position().XY() : unit->Position();
        if (IsInsideCone(centre, bulletInfo.targetPos.XY(), p, bulletInfo.angle, bulletInfo.range)) hit.push_back(unit);
    }
    return hit;
}

void BulletSector::ExpodeFx() {
    const Vec2 toward = bulletInfo.targetPos.XY() - Position2D();
    float a = std::atan2(toward.y, toward.x) * kRadToDeg;
    // Brings atan2's range of -180 to 180 into 0 to 360: -90 becomes 270.
    if (a < 0) a += 360;
    if (engine::ParticleSystem* fx = explodeFx.Get())
        if (auto* control = fx->Owner().GetComponent<ParticleControl>()) control->SetAngle(bulletInfo.angle * 0.5f);
    Owner().SetLocalRotation(a);
    BulletBase::ExpodeFx();
}
