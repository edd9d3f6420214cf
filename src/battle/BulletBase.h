#pragma once
// What every projectile shares: it is placed at the shooter's fire point, remembers where the
// target's hit point stood, hands each hit to the target's damage pipeline, plays its explosion and
// goes back to its pool a moment after it hides, so that the explosion can play out. The flying,
// cone and straight-line kinds decide whom an explosion hits.
//
// Projectiles live in the map's by-name pools (the name is the shooter's projectile name) and are
// never destroyed during a battle; a reused one keeps its last values until the next Fire.
#include <vector>

#include "battle/BattleTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/ObjectPool.h"

namespace engine {
class Body;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class UnitBase;

// One shot, filled by the shooter and handed to Fire.
struct BulletInfo {
    float damage = 0;
    float aoe = 0;                      // radius of the area hit and size of the explosion; 0: the target alone
    float range = 0;                    // reach of a cone
    float angle = 0;                    // full opening of a cone, in degrees
    std::vector<AttackEffect> effects;  // handed on with each hit
    engine::Ref<UnitBase> owner;
    engine::Ref<UnitBase> target;
    engine::Vec3 targetPos{};  // the target's hit point when fired (set by Fire)
    // Which life of the target was aimed at (set by Fire): a pooled enemy that has died and come
    // back as another zombie is not the one this shot was meant for.
    int targetLifeId = 0;
};

class BulletBase : public engine::Component, public ObjectPoolBehavior<BulletBase> {
public:
    static void Describe(engine::Fields<BulletBase>& f);

    // The pool hooks do nothing: projectiles come from by-name pools, which never call them.
    void OnInstantiate(ObjectPool<BulletBase>* /*pool*/) override {}
    void OnGetOutOfPool() override {}
    void OnBackToPool() override {}

    virtual void Fire(const BulletInfo& info);
    virtual void Explode();
    virtual void MakeDamage(UnitBase* target);
    virtual void ExpodeFx();
    virtual void SetShow(bool isShow);
    virtual std::vector<UnitBase*> GetListTarget() { return {}; }

    void OnCreate() override;

    // The units opposed to the shooter within radius of centre (the map's area query).
    std::vector<UnitBase*> OpponentsInRange(engine::Vec2 centre, float radius) const;
    // The aimed-at unit while it is still the life the shot was fired at, else nullptr.
    UnitBase* AimedTarget() const;
    // Where the projectile is now.
    engine::Vec2 Position2D() const;
    // Moves the projectile to a point in this physics step: through its body when it has one.
    void StepTo(engine::Vec2 point);

    engine::Ref<engine::Body> rb;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::ParticleSystem> explodeFx;
    float explodeTime = 1;
    BulletInfo bulletInfo;

protected:
    static float StepTime();

private:
    void Recall();
    engine::RoutineHandle recallTask_;
};

void RegisterBulletComponents();
