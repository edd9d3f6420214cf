/*
 * Plays a range of waves through three nested routines: StarSpawn awaits one SpawnWaveTask per
 * wave, which awaits one SpawnTurnTask per turn, so turns and waves follow one another without
 * overlap. SetInfo comes first, as it loads the table and fills the pools. StarSpawn sets
 * currentWave, and the wave signals and the remaining count rely on it. A wave ends when its last
 * turn has finished sending, whether or not its enemies are still alive.
 */
#include "battle/UnitSpawnerFixedTime.h"

#include "battle/UnitEnemy.h"
#include "data/ConfigHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
double GameClock() { return engine::Engine::Current().GetTime().gameTime; }

// Each code with a count above 0, repeated count times, in table order.
std::vector<std::string> BagOf(const UnitTurnFixedTimeCfg& turn) {
    std::vector<std::string> bag;
    for (const auto& [code, count] : turn.listUnit)
        for (int i = 0; i < count; ++i) bag.push_back(code);
    return bag;
}
}  // namespace

void UnitSpawnerFixedTime::SetInfo(const SpawnFixedTimeCfg& spawnCfg) {
    config = spawnCfg;
    InitPoolPrefab();
}

void UnitSpawnerFixedTime::StartSpawn(int first, int last) {
    startWave = first;
    endWave = last;
    StartSpawn();
}

void UnitSpawnerFixedTime::StartSpawn() {
    UnitSpawner::StartSpawn();
    StartRoutine(StarSpawn());
}

UnitBase* UnitSpawnerFixedTime::SpawnUnitEnemy(const std::string& codeName) {
    UnitBase* enemy = UnitSpawner::SpawnUnitEnemy(codeName);
    if (enemy) OnUnitSpawn(codeName, currentWave, enemy);
    return enemy;
}

void UnitSpawnerFixedTime::Reset() {
    // Routines stop before the recall, so no turn can send another enemy afterwards.
    StopAllRoutines();
    isPause = false;
    unitWaveRemain.clear();
    for (auto& entry : unitsPool) entry.second.RecallAll();
}

engine::Routine UnitSpawnerFixedTime::StarSpawn() {
    const int count = static_cast<int>(config.listWave.size());
    if (startWave > count) engine::Log::Error("Start wave is out of config");
    // With 10 waves, a request for 3 to 15 plays 3 to 10; a first wave beyond the table plays none
    // and still ends in OnAllWaveEnd.
    if (endWave != 0 && count < endWave) endWave = count;
    for (int w = startWave; w <= endWave; ++w) {
        currentWave = w;
        const std::string key = std::string(ConfigHelper::WAVE_PREFIX) + std::to_string(w);
        const UnitWaveFixedTimeCfg* wave = config.listWave.get(key);
        if (!wave) {
            engine::Log::Error("Missing wave {}", key);
            continue;
        }
        auto run = SpawnWaveTask(*wave);
        co_await run;
    }
    OnAllWaveEnd();
}

engine::Routine UnitSpawnerFixedTime::SpawnWaveTask(UnitWaveFixedTimeCfg waveCfg) {
    engine::Log::Info("OnWaveStart: {}|{}", currentWave, GameClock());
    OnWaveStart(currentWave, waveCfg.GetSpawnDuration());
    // The count is in place before the first wait, and so before any enemy of this wave is sent or
    // removed.
    unitWaveRemain[currentWave] = waveCfg.GetUnitCount();
    auto delay = engine::WaitSeconds(waveCfg.waveStartDelay);
    co_await delay;
    const int turns = static_cast<int>(waveCfg.listTurn.size());
    for (int t = 1; t <= turns; ++t) {
        const std::string key = std::string(ConfigHelper::TURN_PREFIX) + std::to_string(t);
        const UnitTurnFixedTimeCfg* turn = waveCfg.listTurn.get(key);
        if (!turn) {
            engine::Log::Error("Missing turn {} in wave {}", key, currentWave);
            continue;
        }
        auto run = SpawnTurnTask(*turn);
        co_await run;
    }
    OnWaveEnd(currentWave);
    engine::Log::Info("OnWaveEnd: {}|{}", currentWave, GameClock());
}

engine::Routine UnitSpawnerFixedTime::SpawnTurnTask(UnitTurnFixedTimeCfg turnConfig) {
    auto delay = engine::WaitSeconds(turnConfig.turnStartDelay);
    co_await delay;
    const int total = turnConfig.GetUnitCount();
    // Units stand at both ends of the turn's time: 5 units over 8 seconds come at 0, 2, 4, 6 and
    // 8, hence the division by 4. A single unit has no gap to divide and waits the whole spawnTime
    // below.
    const float interval = total > 1 ? turnConfig.spawnTime / static_cast<float>(total - 1) : 0;
    std::vector<std::string> bag = BagOf(turnConfig);
    int spawned = 0;
    engine::Random& random = engine::Engine::Current().GetRandom();
    while (spawned < total && !bag.empty()) {
        if (isPause) {
            auto frame = engine::NextFrame();
            co_await frame;
            continue;
        }
        if (total == 1) {
            auto wait = engine::WaitSeconds(turnConfig.spawnTime);
            co_await wait;
        }
        const int index = random.Range(0, static_cast<int>(bag.size()));
        const std::string code = bag[static_cast<std::size_t>(index)];
        bag.erase(bag.begin() + index);
        SpawnUnitEnemy(code);
        ++spawned;
        // Leaving here skips a wait after the last unit, so the 5 units above take 8 seconds, not
        // 10.
        if (spawned >= total) break;
        auto wait = engine::WaitSeconds(interval);
        co_await wait;
    }
}
