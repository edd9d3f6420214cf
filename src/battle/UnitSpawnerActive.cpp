/*
 * Runs a wave table as a chain: NextTurnStep starts one SpawnTurnTask, and that task calls
 * NextTurnStep again when its bag is used up. SetInfo has to come before StartSpawn, since it
 * loads the table, goes back to wave 1 and fills the pools. currentWave and currentTurn hold the
 * place in the table, while isPause and isInMidTurn decide who carries on after a pause: the
 * running task or SetPause.
 */
#include "battle/UnitSpawnerActive.h"

#include "battle/MapBase.h"
#include "battle/MapUtil.h"
#include "battle/UnitEnemy.h"
#include "data/ConfigHelper.h"
#include "data/GameUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

void UnitSpawnerActive::Describe(engine::Fields<UnitSpawnerActive>& f) {
    f.Inherit<UnitSpawner>();
    f.Add("autoLoopWave", &UnitSpawnerActive::autoLoopWave);
    f.Add("waitKillAllWave", &UnitSpawnerActive::waitKillAllWave);
    f.Add("tutSpawnPos", &UnitSpawnerActive::tutSpawnPos);
}

void UnitSpawnerActive::SetInfo(const SpawnActiveCfg& cfg) {
    config = cfg;
    currentWave = 1;
    unitWaveRemain.clear();
    InitPoolPrefab();
}

void UnitSpawnerActive::StartSpawn() {
    currentTurn = 0;
    NextTurnStep();
}

void UnitSpawnerActive::SetPause(bool pause) {
    isPause = pause;
    // A running turn watches isPause itself; starting a step here as well would run two turns at
    // once.
    if (!pause && !isInMidTurn) NextTurnStep();
}

const UnitWaveActiveCfg* UnitSpawnerActive::WaveTable(int n) {
    if (const UnitWaveActiveCfg* wave =
            config.listUnitWave.get(std::string(ConfigHelper::WAVE_PREFIX) + std::to_string(n)))
        return wave;
    const int count = static_cast<int>(config.listUnitWave.size());
    if (!autoLoopWave || config.loopWave <= 0) {
        OnAllWaveEnd();
        return nullptr;
    }
    const int loop = config.loopWave;
    // With 10 waves and a loopWave of 3, wave 11 gives 7 + 1 + 1 = 9, wave 12 gives 10 and wave 13
    // gives 8, and then the cycle repeats.
    const int repeat = count - loop + ((n - count) % loop) + 1;
    return config.listUnitWave.get(std::string(ConfigHelper::WAVE_PREFIX) + std::to_string(repeat));
}

void UnitSpawnerActive::NextTurnStep() {
    while (!isPause) {
        const UnitWaveActiveCfg* wave = WaveTable(currentWave);
        if (!wave) return;
        if (currentTurn < static_cast<int>(wave->listUnitTurn.size())) {
            currentTurn += 1;
            if (currentTurn == 1) {
                const int total = wave->GetTotalUnit();
                unitWaveRemain[currentWave] = total;
                OnWaveStart(currentWave, total);
            }
            const UnitTurnActiveCfg* turn =
                wave->listUnitTurn.get(std::string(ConfigHelper::TURN_PREFIX) + std::to_string(currentTurn));
            if (!turn) continue;  // a gap in the numbering counts as an empty turn
            StartRoutine(SpawnTurnTask(*turn));
            return;
        }
        OnWaveEnd(currentWave);
        // Wave and turn move on before the pause below, so SetPause(false) begins with the first
        // turn of the next wave.
        currentWave += 1;
        currentTurn = 0;
        if (waitKillAllWave) {
            isPause = true;
            return;
        }
    }
}

UnitBase* UnitSpawnerActive::SpawnUnitEnemy(const std::string& codeName) {
    MapBase* m = Map();
    if (!m || !m->isOnGoing || !ConfigHelper::GetUnitEnemyConfig(codeName)) return nullptr;
    auto pool = unitsPool.find(codeName);
    if (pool == unitsPool.end()) return nullptr;
    UnitEnemy* enemy = pool->second.GetObject(nullptr, false);
    if (!enemy) return nullptr;
    enemy->isExtraUnit = false;
    enemy->Owner().SetParent(&m->Owner());
    enemy->Owner().SetPosition(GetSpawnPosInBounds());
    OnUnitSpawn(codeName, currentWave, enemy);
    GameUtil::PlaySound(MapUtil::GetRandomAppearSound());
    return enemy;
}

std::string UnitSpawnerActive::TurnText(const UnitTurnActiveCfg& turn) {
    std::string text = " ";
    for (const auto& [code, count] : turn.listUnit) text += code + "(" + std::to_string(count) + ") | ";
    return text;
}

// The turn is taken by value, so the routine owns its data across the waits even if config is
// replaced.
engine::Routine UnitSpawnerActive::SpawnTurnTask(UnitTurnActiveCfg turn) {
    isInMidTurn = true;
    auto delay = engine::WaitSeconds(turn.turnStartDelay);
    co_await delay;
    const int total = turn.GetTotalUnit();
    // A(2) and B(1) fill the bag as A, A, B; drawing without putting back keeps the exact counts
    // in a random order.
    std::vector<std::string> bag;
    for (const auto& [code, count] : turn.listUnit)
        for (int i = 0; i < count; ++i) bag.push_back(code);
    engine::Random& random = engine::Engine::Current().GetRandom();
    int spawned = 0;
    while (spawned < total && !bag.empty()) {
        if (isPause) {
            auto frame = engine::EndOfFrame();
            co_await frame;
            continue;
        }
        const int index = random.Range(0, static_cast<int>(bag.size()));
        const std::string code = bag[static_cast<std::size_t>(index)];
        bag.erase(bag.begin() + index);
        SpawnUnitEnemy(code);
        ++spawned;
        // A speed of 0 or less counts as 1; a speed of 2 turns an interval of 1 to 3 seconds into
        // 0.5 to 1.5.
        const float speed = spawnSpeedAdjust > 0 ? spawnSpeedAdjust : 1;
        auto wait = engine::WaitSeconds(random.Range(turn.minInterval, turn.maxInterval) / speed);
        co_await wait;
    }
    // Cleared first because NextTurnStep may start the next turn, which sets it again, or stop on
    // a pause, after which SetPause(false) needs it false to go on.
    isInMidTurn = false;
    NextTurnStep();
}
