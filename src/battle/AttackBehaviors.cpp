/*
 * Carries an attack from its cycle to the damage. StandardUpdate advances the unit's attackTimer
 * by one scaled physics step per call, rolls the effects while the timer is at zero, and calls the
 * unit's ProcAtk once the hit moment has passed. ProcEffectAtkBehavior then goes through ProcDmg
 * to Shot, which fires a pooled projectile or damages directly. The effects travel in the unit's
 * atkEffects, so the roll has to come before the hit.
 */
#include "battle/AttackBehaviors.h"

#include <algorithm>
#include <limits>

#include "battle/BulletBase.h"
#include "battle/CameraController.h"
#include "battle/MapBase.h"
#include "battle/ObjectPoolController.h"
#include "battle/UnitBase.h"
#include "battle/UnitModel.h"
#include "data/GameUtil.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "rules/GamePlayUtil.h"

void ProcEffectAtkBehavior::Init(UnitBase* unit) { owner = unit; }

void ProcEffectAtkBehavior::Shot(UnitBase* target, const std::vector<AttackEffect>* effects) {
    UnitBase* unit = owner.Get();
    if (!unit || !target) return;
    const UnitInfo& info = unit->unitInfo;
    if (info.atkType == ATACK_TYPE::RANGE && !info.bullet.empty()) {
        MapBase* m = unit->Map();
        ObjectPoolController* pools = m ? m->PoolController() : nullptr;
        engine::SceneObject* made = pools ? pools->GetObject(info.bullet) : nullptr;
        if (!made) return;  // no such projectile: the shot is not delivered
        BulletBase* bullet = made->GetComponent<BulletBase>();
        if (!bullet) {
            engine::Log::Error("{} is no projectile", info.bullet);
            // The object has already left the pool, so it goes back under the same name before the
            // shot is given up.
            pools->RecallFxObject(info.bullet, made);
            return;
        }
        BulletInfo shot;
        shot.owner = unit;
        shot.target = target;
        shot.damage = info.attackDamage;
        shot.aoe = info.aoe;
        shot.angle = info.angle;
        shot.range = info.attackRange;
        // Copied, because the projectile lands later, when the unit may have rolled new effects
        // for its next cycle.
        if (effects) shot.effects = *effects;
        bullet->Fire(shot);
        return;
    }
    // A ranged unit without a projectile name lands here too; other attack types deal nothing.
    if (info.atkType == ATACK_TYPE::MELEE || info.atkType == ATACK_TYPE::RANGE)
        target->TakeDamage(unit, info.attackDamage, effects);
}

void ProcEffectAtkBehavior::ProcDmg(bool isMainShot) {
    UnitBase* unit = owner.Get();
    if (!unit) return;
    Shot(unit->TargetUnit(), isMainShot ? &unit->atkEffects : nullptr);
}

void ProcEffectAtkBehavior::ProcAtk() {
    UnitBase* unit = owner.Get();
    if (!unit) return;
    // Read before the main shot, which may change what TargetUnit returns; afterwards the pointer
    // is only compared, not dereferenced.
    UnitBase* main = unit->TargetUnit();
    ProcDmg(true);
    if (!unit->unitState.isMultiShot) return;
    std::vector<UnitBase*> extra = unit->GetTargetsInView(unit->unitInfo.multiShotTarget);
    // The main target has had its shot: if it is among three units found, two extra shots follow.
    extra.erase(std::remove(extra.begin(), extra.end(), main), extra.end());
    // Held by handle: a shot may kill a unit and change the map's lists while this runs.
    std::vector<engine::Ref<UnitBase>> refs(extra.begin(), extra.end());
    for (const auto& ref : refs) Shot(ref.Get(), nullptr);
}

void MultiMeleeProcAtkBehavior::Init(UnitBase* unit) { owner = unit; }

void MultiMeleeProcAtkBehavior::ProcAtk() {
    UnitBase* unit = owner.Get();
    if (!unit) return;
    const auto touching = unit->targetList;  // a hit may end a contact and change the list
    for (const auto& ref : touching) {
        UnitBase* other = ref.Get();
        if (other && other->CanBeAttacked(unit)) other->TakeDamage(unit, unit->unitInfo.attackDamage, nullptr);
    }
}

namespace attack_cycle {

// The limit is the smallest positive normal float, so 0 passes and a timer advanced by one
// ordinary step does not.
bool IsAtZero(float timer) { return timer < std::numeric_limits<float>::min(); }

UnitBase* CycleTarget::Get() const {
    UnitBase* u = unit.Get();
    return u && u->lifeId == lifeId ? u : nullptr;
}

bool StandardReady(UnitBase& unit) {
    UnitBase* target = unit.TargetUnit();
    return target && target->CanBeAttacked(&unit) && !unit.isDead && !unit.isStunning &&
           (unit.IsInRange(target) || unit.isHoldAttack);
}

bool StandardUpdate(UnitBase& unit, AtkAniInfo& aniInfo, CycleTarget& cycleTarget, bool isDrone) {
    UnitModel* model = unit.Model();
    // Rolls once per cycle, because a scaled step above zero, added below, lifts the timer off
    // zero.
    if (IsAtZero(unit.attackTimer)) {
        unit.atkEffects = unit.BuildAtkEffect(unit.unitInfo);
        unit.BuildAtkAttribute();
        const bool special = !unit.atkEffects.empty() || unit.unitState.isDoubleShot;
        if (model) aniInfo = special ? model->PickAtkAni(SPECIAL_ANI_KEY) : model->PickAtkAni();
        unit.SetModelState(MODEL_STATE::ATK);
        unit.isHoldAttack = true;
        cycleTarget.unit = unit.TargetUnit();
        cycleTarget.lifeId = unit.TargetUnit() ? unit.TargetUnit()->lifeId : 0;
    }
    unit.attackTimer += engine::Engine::Current().GetTime().fixedStep * unit.unitTimeScale;

    // Holds on each step from the end of the animation to the restart; clearing isDoubleShot keeps
    // the second hit from repeating.
    if (unit.attackTimer > aniInfo.GetAniTime()) {
        unit.isHoldAttack = false;
        unit.SetModelState(isDrone ? MODEL_STATE::MOVE : MODEL_STATE::IDLE);
        if (!isDrone && unit.unitState.isDoubleShot) {
            unit.unitState.isDoubleShot = false;
            // The second hit goes only to the target the cycle began with, in the same life.
            if (cycleTarget.Get() && cycleTarget.Get() == unit.TargetUnit()) {
                if (unit.procAtkBehavior) unit.procAtkBehavior->ProcDmg(false);
                if (UnitBase* target = unit.TargetUnit())
                    target->ShowTextFx(Localization::GetString("TEXT_FX_DOUBLE_SHOT"), 2);
                if (auto camera = CameraController::Instance()) camera->CameraShake(true);
            }
        }
    }
    bool hit = false;
    // isAttacked limits the cycle to one hit. With procAtkTime 0.3 and attackTime 1, the hit comes
    // on the first step past 0.3 and the restart on the first past 1. attackTime must be the
    // longer: at 0.2, with steps of 0.02, the timer would return to zero before reaching 0.3 and
    // no hit would come.
    if (unit.attackTimer > aniInfo.procAtkTime && !unit.isAttacked) {
        unit.isAttacked = true;
        GameUtil::PlaySound(GamePlayUtil::GetRandomEnemyAtkSound(unit.unitInfo.isBoss));
        if (unit.procAtkBehavior) unit.procAtkBehavior->ProcAtk();
        hit = true;
    } else if (unit.attackTimer > unit.unitInfo.attackTime) {
        unit.attackTimer = 0;
        unit.isAttacked = false;
    }
    unit.UpdateFaceDirection();
    return hit;
}

}  // namespace attack_cycle
