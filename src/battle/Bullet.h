#pragma once
// The older projectile, kept for templates that still carry it: an arc flight to the target's hit
// point that either bursts over an area without effects or hits the target alone with them. The
// battle's shooters use the BulletBase kinds; nothing starts this one.
#include <vector>

#include "battle/BattleTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/ObjectPool.h"

namespace engine {
class Body;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class UnitBase;

enum class BULLET_TYPE { AOE = 0, AOE_LOCK = 1, SINGLE = 2, SINGLE_LOCK = 3 };
BOOST_DESCRIBE_ENUM(BULLET_TYPE, AOE, AOE_LOCK, SINGLE, SINGLE_LOCK)

class Bullet : public engine::Component, public ObjectPoolBehavior<Bullet> {
public:
    static void Describe(engine::Fields<Bullet>& f);

    void OnInstantiate(ObjectPool<Bullet>* pool) override { myPool = pool; }
    void OnGetOutOfPool() override { SetShow(true); }
    void OnBackToPool() override { SetShow(false); }

    void OnCreate() override;
    void OnFixedStep() override;

    void SetInfo(UnitBase* owner, float damage, float aoe, const std::vector<AttackEffect>* effects);
    void Fire(UnitBase* target);
    void AdjustAngle();
    void SetShow(bool isShow);

    float speed = 10;
    BULLET_TYPE type = BULLET_TYPE::AOE;
    bool isEnableCurve = true;
    ObjectPool<Bullet>* myPool = nullptr;  // the typed pool that made it; not a scene thing
    engine::Ref<engine::Body> rb;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::ParticleSystem> exploreFx;
    float damage = 0;
    float aoe = 0;
    std::vector<AttackEffect> effects;
    engine::Ref<UnitBase> owner;
    engine::Ref<UnitBase> target;
    engine::Vec3 targetPos{};
    engine::Vec3 velocity{};
    bool isMoving = false;
    bool debugTarget = false;
    float totalDistance = 0;
    engine::Vec3 previousPos{};
    engine::Vec3 targetDirect{};
    float totalFlytime = 0;
    float flyTimer = 0;
    float preOffsetY = 0;
    engine::Vec2 Ps{0, 0};
    engine::Vec2 Pe{1, 0};
    engine::Vec2 P1{0.5f, 0.1f};
    engine::Vec2 P2{0.5f, 0.1f};

private:
    void Arrive();
    void BackToOwnerPool();
    void StepTo(engine::Vec2 point);
};
