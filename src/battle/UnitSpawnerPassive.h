#pragma once
// An endless spawner over the older weighted table: after the turn's start delay it sends one
// enemy after another, each code picked by its weight, at random intervals. No battle uses it.
#include <string>
#include <vector>

#include "battle/UnitSpawner.h"
#include "data/SpawnConfig.h"
#include "engine/core/Routine.h"

class UnitSpawnerPassive : public UnitSpawner {
public:
    static void Describe(engine::Fields<UnitSpawnerPassive>& f) { f.Inherit<UnitSpawner>(); }

    void SetInfo(const SpawnPassiveCfg& cfg);
    void StartSpawn() override;
    // Pausing stops the running turn; resuming starts the current turn again.
    void SetPause(bool pause) override;
    std::vector<std::string> GetListUnit() override { return config.GetListUnitName(); }
    void Reset() override;
    void NextTurn();

    void OnUpdate() override { UpdateSpawnBound(); }

    SpawnPassiveCfg config;
    bool isPause = false;
    int currentTurn = 0;
    float spawnSpeedAdjust = 1;
    engine::Signal<const std::string&, int, UnitBase*> OnUnitSpawn;
    engine::RoutineHandle spawnTask;

private:
    // The table's entry for the current turn; a number the table lacks takes its last turn.
    const UnitTurnPassiveCfg* CurrentTurnCfg() const;
    void StartTurn();
    engine::Routine SpawnTurnTask(UnitTurnPassiveCfg turn);
};
