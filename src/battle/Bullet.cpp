/*
 * Flies a projectile on a timer and delivers its damage at the end. SetInfo comes first, since it
 * puts the projectile at the fire point from which Fire measures distance, velocity and flight
 * time. OnFixedStep then moves it until the time is used up, and Arrive deals the damage and
 * returns it to the by-name pool, for area types after a delay. No collision is tested: the hit
 * depends on elapsed time alone.
 */
#include "battle/Bullet.h"

#include <algorithm>
#include <cmath>

#include "battle/BulletFly.h"
#include "battle/MapBase.h"
#include "battle/ObjectPoolController.h"
#include "battle/UnitBase.h"
#include "battle/UnitModel.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/ParticleControl.h"

using engine::Vec2;
using engine::Vec3;

void Bullet::Describe(engine::Fields<Bullet>& f) {
    f.Add("speed", &Bullet::speed);
    f.Add("type", &Bullet::type);
    f.Add("isEnableCurve", &Bullet::isEnableCurve);
    f.Add("rb", &Bullet::rb);
    f.Add("spriteRenderer", &Bullet::spriteRenderer);
    f.Add("exploreFx", &Bullet::exploreFx);
}

void Bullet::OnCreate() {
    if (!rb) rb = GetComponent<engine::Body>();
}

void Bullet::SetInfo(UnitBase* shooter, float dmg, float area, const std::vector<AttackEffect>* list) {
    owner = shooter;
    if (shooter && shooter->Model()) Owner().SetPosition(shooter->Model()->GetFirePoint().Position());
    damage = dmg;
    aoe = area;
    effects = list ? *list : std::vector<AttackEffect>{};
}

void Bullet::Fire(UnitBase* aimed) {
    target = aimed;
    SetShow(true);
    // Without a target, targetPos keeps its last value and the flight goes there.
    if (aimed) targetPos = aimed->Model() ? aimed->Model()->GetHitPoint().Position() : aimed->Owner().Position();
    isMoving = true;
    flyTimer = 0;
    const Vec3 here = Owner().Position();
    targetDirect = targetPos - here;
    totalDistance = targetDirect.XY().Length();
    const float length = std::sqrt(targetDirect.XY().LengthSquared() + targetDirect.z * targetDirect.z);
    // Scales the direction to the set speed. For an offset of (3, 4, 0) and speed 10 the length is
    // 5, the velocity (6, 8, 0) and the flight time 0.5. A zero length gives no velocity instead
    // of a division by zero.
    velocity = length > 0 ? targetDirect * (speed / length) : Vec3{};
    totalFlytime = speed > 0 ? totalDistance / speed : 0;
    preOffsetY = 0;
}

void Bullet::OnFixedStep() {
    if (!isMoving) return;
    const float dt = engine::Engine::Current().GetTime().fixedStep;
    flyTimer += dt;
    const Vec2 here = Owner().Position().XY();
    Vec2 next{here.x + velocity.x * dt, here.y + velocity.y * dt};
    if (isEnableCurve) {
        // A flight of no duration counts as finished; the clamp holds the last step, which may run
        // past the end, at 1.
        const float t = totalFlytime > 0 ? std::clamp(flyTimer / totalFlytime, 0.f, 1.f) : 1.f;
        const float lift = CubicBezier(Ps.y, P1.y, P2.y, Pe.y, t) * totalDistance * 0.5f;
        // The current position already contains the previous lift, so only the change is added:
        // going from 0.3 to 0.35 raises it by 0.05. Adding the full lift would pile it up with
        // each step.
        next.y += lift - preOffsetY;
        preOffsetY = lift;
    }
    StepTo(next);
    if (flyTimer > totalFlytime) Arrive();
}

void Bullet::Arrive() {
    isMoving = false;
    if (engine::Body* body = rb.Get()) body->SetVelocity({0, 0});
    if (type == BULLET_TYPE::AOE || type == BULLET_TYPE::AOE_LOCK) {
        // Moves to the exact spot, since the last step may have ended beside it, so that the burst
        // shows where the damage is centred.
        Owner().SetPosition(targetPos);
        effects.clear();
        SetShow(false);
        UnitBase* shooter = owner.Get();
        if (MapBase* map = shooter ? shooter->Map() : nullptr) {
            const UNIT_TEAM side = shooter->unitInfo.team == UNIT_TEAM::ALLIES ? UNIT_TEAM::ENEMY : UNIT_TEAM::ALLIES;
            for (UnitBase* unit : map->GetTargetListInRange(side, targetPos.XY(), aoe))
                unit->TakeDamage(shooter, damage, nullptr);
        }
        if (engine::ParticleSystem* fx = exploreFx.Get()) {
            if (auto* control = fx->Owner().GetComponent<ParticleControl>()) control->SetSize(aoe);
            fx->Restart();
        }
        if (CoroutineUtil* runner = CoroutineUtil::Instance().Get()) {
            // Held by handle, because the projectile may be destroyed during the one-second wait
            // that lets the burst play.
            const engine::Ref<Bullet> self(this);
            runner->ExecuteDelay(1, [self] {
                Bullet* bullet = self.Get();
                if (!bullet) return;
                if (engine::ParticleSystem* fx = bullet->exploreFx.Get()) fx->Stop();
                bullet->BackToOwnerPool();
            });
        }
        return;
    }
    if (UnitBase* aimed = target.Get()) aimed->TakeDamage(owner.Get(), damage, &effects);
    SetShow(false);
    BackToOwnerPool();
}

// The pool is found through the shooter and its projectile name, so without a shooter, map or pool
// controller nothing is recalled.
void Bullet::BackToOwnerPool() {
    UnitBase* shooter = owner.Get();
    MapBase* map = shooter ? shooter->Map() : nullptr;
    if (ObjectPoolController* pools = map ? map->PoolController() : nullptr)
        pools->RecallFxObject(shooter->unitInfo.bullet, &Owner());
}

// Nothing keeps previousPos up to date, so this turns the projectile toward wherever it last was.
void Bullet::AdjustAngle() {
    const Vec2 d = Owner().Position().XY() - previousPos.XY();
    // Converts radians to degrees: a move of (1, 1) gives 45. With no difference there is no
    // direction, and the rotation stays.
    if (d.LengthSquared() > 0) Owner().SetLocalRotation(std::atan2(d.y, d.x) * 57.29578f);
}

void Bullet::SetShow(bool isShow) {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(isShow);
}

void Bullet::StepTo(Vec2 point) {
    if (engine::Body* body = rb.Get(); body && body->IsActiveAndEnabled())
        body->MoveTo(point);
    else
        Owner().SetPosition(point);
}
