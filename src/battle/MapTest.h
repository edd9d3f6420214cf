#pragma once
// A test road on the same base and spawner as the main road, without levels, rewards or
// equipment: a plain vehicle drives while the test spawn table's waves walk at it. Nothing in the
// game starts it; the game controller can load it by name for trying out enemies.
#include <string>

#include "battle/MapBase.h"
#include "battle/UnitInfo.h"

class MapTest : public MapBase {
public:
    static void Describe(engine::Fields<MapTest>& f) { f.Inherit<MapBase>(); }

    void Init() override;
    void StartMap() override;
    void EndMap() override;
    void OnUnitEnemySpawn(const std::string& codeName, int wave, UnitBase* unit) override;
    void OnUnitDead(UnitBase* unit) override;
    void OnWaveEnd(int wave) override;
    void OnVehicleDead(UnitBase* unit);

    // The plain vehicle of the test road: its code, its configured speed and fixed hit points.
    static UnitInfo BuildTestVehicleInfo(const std::string& codeName);
};
