/*
 * Runs the life of a battle unit: its orders, targets, hit points, status effects and abilities.
 * Init finds the unit's parts, ApplyInfo starts a life or swaps in new statistics, and FixedStep
 * then drives effects, behaviour and abilities in that order. CheckTarget and the MoveTo methods
 * write the order in moveTargetType, CheckMove turns it into isMoving, and UpdateFaceDirection
 * reads both. Damage runs from TakeDamage through HPChange to Dead once hit points fall below
 * zero. UnitAlly adds a subscription that refreshes its statistics while it lives.
 */
#include "battle/UnitBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BaseAbility.h"
#include "battle/MapBase.h"
#include "battle/ObjectPoolController.h"
#include "battle/UnitModel.h"
#include "battle/UnitTextFx.h"
#include "battle/YSortingOrderCommon.h"
#include "data/Common.h"
#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "data/Localization.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "foundation/ProgressBar.h"
#include "foundation/RandomUtil.h"
#include "rules/GamePlayUtil.h"

using engine::Vec2;

IMoveUpdateBehavior::IMoveUpdateBehavior(UnitBase* owner) : unit(owner) {}
UnitBase* IMoveUpdateBehavior::Unit() const { return unit.Get(); }

UnitBase::UnitBase() = default;
UnitBase::~UnitBase() = default;

void UnitBase::Describe(engine::Fields<UnitBase>& /*f*/) {}

void UnitBase::OnCreate() { Init(); }
void UnitBase::OnFixedStep() { FixedStep(); }

float UnitBase::StepTime() { return engine::Engine::Current().GetTime().fixedStep; }

// A missing collider, body or bar is logged but does not stop the unit: the getters then give
// null, and the methods here test for that before using a part. The model is initialised last,
// when the other parts can already be reached through the unit.
void UnitBase::Init() {
    model = Owner().GetComponentInChildren<UnitModel>(true);
    hpBar = Owner().GetComponentInChildren<ProgressBar>(true);
    textFxHolder = Owner().GetComponentInChildren<UnitTextFxHolder>(true);
    col2D = GetComponent<engine::BoxCollider>();
    rigid2D = GetComponent<engine::Body>();
    moveTargetType = MOVE_TARGET_TYPE::NOT_SET;
    if (!col2D) engine::Log::Error("Unit lack of col2D: {}", Owner().Name());
    if (!rigid2D) engine::Log::Error("Unit lack of rigid2D: {}", Owner().Name());
    if (!hpBar) engine::Log::Error("Unit lack of hpBar: {}", Owner().Name());
    if (UnitModel* m = Model()) {
        m->Init(this);
        m->SetSortingLayer(Common::SL_Y_SORTING_ORDER);
    }
}

// Serves two cases. With isFirstTime a new life begins, also for a pooled object that has died
// before, and the state of the last life is wiped. Without it only the statistics change, and the
// unit keeps its share of hit points, its order and its target.
void UnitBase::ApplyInfo(const UnitInfo& info, MapBase* newMap, bool isFirstTime) {
    map = newMap;
    // A ratio over a maximum of 0 cannot be formed; such a unit simply stays at its maximum.
    const float ratio = (isFirstTime || unitInfo.maxHp == 0) ? 1.f : curHp / unitInfo.maxHp;
    // Has to follow the ratio above, which needs the old maximum.
    unitInfo = info;
    if (isFirstTime) {
        // Goes up with each new life, so two lives of one pooled object can be told apart.
        ++lifeId;
        // Handlers of the last life are dropped, so whoever wants to hear of this unit's death
        // must subscribe after this call.
        OnDead.Clear();
        // Cleared before HPChange below, which leaves the bar alone while a unit is dead or dying.
        isDead = false;
        dying_ = false;
        isAttacking = false;
        // A pooled enemy killed mid-swing has no swing under way in its next life: a stale hold
        // would let it strike the first thing it sees from wherever it stands.
        isHoldAttack = false;
        isAttacked = false;
        isMoving = false;
        isStunning = false;
        attackTimer = 0;
        targetList.clear();
        targetUnit = {};
        moveTargetType = MOVE_TARGET_TYPE::NOT_SET;
        if (UnitModel* m = Model()) m->SetInfo();
        curHp = 0;
        // What the model is told is what the unit remembers telling it: a pooled enemy that died
        // walking must be seen to walk again, not slide along standing.
        modelState = MODEL_STATE::IDLE;
        if (UnitModel* m = Model()) m->SetState(MODEL_STATE::IDLE);
        for (BaseAbility* ability : Owner().GetComponents<BaseAbility>()) {
            ability->SetConfig(ConfigHelper::GetAbilityCfg(ability->TypeName()));
            ability->Init(this);
            const engine::Ref<BaseAbility> ref(ability);
            // The object's abilities are set up again in each life but listed once; a second entry
            // would run UpdateAbility twice a step.
            if (std::find(abilities.begin(), abilities.end(), ref) == abilities.end()) abilities.push_back(ref);
        }
    }
    // The range comes first, because HPChange then writes the value into it.
    if (ProgressBar* bar = HpBar()) bar->Init(0.f, unitInfo.maxHp);
    // At 50 of 100 with a new maximum of 200 the ratio is 0.5 and the change 100 - 50 = 50, which
    // leaves 100 of 200. A new life starts from 0 with a ratio of 1, so the change is the whole
    // maximum.
    HPChange(ratio * unitInfo.maxHp - curHp);
}

void UnitBase::FixedStep() {
    // Effects go first, so a slow or stun that ends in this step is already undone when behaviour
    // and abilities run.
    UpdateEffect();
    UpdateBehavior();
    // Copied: an ability may remove itself or add another while it runs.
    const auto current = abilities;
    for (const auto& ref : current)
        if (BaseAbility* ability = ref.Get()) ability->UpdateAbility();
}

void UnitBase::UpdateUnitTimeScale(float newFactor) {
    // Factors multiply, so effects may overlap and end in any order: a slow of 0.5 and a stun of
    // 0.01 give 0.005, the slow's end (times 2) leaves 0.01 and the stun's end (times 100) gives
    // 1. A factor of 0 could not be undone this way.
    unitTimeScale *= newFactor;
    // A slow or stun that comes off multiplies by the inverse of what it put on; rounding must not
    // leave the unit a hair slower for good.
    if (std::fabs(unitTimeScale - 1.f) < 1e-4f) unitTimeScale = 1.f;
    if (UnitModel* m = Model()) m->SetTimeScale(unitTimeScale);
}

void UnitBase::UpdateEffect() {
    for (auto& [type, timer] : statusEffects) timer->Update();
}

void UnitBase::StartAttack() {
    OnStartAttack();
    attackTimer = 0;
    // Takes away the speed left from walking, so the unit does not glide through its attack.
    if (engine::Body* body = Rigid()) body->SetVelocity({0, 0});
}

bool UnitBase::IsInRange(UnitBase* target) {
    if (!target) return false;
    // Measured from this unit's position to the target's box by GetDistance; a target exactly at
    // attackRange is still out of range.
    return target->GetDistance(Position()) < unitInfo.attackRange;
}

// A target in view overrides any other order, a walk to a point or transform included. With none
// in view only an order to follow a unit turns into wandering; the other orders stay, while
// targetUnit becomes null either way.
void UnitBase::CheckTarget() {
    UnitBase* found = GetNearestTargetInView();
    targetUnit = found;
    if (found)
        moveTargetType = MOVE_TARGET_TYPE::UNIT;
    else if (moveTargetType == MOVE_TARGET_TYPE::UNIT)
        moveTargetType = MOVE_TARGET_TYPE::ARROUND;
}

// Takes the first count units of the map's list in the list's own order, passing over references
// that have gone. Neither distance nor CanBeAttacked is looked at, unlike in
// GetNearestTargetInView.
std::vector<UnitBase*> UnitBase::GetTargetsInView(int count) {
    std::vector<UnitBase*> result;
    MapBase* m = Map();
    if (!m) return result;
    for (const auto& ref : m->GetTargetList(this)) {
        if (static_cast<int>(result.size()) >= count) break;
        if (UnitBase* u = ref.Get()) result.push_back(u);
    }
    return result;
}

UnitBase* UnitBase::GetNearestTargetInView() {
    MapBase* m = Map();
    if (!m) return nullptr;
    UnitBase* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    const Vec2 here = Position();
    for (const auto& ref : m->GetTargetList(this)) {
        UnitBase* u = ref.Get();
        if (!u || !u->CanBeAttacked(this)) continue;
        const float d = u->GetDistance(here);
        // The edge of viewRange still counts as in view. Of two units equally near, the earlier
        // one in the map's list wins.
        if (d <= unitInfo.viewRange && d < bestDistance) {
            best = u;
            bestDistance = d;
        }
    }
    return best;
}

void UnitBase::CheckMove() {
    // Standing is the default, so a dead or stunned unit, one without an order and one whose
    // transform has gone all stay put.
    isMoving = false;
    if (isDead || isStunning) return;
    switch (moveTargetType) {
        case MOVE_TARGET_TYPE::POS:
            // Within 0.1 counts as arrived: a step rarely lands exactly on the point, and the unit
            // would otherwise keep stepping back and forth over it.
            isMoving = Vec2::Distance(Position(), targetPos) > 0.1f;
            break;
        case MOVE_TARGET_TYPE::TRAN:
            if (engine::SceneObject* t = targetTrans.Get())
                isMoving = Vec2::Distance(Position(), t->Position().XY()) > 0.1f;
            break;
        case MOVE_TARGET_TYPE::UNIT:
            // IsInRange is false for null, so a unit whose target has gone still counts as moving
            // until its order changes.
            isMoving = !IsInRange(TargetUnit());
            break;
        case MOVE_TARGET_TYPE::ARROUND:
            isMoving = true;
            break;
        default:
            break;
    }
}

void UnitBase::StartMove() {
    OnStartMove();
    SetModelState(MODEL_STATE::MOVE);
}

// Looks toward the goal while walking to one or while attacking on the spot, and along the wander
// direction when wandering. A unit that stands idle, or whose goal has gone, keeps the side it
// faced last.
void UnitBase::UpdateFaceDirection() {
    const bool towardsGoal =
        isMoving && (moveTargetType == MOVE_TARGET_TYPE::POS || moveTargetType == MOVE_TARGET_TYPE::TRAN ||
                     moveTargetType == MOVE_TARGET_TYPE::UNIT);
    if (towardsGoal || (!isMoving && isAttacking)) {
        std::optional<std::pair<float, float>> xs;  // own x, goal x
        if (moveTargetType == MOVE_TARGET_TYPE::POS) {
            xs = std::pair{Position().x, targetPos.x};
        } else if (moveTargetType == MOVE_TARGET_TYPE::TRAN) {
            if (engine::SceneObject* t = targetTrans.Get()) xs = std::pair{Position().x, t->Position().x};
        } else if (UnitBase* target = TargetUnit()) {
            // Between units the box centres are compared, so a box set off from its object's
            // position does not turn the unit the wrong way.
            xs = std::pair{GetCenterPoint().x, target->GetCenterPoint().x};
        }
        // With both at the same x the unit faces right.
        if (xs) faceDirection = xs->first > xs->second ? UNIT_FACE_DIRECTION::LEFT : UNIT_FACE_DIRECTION::RIGHT;
    } else if (isMoving && moveTargetType == MOVE_TARGET_TYPE::ARROUND) {
        faceDirection = moveArroundDirection.x < 0 ? UNIT_FACE_DIRECTION::LEFT : UNIT_FACE_DIRECTION::RIGHT;
    }
    SetFlip(faceDirection == UNIT_FACE_DIRECTION::LEFT);
}

void UnitBase::MoveTo(Vec2 point) {
    moveTargetType = MOVE_TARGET_TYPE::POS;
    targetPos = point;
}

void UnitBase::MoveTo(engine::SceneObject* transform) {
    moveTargetType = MOVE_TARGET_TYPE::TRAN;
    targetTrans = transform;
}

// The target lasts only until the next CheckTarget, which puts the nearest one in its place.
void UnitBase::MoveTo(UnitBase* unit) {
    moveTargetType = MOVE_TARGET_TYPE::UNIT;
    targetUnit = unit;
}

void UnitBase::Move() { moveTargetType = MOVE_TARGET_TYPE::ARROUND; }

// Ends the order only: the target unit is kept, and the body's velocity is not touched here.
void UnitBase::StopMove() {
    isMoving = false;
    moveTargetType = MOVE_TARGET_TYPE::NOT_SET;
}

// Works on the model, the bar's canvas and the collider, and does not switch off the unit's own
// object. Dead hides a unit this way, and UnitAlly::ApplyInfo brings it back.
void UnitBase::SetShow(bool isShow) {
    UnitModel* m = Model();
    if (m) m->SetShow(isShow);
    if (ProgressBar* bar = HpBar())
        if (auto* canvas = bar->Owner().GetComponentInParent<engine::Canvas>()) canvas->SetEnabled(isShow);
    if (engine::BoxCollider* collider = Collider()) collider->SetEnabled(isShow);
    if (m) {
        if (isShow)
            m->StartCheckYOrder();
        else
            m->EndCheckYOrder();
    }
}

void UnitBase::SetModelState(MODEL_STATE state) {
    // Only changes reach the model. Code that sets the model's state directly must set modelState
    // as well, as ApplyInfo does, or the next change may be taken for a repeat and dropped.
    if (state == modelState) return;
    modelState = state;
    if (UnitModel* m = Model()) m->SetState(state);
}

void UnitBase::SetTimeScale(float scale) {
    // Reaches the model alone: unitTimeScale keeps its value, and the next UpdateUnitTimeScale
    // overwrites what is set here.
    if (UnitModel* m = Model()) m->SetTimeScale(scale);
}
void UnitBase::SetAniSpeed(float speed) {
    if (UnitModel* m = Model()) m->SetAniSpeed(speed);
}
void UnitBase::SetFlip(bool isFlip) {
    if (UnitModel* m = Model()) m->SetFlip(isFlip);
}
void UnitBase::SetSlowFx(bool isSlow) {
    if (UnitModel* m = Model()) m->SetSlowFx(isSlow);
}
void UnitBase::SetInvisible(bool invisible) {
    isInvisible = invisible;
    if (UnitModel* m = Model()) m->SetInvisilbe(invisible);
}
void UnitBase::StartCheckYOrder() {
    if (UnitModel* m = Model()) m->StartCheckYOrder();
}

void UnitBase::SetInvulnerable(bool invulnerable) {
    isInvulnerable = invulnerable;
    // The bar goes with the flag: a unit that CanBeAttacked rules out shows no hit points.
    if (ProgressBar* bar = HpBar()) bar->Owner().SetActive(!invulnerable);
}

// Adds an ability component to a living unit and starts it. Without cfg the configuration is
// looked up by name; its script names the class to add, so several configured abilities can share
// one class. Returns nullptr, with a log entry unless the name was empty, when any of this fails.
BaseAbility* UnitBase::LoadAbility(const std::string& abilityName, const AbilityConfig* cfg) {
    if (abilityName.empty()) return nullptr;
    if (!cfg) cfg = ConfigHelper::GetAbilityCfg(abilityName);
    if (!cfg) {
        engine::Log::Error("Can not find ability config: {}", abilityName);
        return nullptr;
    }
    const std::string className = cfg->script.empty() ? abilityName : cfg->script;
    // Asked before adding, so an unknown class leaves the unit unchanged.
    if (!engine::ComponentTypes::Find(className)) {
        engine::Log::Error("Can not find ability's script: {}", className);
        return nullptr;
    }
    engine::Component* added = engine::ComponentTypes::Add(Owner(), className);
    auto* ability = dynamic_cast<BaseAbility*>(added);
    if (!ability) {
        engine::Log::Error("Ability script's type not match: {}", className);
        // Not an ability: it has no business on a unit.
        if (added) added->Destroy();
        return nullptr;
    }
    ability->SetConfig(cfg);
    ability->Init(this);
    const engine::Ref<BaseAbility> ref(ability);
    if (std::find(abilities.begin(), abilities.end(), ref) == abilities.end()) abilities.push_back(ref);
    return ability;
}

// Takes the ability off the list but leaves its component on the object, so a new life through
// ApplyInfo lists it again if it is still there. A call during FixedStep does not disturb the loop
// there, which runs over a copy.
void UnitBase::RemoveAbility(BaseAbility* ability) {
    const engine::Ref<BaseAbility> ref(ability);
    abilities.erase(std::remove(abilities.begin(), abilities.end(), ref), abilities.end());
}

// Returns the damage dealt after resistance and critical hit, or 0 for a dodge or a unit already
// dead or dying. For example 100 at a resistance of 0.25 becomes 75, and a critical factor of 2
// makes it 150. Effects without a case of their own in the switch change nothing here.
float UnitBase::TakeDamage(UnitBase* sourceUnit, float damage, const std::vector<AttackEffect>* effects) {
    if (isDead || dying_) return 0;
    // Rolled before anything else, so a dodged hit brings no effects and no returned damage. The
    // miss text appears over the attacker.
    if (RandomUtil::RandomBoolByProb(unitInfo.dodgeChange)) {
        if (sourceUnit) sourceUnit->ShowTextFx(Localization::GetString("TEXT_FX_MISS"), 1);
        return 0;
    }
    if (unitInfo.damageResist > 0) damage *= 1 - unitInfo.damageResist;
    if (effects) {
        for (const AttackEffect& effect : *effects) {
            switch (effect.type) {
                case ATK_EFFECT::STUNT:
                    // A stun's mainValue is its duration. The factors 0.01 and 100 multiply to 1,
                    // so the end restores the speed the start took.
                    ApplyStatusEffect(
                        ATK_EFFECT::STUNT, effect.mainValue,
                        [this] {
                            SetFx("Fx_Stun", true);
                            UpdateUnitTimeScale(0.01f);
                        },
                        [this] {
                            SetFx("Fx_Stun", false);
                            UpdateUnitTimeScale(100.f);
                        });
                    break;
                case ATK_EFFECT::SLOW: {
                    // A full slow would leave a factor of 0, which no end could undo: it stops the
                    // unit almost, as a stun does.
                    const float factor = std::max(1.f - effect.mainValue, 0.01f);
                    // A slow's mainValue is the share of speed taken and subValue the duration:
                    // 0.2 gives a factor of 0.8 and an end factor of 1.25. The factor is captured
                    // by value, because the end runs long after this effect list has gone.
                    ApplyStatusEffect(
                        ATK_EFFECT::SLOW, effect.subValue, [this, factor] { UpdateUnitTimeScale(factor); },
                        [this, factor] { UpdateUnitTimeScale(1.f / factor); });
                    break;
                }
                case ATK_EFFECT::CRIT:
                    damage *= effect.mainValue;
                    ShowTextFx(Localization::GetString("TEXT_FX_CRIT"), unitInfo.team == UNIT_TEAM::ALLIES ? 2.f : 1.f);
                    break;
                default:
                    break;
            }
        }
    }
    // The share is taken from the damage after resistance and critical hit, and goes back without
    // effects. It comes before HPChange, so even a blow that kills this unit is paid back.
    if (unitInfo.damageReturn > 0 && sourceUnit) sourceUnit->TakeDamage(this, damage * unitInfo.damageReturn, nullptr);
    HPChange(-damage);
    if (isDead && sourceUnit) sourceUnit->KillOther(this);
    return damage;
}

// The one path for harm (negative value) and healing (positive).
void UnitBase::HPChange(float value) {
    curHp += value;
    // Only the living die: a wreck whose weapons' last shots still heal it by a share of its
    // negative hit points must not crash a second time.
    if (curHp < 0 && !isDead && !dying_) Dead();
    // Healing stops at the maximum: 90 plus 30 of 100 leaves 100. Written as a negated comparison,
    // it also turns a NaN into the maximum.
    if (!(curHp < unitInfo.maxHp)) curHp = unitInfo.maxHp;
    // From death on, the bar and the model's hurt reaction are left alone.
    if (isDead || dying_) return;
    // The bar gets whole points rounded down, so 12.7 shows as 12.
    if (ProgressBar* bar = HpBar()) bar->UpdateValue(std::floor(curHp), false);
    if (value < 0)
        if (UnitModel* m = Model()) m->TakeDamage();
}

void UnitBase::Dead() {
    // Once: a death handler that damages the unit again must not kill it a second time.
    if (isDead || dying_) return;
    dying_ = true;
    // Handlers run while isDead is still false and the unit still has its order and its looks;
    // dying_ alone marks the state and blocks further damage. Code that needs isDead to be true
    // has to run after this call.
    OnDead(this);
    isDead = true;
    dying_ = false;
    StopMove();
    SetShow(false);
}

bool UnitBase::CanBeAttacked(const UnitBase* atkUnit) const {
    // Units of one team never target each other. A null attacker skips the team test and asks only
    // about the unit's own state.
    if (atkUnit && atkUnit->unitInfo.team == unitInfo.team) return false;
    return !(isDead || isInvulnerable || isInvisible);
}

Vec2 UnitBase::GetCenterPoint() const {
    if (engine::BoxCollider* collider = Collider()) return collider->Center();
    return Position();
}

// Distance to the nearest point of the box, so a large unit is reached at its side: with its
// centre 3 away and a half width of 1 facing the point, the result is 2. Without a collider the
// position stands in.
float UnitBase::GetDistance(Vec2 point) const {
    if (engine::BoxCollider* collider = Collider()) return Vec2::Distance(point, collider->ClosestPoint(point));
    return Vec2::Distance(point, Position());
}

void UnitBase::BuildAtkAttribute() {
    if (unitInfo.doubleShotChance > 0) unitState.isDoubleShot = RandomUtil::RandomBoolByProb(unitInfo.doubleShotChance);
    if (unitInfo.multiShotChance > 0) unitState.isMultiShot = RandomUtil::RandomBoolByProb(unitInfo.multiShotChance);
}

// Rolls each chance on its own, so one attack can carry several effects or none. What goes into
// mainValue and subValue has to match how TakeDamage reads them.
std::vector<AttackEffect> UnitBase::BuildAtkEffect(const UnitInfo& info) {
    std::vector<AttackEffect> list;
    auto roll = [](float chance) { return chance > 0 && RandomUtil::RandomBoolByProb(chance); };
    if (roll(info.criticalChance)) {
        // Filled in before the next emplace_back, since a growing vector may move its elements and
        // leave this reference dangling.
        AttackEffect& e = list.emplace_back(ATK_EFFECT::CRIT);
        e.mainValue = info.criticalDamage;
    }
    if (roll(info.stunChance)) {
        AttackEffect& e = list.emplace_back(ATK_EFFECT::STUNT);
        e.mainValue = info.stunTime;
    }
    if (roll(info.slowChance)) {
        AttackEffect& e = list.emplace_back(ATK_EFFECT::SLOW);
        e.mainValue = info.slowPer;
        e.subValue = info.slowTime;
    }
    if (roll(info.knockChance)) list.emplace_back(ATK_EFFECT::KNOCK_BACK);
    if (roll(info.deadHitChance)) list.emplace_back(ATK_EFFECT::DEAD_HIT);
    return list;
}

void UnitBase::SetProcDmgBehavior(std::unique_ptr<IProcAtkBehavior> behavior) { procAtkBehavior = std::move(behavior); }

// Keeps one timer per effect type. A repeat while the effect runs only arms the timer with the new
// duration; its own onApplied and onEnd are dropped. So a slow of 0.8 landing on a running slow of
// 0.5 keeps the factor 0.5, and the end undoes exactly that.
void UnitBase::ApplyStatusEffect(ATK_EFFECT type, float duration, std::function<void()> onApplied,
                                 std::function<void()> onEnd) {
    auto& timer = statusEffects[type];
    if (!timer) timer = std::make_shared<GameScalableTimer>();
    auto& end = effectEnds_[type];
    // Has to be read before Apply arms the timer below, or a fresh effect could look like a
    // repeat.
    if (!timer->isInTime) {
        if (onApplied) onApplied();
        end = std::move(onEnd);
    }
    // The end that undoes this start, kept across re-arming so each start has exactly one end.
    timer->Apply(duration, [this, type] {
        auto it = effectEnds_.find(type);
        if (it == effectEnds_.end()) return;
        auto action = std::move(it->second);
        // The slot is emptied before the action runs, so an end that starts the same effect again
        // does not have its new entry wiped.
        it->second = nullptr;
        if (action) action();
    });
}

bool UnitBase::IsEffectActive(ATK_EFFECT type) const {
    auto it = statusEffects.find(type);
    return it != statusEffects.end() && it->second && it->second->isInTime;
}

void UnitBase::ShowTextFx(const std::string& text, float scale) {
    if (!DataManager::userData.settingData.IsFx) return;
    MapBase* m = Map();
    ObjectPoolController* pools = m ? m->PoolController() : nullptr;
    UnitTextFxHolder* holder = textFxHolder.Get();
    // All that can be missing is checked before the pool is asked, so no text is taken out that
    // could not be shown.
    if (!pools || !holder) return;
    UnitTextFx* fx = pools->GetObject<UnitTextFx>();
    if (!fx) return;
    fx->SetScale(scale);
    fx->SetText(text);
    holder->ShowFx(fx);
}

// Hangs at most one effect of each name on the unit. Showing it again does nothing while the first
// still exists; hiding returns it to the pool it was taken from, which is found by the same name.
void UnitBase::SetFx(const std::string& fxName, bool isShow) {
    MapBase* m = Map();
    ObjectPoolController* pools = m ? m->PoolController() : nullptr;
    auto it = fxObjectList.find(fxName);
    engine::SceneObject* hung = it == fxObjectList.end() ? nullptr : it->second.Get();
    if (isShow) {
        if (hung || !pools) return;
        engine::SceneObject* fx = pools->GetObject(fxName);
        if (!fx) return;
        fxObjectList[fxName] = fx;
        UnitModel* mdl = Model();
        // Hung at the model's foot holder if there is one, otherwise on the unit itself; either
        // way it leaves the pools' holder and moves with the unit.
        engine::SceneObject* holder = mdl && mdl->bottomFxHolder ? mdl->bottomFxHolder.Get() : &Owner();
        fx->SetParent(holder);
        fx->SetLocalPosition(engine::Vec3{0, 0, 0});
        // Pooled objects carry over what their last user set, so place and scale are set anew.
        fx->SetLocalScale({1, 1});
    } else {
        if (it == fxObjectList.end()) return;
        if (hung && pools) pools->RecallFxObject(fxName, hung);
        // The entry goes even when its object has already gone, so the next showing starts fresh.
        fxObjectList.erase(it);
    }
}

void UnitBase::UnitLog(const std::string& text) const { engine::Log::Info("{}|{}", Owner().Name(), text); }
void UnitBase::UnitLogError(const std::string& text) const { engine::Log::Error("{}|{}", Owner().Name(), text); }

Vec2 UnitBase::Position() const { return Owner().Position().XY(); }
MapBase* UnitBase::Map() const { return map.Get(); }
UnitBase* UnitBase::TargetUnit() const { return targetUnit.Get(); }
engine::Body* UnitBase::Rigid() const { return rigid2D.Get(); }
engine::BoxCollider* UnitBase::Collider() const { return col2D.Get(); }
UnitModel* UnitBase::Model() const { return model.Get(); }
ProgressBar* UnitBase::HpBar() const { return hpBar.Get(); }

// --- UnitAlly ---

void UnitAlly::ApplyInfo(const UnitInfo& info, MapBase* newMap, bool isFirstTime) {
    UnitBase::ApplyInfo(info, newMap, isFirstTime);
    SetShow(true);
    // observing_ pairs each subscription with one removal; an ally given a second first-time
    // ApplyInfo is not subscribed twice.
    if (isFirstTime && !observing_) {
        GamePlayUtil::AddAlliesAttChangeObserver(this);
        observing_ = true;
    }
}

void UnitAlly::Dead() {
    // Read before the base call, which returns without a sign when the unit is already dead.
    const bool wasDead = isDead;
    UnitBase::Dead();
    if (!wasDead && observing_) {
        GamePlayUtil::RemoveAlliesAttChangeObserver(this);
        observing_ = false;
    }
}

// The map type is not looked at: the code names the unit in every kind of map.
void UnitAlly::OnAllyAttChange(MAP_TYPE /*type*/, const std::string& codeName) {
    // Every subscribed ally may hear of the change; only those of this code name rebuild their
    // statistics.
    if (codeName != unitInfo.codeName) return;
    UnitInfo info;
    if (ConfigHelper::IsVehicle(codeName)) {
        info = GamePlayUtil::BuildVehicleInfo(codeName);
    } else {
        switch (ConfigHelper::GetEquipmentType(codeName)) {
            case EQUIP_TYPE::BUMPER:
                info = GamePlayUtil::BuildBumperInfo(codeName);
                break;
            case EQUIP_TYPE::WEAPON:
                info = GamePlayUtil::BuildWeaponInfo(codeName);
                break;
            default:
                // Other equipment has no builder here, and going on would apply an empty UnitInfo.
                return;
        }
    }
    // Passing false keeps the share of hit points and the current order through the upgrade.
    ApplyInfo(info, Map(), false);
}

void UnitAlly::OnDestroy() {
    // A unit destroyed while alive has not been through Dead, so its subscription ends here.
    if (observing_) GamePlayUtil::RemoveAlliesAttChangeObserver(this);
    observing_ = false;
}

// Makes the types known by name, the way LoadAbility finds ability classes; it has to run before
// anything asks for these names.
void RegisterUnitCoreComponents() {
    engine::ComponentTypes::Register<UnitModel>("UnitModel");
    engine::ComponentTypes::Register<YSortingOrderCommon>("YSortingOrderCommon");
    engine::ComponentTypes::Register<YSortingOrderSprite>("YSortingOrderSprite");
}
