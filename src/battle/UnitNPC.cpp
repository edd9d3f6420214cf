/*
 * Steers a bystander, whose only possible target is the map's vehicle: each step checks the
 * target, then the movement, and there is no attack check at all.
 */
#include "battle/UnitNPC.h"

#include <string>

#include "battle/MapBase.h"
#include "battle/MoveBehaviors.h"
#include "battle/UnitModel.h"
#include "data/GameUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/ProgressBar.h"

void UnitNPC::Init() {
    UnitBase::Init();
    moveUpdateBehavior = std::make_unique<NPCMoveUpdateBehavior>(this);
    if (ProgressBar* bar = HpBar()) bar->Owner().SetActive(false);
}

void UnitNPC::ApplyInfo(const UnitInfo& info, MapBase* newMap, bool isFirstTime) {
    UnitBase::ApplyInfo(info, newMap, isFirstTime);
    SetTimeScale(2);  // bystanders move at double pace
    SetShow(true);
}

void UnitNPC::UpdateBehavior() {
    if (isDead) return;
    const bool wasMoving = isMoving;
    CheckTarget();
    CheckMove();
    if (isMoving) {
        if (!wasMoving) StartMove();
        if (moveUpdateBehavior) moveUpdateBehavior->MoveUpdate();
    } else {
        steering::Halt(*this);
    }
}

UnitBase* UnitNPC::GetNearestTargetInView() {
    MapBase* m = Map();
    UnitBase* vehicle = m ? m->vehicle.Get() : nullptr;
    if (!vehicle || vehicle->isDead) return nullptr;
    // Strictly less: at exactly viewRange the vehicle is not seen.
    return vehicle->GetDistance(Position()) < unitInfo.viewRange ? vehicle : nullptr;
}

void UnitNPC::CheckTarget() {
    // Read before targetUnit is replaced, so that onDetectVehicle fires when the vehicle comes
    // into view and not on each step it stays there.
    const bool hadTarget = TargetUnit() != nullptr;
    UnitBase* found = GetNearestTargetInView();
    targetUnit = found;
    if (found) {
        if (!hadTarget) onDetectVehicle();
        moveTargetType = MOVE_TARGET_TYPE::UNIT;
    } else if (moveTargetType == MOVE_TARGET_TYPE::UNIT) {
        // Only a lost chase turns into this; another movement order stays as it was.
        moveTargetType = MOVE_TARGET_TYPE::ARROUND;
    }
}

void UnitNPC::ScreamOut() {
    if (UnitModel* m = Model()) m->PlaySpecialParticle("Ah", true, 0);
    auto& random = engine::Engine::Current().GetRandom();
    // Range leaves out its upper bound, so this gives scream1 to scream5, drawn anew for each of
    // the three sounds.
    auto scream = [&random] { return "scream" + std::to_string(random.Range(1, 6)); };
    GameUtil::PlaySound(scream(), 0, 1);
    GameUtil::PlaySound(scream(), 1.25f, 0.6f);
    GameUtil::PlaySound(scream(), 2.5f, 0.2f);
}
