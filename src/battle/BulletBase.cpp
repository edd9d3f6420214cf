/*
 * Takes a projectile from firing to its return to the pool. Fire records the shot and shows the
 * projectile; Explode hides it, damages the units that GetListTarget names and plays the effect.
 * Hiding is also what schedules Recall, after explodeTime, so code that ends a flight has to go
 * through SetShow(false). The owner's handle in bulletInfo links these steps, as it leads to the
 * map, its unit lists and its pools.
 */
#include "battle/BulletBase.h"

#include "battle/Bullet.h"
#include "battle/BulletFly.h"
#include "battle/BulletSector.h"
#include "battle/BulletSniper.h"
#include "battle/MapBase.h"
#include "battle/ObjectPoolController.h"
#include "battle/UnitBase.h"
#include "battle/UnitModel.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/ParticleControl.h"

using engine::Vec2;
using engine::Vec3;

void BulletBase::Describe(engine::Fields<BulletBase>& f) {
    f.Add("rb", &BulletBase::rb);
    f.Add("spriteRenderer", &BulletBase::spriteRenderer);
    f.Add("explodeFx", &BulletBase::explodeFx);
    f.Add("explodeTime", &BulletBase::explodeTime);
}

float BulletBase::StepTime() { return engine::Engine::Current().GetTime().fixedStep; }

void BulletBase::OnCreate() {
    if (!rb) rb = GetComponent<engine::Body>();
}

void BulletBase::Fire(const BulletInfo& info) {
    bulletInfo = info;
    UnitBase* owner = bulletInfo.owner.Get();
    if (owner && owner->Model()) Owner().SetPosition(owner->Model()->GetFirePoint().Position());
    // A reused body may still carry speed from earlier use.
    if (engine::Body* body = rb.Get()) body->SetVelocity({0, 0});
    // Overwrites the shooter's values with the target's present place and life; without a target,
    // those passed in stand.
    if (UnitBase* target = bulletInfo.target.Get()) {
        bulletInfo.targetPos = target->Model() ? target->Model()->GetHitPoint().Position() : target->Owner().Position();
        bulletInfo.targetLifeId = target->lifeId;
    }
    SetShow(true);
}

void BulletBase::Explode() {
    SetShow(false);
    // The base GetListTarget is empty, so damage here depends on a derived kind overriding it.
    for (UnitBase* unit : GetListTarget()) MakeDamage(unit);
    ExpodeFx();
}

void BulletBase::MakeDamage(UnitBase* target) {
    if (!target) return;
    target->TakeDamage(bulletInfo.owner.Get(), bulletInfo.damage, &bulletInfo.effects);
}

void BulletBase::ExpodeFx() {
    engine::ParticleSystem* fx = explodeFx.Get();
    if (!fx) return;
    // Sized before the restart below, so that the new burst starts at the radius of this shot.
    if (auto* control = fx->Owner().GetComponent<ParticleControl>()) control->SetSize(bulletInfo.aoe);
    if (!fx->Owner().ActiveSelf()) fx->Owner().SetActive(true);
    for (engine::ParticleSystem* system : fx->Owner().GetComponentsInChildren<engine::ParticleSystem>(true))
        system->Restart();
}

void BulletBase::SetShow(bool isShow) {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(isShow);
    if (isShow) return;
    if (engine::Body* body = rb.Get()) body->SetVelocity({0, 0});
    // One recall per hiding: a projectile hidden twice before its recall goes back once.
    CoroutineUtil* runner = CoroutineUtil::Instance().Get();
    if (!runner || recallTask_) return;
    // The delayed call may outlive the projectile, so it captures a handle and checks it.
    const engine::Ref<BulletBase> self(this);
    recallTask_ = runner->ExecuteDelay(explodeTime, [self] {
        if (BulletBase* bullet = self.Get()) bullet->Recall();
    });
}

void BulletBase::Recall() {
    // Cleared first, so that the next hiding can schedule again; a handle still set would make
    // SetShow return early and leave the projectile out of its pool.
    recallTask_ = {};
    if (engine::ParticleSystem* fx = explodeFx.Get())
        for (engine::ParticleSystem* system : fx->Owner().GetComponentsInChildren<engine::ParticleSystem>(true))
            system->Stop();
    UnitBase* owner = bulletInfo.owner.Get();
    MapBase* map = owner ? owner->Map() : nullptr;
    ObjectPoolController* pools = map ? map->PoolController() : nullptr;
    // The name must be the one the projectile was taken under, which Shot also reads from the
    // owner's unitInfo.
    if (pools) pools->RecallFxObject(owner->unitInfo.bullet, &Owner());
}

std::vector<UnitBase*> BulletBase::OpponentsInRange(Vec2 centre, float radius) const {
    UnitBase* owner = bulletInfo.owner.Get();
    MapBase* map = owner ? owner->Map() : nullptr;
    if (!map) return {};
    // An ALLIES shooter searches ENEMY, and a shooter of another team searches ALLIES. Without an
    // owner or a map the result is already empty above.
    const UNIT_TEAM opponents = owner->unitInfo.team == UNIT_TEAM::ALLIES ? UNIT_TEAM::ENEMY : UNIT_TEAM::ALLIES;
    return map->GetTargetListInRange(opponents, centre, radius);
}

UnitBase* BulletBase::AimedTarget() const {
    UnitBase* target = bulletInfo.target.Get();
    // Fired at life 4, a unit that is now on life 5 is refused, although the handle still finds
    // the object.
    if (!target || target->lifeId != bulletInfo.targetLifeId) return nullptr;
    return target;
}

Vec2 BulletBase::Position2D() const { return Owner().Position().XY(); }

void BulletBase::StepTo(Vec2 point) {
    // An active body is moved through physics; otherwise the object is placed directly, so a
    // projectile without a body still flies.
    if (engine::Body* body = rb.Get(); body && body->IsActiveAndEnabled())
        body->MoveTo(point);
    else
        Owner().SetPosition(point);
}

// Templates find a component by the string given here, so a changed string no longer matches
// templates that use the old one.
void RegisterBulletComponents() {
    engine::ComponentTypes::Register<BulletBase>("BulletBase");
    engine::ComponentTypes::Register<BulletFly>("BulletFly");
    engine::ComponentTypes::Register<BulletSector>("BulletSector");
    engine::ComponentTypes::Register<BulletSniper>("BulletSniper");
    engine::ComponentTypes::Register<Bullet>("Bullet");
}
