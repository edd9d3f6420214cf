#include "battle/UnitBumper.h"

#include <algorithm>
#include <limits>

#include "battle/AttackBehaviors.h"
#include "battle/UnitModel.h"
#include "battle/UnitVehicle.h"
#include "battle/YSortingOrderCommon.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Contact.h"
#include "foundation/CoroutineUtil.h"

void UnitBumper::Init() {
    UnitAlly::Init();
    procAtkBehavior = std::make_unique<MultiMeleeProcAtkBehavior>();
    procAtkBehavior->Init(this);
    targetList.clear();
}

// The contact list is emptied only by a first application (in the base). An upgrade bought in
// battle re-applies the statistics too, and a bumper that forgot the zombies pressed against it
// would stop hitting them until they stepped back and touched it again.
void UnitBumper::ApplyInfo(const UnitInfo& info, MapBase* newMap, bool isFirstTime) {
    UnitAlly::ApplyInfo(info, newMap, isFirstTime);
}

void UnitBumper::UpdateBehavior() {
    if (isDead) return;
    const bool wasAttacking = isAttacking;
    CheckAttack();
    if (!isAttacking) return;
    if (!wasAttacking) StartAttack();
    isMoving = false;
    AttackUpdate();
}

void UnitBumper::CheckAttack() {
    isAttacking = std::any_of(targetList.begin(), targetList.end(), [this](const engine::Ref<UnitBase>& ref) {
        const UnitBase* u = ref.Get();
        return u && u->CanBeAttacked(this);
    });
}

void UnitBumper::AttackUpdate() {
    if (attackTimer < std::numeric_limits<float>::min()) SetModelState(MODEL_STATE::ATK);
    attackTimer += ScaledStepTime();
    if (attackTimer > unitInfo.attackTime) {
        if (procAtkBehavior) procAtkBehavior->ProcAtk();
        attackTimer = 0;
        isAttacked = false;
    }
}

void UnitBumper::KillOther(UnitBase* target) {
    if (UnitVehicle* vehicle = ownerVehicle.Get()) vehicle->KillOther(target);
}

// Also when the vehicle's death breaks a bumper that had already broken: it drops and jolts again.
void UnitBumper::Dead() {
    UnitAlly::Dead();
    if (UnitModel* m = Model()) m->PlaySpecialParticle("DropFx", false, 0);
    if (CoroutineUtil* runner = CoroutineUtil::Instance().Get()) {
        const engine::Ref<UnitVehicle> vehicle = ownerVehicle;
        runner->ExecuteDelay(0.25f, [vehicle] {
            if (UnitVehicle* v = vehicle.Get()) v->HitObstacle();
        });
    }
}

void UnitBumper::OnContactBegin(const engine::Contact& contact) {
    engine::SceneObject* other = contact.other.Get();
    UnitBase* unit = other ? other->GetComponent<UnitBase>() : nullptr;
    if (!unit || unit->unitInfo.team != UNIT_TEAM::ENEMY) return;
    const engine::Ref<UnitBase> ref(unit);
    if (std::find(targetList.begin(), targetList.end(), ref) == targetList.end()) targetList.push_back(ref);
}

void UnitBumper::OnContactEnd(const engine::Contact& contact) {
    engine::SceneObject* other = contact.other.Get();
    UnitBase* unit = other ? other->GetComponent<UnitBase>() : nullptr;
    const engine::Ref<UnitBase> ref(unit);
    // A unit whose object has gone cannot be named any more: forget every such entry.
    std::erase_if(targetList, [&](const engine::Ref<UnitBase>& listed) { return !listed || (unit && listed == ref); });
}

void UnitBumper::ForceSetSortingOrder(int order) {
    if (UnitModel* m = Model())
        if (YSortingOrderCommon* y = m->ySortingOrder.Get()) y->ForceSetOrder(order);
}
