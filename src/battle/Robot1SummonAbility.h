#pragma once
// The robot gadget's summoning: the robot rides along on the vehicle as a hidden carrier and
// releases a suicide robot with its own statistics every spawnTime seconds, one unit below the
// vehicle.
#include <string>

#include "battle/BaseAbility.h"
#include "engine/core/Signal.h"

class UnitRobotSuicide;

class Robot1SummonAbility : public BaseAbility {
public:
    static void Describe(engine::Fields<Robot1SummonAbility>& f) { f.Inherit<BaseAbility>(); }

    void Init(UnitBase* owner) override;
    void UpdateAbility() override;

    // Releases one suicide robot now; nullptr when its template gives none.
    UnitRobotSuicide* Summon();

    float spawnTime = 0;
    float summonUnitDmg = 0;  // kept, not read again
    float spawnTimer = 0;
    std::string summonCodeName;
    engine::Signal<UnitBase*> OnSpawnUnit;  // nothing raises it
};
