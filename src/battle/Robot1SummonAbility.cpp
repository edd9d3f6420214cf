#include "battle/Robot1SummonAbility.h"

#include "battle/MapBase.h"
#include "battle/UnitBase.h"
#include "battle/UnitRobotSuicide.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

void Robot1SummonAbility::Init(UnitBase* owner) {
    BaseAbility::Init(owner);
    if (!owner) return;
    spawnTime = owner->unitInfo.spawnTime;
    summonUnitDmg = owner->unitInfo.attackDamage;
    summonCodeName = config ? config->stringValue : std::string{};
    MapBase* m = owner->Map();
    if (UnitBase* vehicle = m ? m->vehicle.Get() : nullptr) {
        owner->Owner().SetParent(&vehicle->Owner());
        owner->Owner().SetLocalPosition(engine::Vec3{0, 0, 0});
        // Riding inside the truck's own box, its box would shove the truck off the road.
        if (engine::BoxCollider* box = owner->Collider()) box->SetEnabled(false);
    }
    owner->SetInvisible(true);
    owner->SetInvulnerable(true);
    owner->StopMove();
}

void Robot1SummonAbility::UpdateAbility() {
    spawnTimer += engine::Engine::Current().GetTime().fixedStep;
    if (spawnTimer > spawnTime) {
        Summon();
        spawnTimer = 0;  // the remainder is dropped
    }
}

UnitRobotSuicide* Robot1SummonAbility::Summon() {
    UnitBase* owner = Unit();
    MapBase* m = owner ? owner->Map() : nullptr;
    if (!m) return nullptr;
    // Made under the map, not under the carrier: a body under another body's object follows it,
    // and the robot has to run off on its own.
    UnitBase* made = m->AttachUnit(summonCodeName, UNIT_TEAM::ALLIES);
    auto* robot = dynamic_cast<UnitRobotSuicide*>(made);
    if (!robot) {
        if (made) engine::Log::Error("Robot1SummonAbility: {} is no suicide robot", summonCodeName);
        return nullptr;
    }
    robot->ApplyInfo(owner->unitInfo, m, true);
    robot->SetShow(true);
    robot->SetInvulnerable(true);
    const UnitBase* vehicle = m->vehicle.Get();
    const engine::Vec3 at = vehicle ? vehicle->Owner().Position() : owner->Owner().Position();
    robot->Owner().SetPosition(engine::Vec3{at.x, at.y - 1, at.z});
    robot->StopMove();
    return robot;
}
