#pragma once
// The spawner every battle uses: it plays the spawn table's waves from the run's first level to
// its last, one after another, each wave's turns in order, and each turn's units at even
// intervals over the turn's time in a random order. It tells the map when a wave starts (with
// its planned length), when it ends and which enemy came. A pause only holds back the next
// enemy; the clocks of the table keep running.
#include <string>
#include <vector>

#include "battle/UnitSpawner.h"
#include "data/SpawnConfig.h"
#include "engine/core/Routine.h"

class UnitSpawnerFixedTime : public UnitSpawner {
public:
    static void Describe(engine::Fields<UnitSpawnerFixedTime>& f) { f.Inherit<UnitSpawner>(); }

    void SetInfo(const SpawnFixedTimeCfg& spawnCfg);
    // Plays the waves startWave to endWave (cut to the table's size; 0 plays none). The first
    // wave's start is told before this returns.
    void StartSpawn(int startWave, int endWave);
    void StartSpawn(int startWave) { this->startWave = startWave; }
    void StartSpawn() override;
    void SetPause(bool pause) override { isPause = pause; }
    std::vector<std::string> GetListUnit() override { return config.GetListUnit(); }
    UnitBase* SpawnUnitEnemy(const std::string& codeName) override;
    void Reset() override;

    void OnUpdate() override { UpdateSpawnBound(); }

    SpawnFixedTimeCfg config;
    engine::Signal<const std::string&, int, UnitBase*> OnUnitSpawn;
    engine::Signal<int, float> OnWaveStart;
    engine::Signal<int> OnWaveEnd;
    engine::Signal<> OnAllWaveEnd;
    bool isPause = false;
    int startWave = 0;
    int endWave = 0;
    int currentWave = 0;
    float spawnSpeedAdjust = 1;

private:
    engine::Routine StarSpawn();
    engine::Routine SpawnWaveTask(UnitWaveFixedTimeCfg waveCfg);
    engine::Routine SpawnTurnTask(UnitTurnFixedTimeCfg turnConfig);
};
