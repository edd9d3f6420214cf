#pragma once
// The scene component that every fighting or moving thing of a battle shares: the vehicle, its
// weapons and bumpers, drones, robots, enemies and bystanders. It keeps the unit's statistics, hit
// points, side, movement order and attack timer, its status effects and abilities, and owns the
// damage pipeline (dodge, resistance, critical hit, stun, slow, damage return, death, kill
// credit). The kinds fill in their physics step through the virtual operations.
//
// Everything here runs on the main thread inside the physics step and contact callbacks.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/UnitBehaviors.h"
#include "battle/UnitInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "foundation/GameScalableTimer.h"
#include "rules/AllyAttChangeObserver.h"

namespace engine {
class Body;
class BoxCollider;
class SceneObject;
}  // namespace engine
class BaseAbility;
class MapBase;
class ProgressBar;
class UnitModel;
class UnitTextFxHolder;
struct AbilityConfig;

class UnitBase : public engine::Component {
public:
    UnitBase();
    ~UnitBase() override;

    static void Describe(engine::Fields<UnitBase>& f);

    // The engine's hooks: creation runs Init once, the physics step runs the unit's step.
    void OnCreate() override;
    void OnFixedStep() override;

    // Virtual operations, in the order the unit kinds know them.
    virtual void Init();
    virtual void ApplyInfo(const UnitInfo& info, MapBase* map, bool isFirstTime);
    virtual void FixedStep();  // status timers, then behaviour, then abilities
    virtual void UpdateUnitTimeScale(float newFactor);
    virtual void UpdateEffect();
    virtual void UpdateBehavior() {}
    virtual void CheckAttack() {}
    virtual void AttackUpdate() {}
    virtual void HPRegentUpdate() {}
    virtual void StartAttack();
    virtual bool IsInRange(UnitBase* target);
    virtual void CheckTarget();
    virtual std::vector<UnitBase*> GetTargetsInView(int count);
    virtual UnitBase* GetNearestTargetInView();
    virtual void CheckMove();
    virtual void StartMove();
    virtual void UpdateFaceDirection();
    virtual void MoveTo(engine::Vec2 point);
    virtual void MoveTo(engine::SceneObject* transform);
    virtual void MoveTo(UnitBase* unit);
    virtual void Move();
    virtual void StopMove();
    virtual void SetShow(bool isShow);
    virtual void SetModelState(MODEL_STATE state);
    virtual void SetTimeScale(float scale);
    virtual void SetAniSpeed(float speed);
    virtual void SetFlip(bool isFlip);
    virtual void SetSlowFx(bool isSlow);
    virtual void SetInvisible(bool isInvisible);
    virtual void StartCheckYOrder();
    virtual void SetInvulnerable(bool isInvulnerable);
    virtual BaseAbility* LoadAbility(const std::string& abilityName, const AbilityConfig* cfg);
    virtual void RemoveAbility(BaseAbility* ability);
    virtual float TakeDamage(UnitBase* sourceUnit, float damage, const std::vector<AttackEffect>* effects);
    virtual void KillOther(UnitBase* /*target*/) {}
    virtual void HPChange(float value);
    virtual void Dead();
    virtual bool CanBeAttacked(const UnitBase* atkUnit) const;
    virtual engine::Vec2 GetCenterPoint() const;
    virtual float GetDistance(engine::Vec2 point) const;
    virtual void BuildAtkAttribute();
    virtual std::vector<AttackEffect> BuildAtkEffect(const UnitInfo& info);

    void SetProcDmgBehavior(std::unique_ptr<IProcAtkBehavior> behavior);
    void ApplyStatusEffect(ATK_EFFECT type, float duration, std::function<void()> onApplied,
                           std::function<void()> onEnd);
    bool IsEffectActive(ATK_EFFECT type) const;
    void ShowTextFx(const std::string& text, float scale);
    void SetFx(const std::string& fxName, bool isShow);
    void UnitLog(const std::string& text) const;
    void UnitLogError(const std::string& text) const;

    // The unit's own position in the world (its object's x and y).
    engine::Vec2 Position() const;
    MapBase* Map() const;
    UnitBase* TargetUnit() const;
    engine::Body* Rigid() const;
    engine::BoxCollider* Collider() const;
    UnitModel* Model() const;
    ProgressBar* HpBar() const;

    engine::Ref<UnitModel> model;
    engine::Ref<engine::BoxCollider> col2D;
    engine::Ref<engine::Body> rigid2D;
    engine::Ref<ProgressBar> hpBar;
    engine::Ref<UnitTextFxHolder> textFxHolder;
    UnitInfo unitInfo;
    UnitState unitState;
    float curHp = 0;
    bool isDead = false;
    bool isInvisible = false;
    bool isInvulnerable = false;
    bool isAttacking = false;
    bool isHoldAttack = false;
    float attackTimer = 0;
    bool isAttacked = false;
    bool isMoving = false;
    bool isStunning = false;
    UNIT_FACE_DIRECTION faceDirection = UNIT_FACE_DIRECTION::NOT_SET;
    MODEL_STATE modelState = MODEL_STATE::NONE;
    engine::Vec2 moveArroundDirection{1, 0};
    float unitTimeScale = 1;
    MOVE_TARGET_TYPE moveTargetType = MOVE_TARGET_TYPE::NOT_SET;
    engine::Vec2 targetPos{};
    engine::Ref<engine::SceneObject> targetTrans;
    engine::Ref<UnitBase> targetUnit;
    std::vector<engine::Ref<UnitBase>> targetList;
    engine::Ref<MapBase> map;
    std::map<ATK_EFFECT, std::shared_ptr<GameScalableTimer>> statusEffects;
    std::map<std::string, engine::Ref<engine::SceneObject>> fxObjectList;
    engine::Signal<> OnStartMove;
    engine::Signal<> OnStartAttack;
    engine::Signal<UnitBase*> OnDead;
    std::unique_ptr<IProcAtkBehavior> procAtkBehavior;
    std::unique_ptr<IAttackUpdateBehavior> atkUpdateBehavior;  // never set
    std::unique_ptr<IMoveUpdateBehavior> moveUpdateBehavior;
    std::vector<engine::Ref<BaseAbility>> abilities;
    std::vector<AttackEffect> atkEffects;
    // Raised by every first application: a pooled enemy that comes back is another life, and a
    // shot aimed at the earlier one must not hit it.
    int lifeId = 0;

protected:
    // The step time of the physics step, and the same times the unit's own time scale.
    static float StepTime();
    float ScaledStepTime() const { return StepTime() * unitTimeScale; }

private:
    // The end of each running status effect, so that each start is undone by exactly one end.
    std::map<ATK_EFFECT, std::function<void()>> effectEnds_;
    bool dying_ = false;  // inside Dead, before isDead is set
};

// The base of the player's equipment units (vehicle, weapon, bumper): they follow attribute
// upgrades bought during the battle.
class UnitAlly : public UnitBase, public AllyAttChangeObserver {
public:
    static void Describe(engine::Fields<UnitAlly>& f) { f.Inherit<UnitBase>(); }

    void ApplyInfo(const UnitInfo& info, MapBase* map, bool isFirstTime) override;
    void Dead() override;
    void OnAllyAttChange(MAP_TYPE type, const std::string& codeName) override;
    void OnDestroy() override;

private:
    bool observing_ = false;
};

void RegisterUnitCoreComponents();
