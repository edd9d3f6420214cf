#pragma once
// A turn-by-turn spawner over its own table: each turn sends its bag of enemies at random
// intervals, the next turn starts when one ends, and past the table's end the last few waves may
// repeat. It can wait for a wave to be cleared before the next. No battle uses it.
#include <string>
#include <vector>

#include "battle/UnitSpawner.h"
#include "data/SpawnConfig.h"
#include "engine/core/Routine.h"

class UnitSpawnerActive : public UnitSpawner {
public:
    static void Describe(engine::Fields<UnitSpawnerActive>& f);

    void SetInfo(const SpawnActiveCfg& cfg);
    void StartSpawn() override;
    // Resuming outside a turn goes on to the next turn.
    void SetPause(bool pause) override;
    std::vector<std::string> GetListUnit() override { return config.GetListUnit(); }
    // Tells the spawn before the appear sound, and leaves bosses where the box put them.
    UnitBase* SpawnUnitEnemy(const std::string& codeName) override;
    // " A(2) | B(1) | ": a turn's codes and counts, for logs.
    static std::string TurnText(const UnitTurnActiveCfg& turn);

    void OnUpdate() override { UpdateSpawnBound(); }

    bool autoLoopWave = false;
    bool waitKillAllWave = false;
    std::vector<engine::Ref<engine::SceneObject>> tutSpawnPos;
    SpawnActiveCfg config;
    engine::Signal<const std::string&, int, UnitBase*> OnUnitSpawn;
    engine::Signal<int, int> OnWaveStart;  // wave, its number of units
    engine::Signal<int> OnWaveEnd;
    engine::Signal<> OnAllWaveEnd;
    bool isPause = false;
    bool isInMidTurn = false;
    int currentWave = 1;
    int currentTurn = 1;
    float spawnSpeedAdjust = 1;

private:
    void NextTurnStep();
    // The table's wave n; past the end, a repeat of one of the last loopWave waves, or nothing.
    const UnitWaveActiveCfg* WaveTable(int n);
    engine::Routine SpawnTurnTask(UnitTurnActiveCfg turn);
};
