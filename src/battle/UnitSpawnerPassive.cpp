/*
 * Sends enemies without end, picked by the weights of the current turn. StartSpawn and NextTurn
 * choose the turn, and StartTurn swaps the running SpawnTurnTask for a new one, so spawnTask
 * refers to the one task at work. SetInfo must have filled config and the pools before that.
 */
#include "battle/UnitSpawnerPassive.h"

#include "battle/UnitEnemy.h"
#include "data/ConfigHelper.h"
#include "engine/core/Engine.h"
#include "foundation/RandomUtil.h"

void UnitSpawnerPassive::SetInfo(const SpawnPassiveCfg& cfg) {
    config = cfg;
    InitPoolPrefab();
}

void UnitSpawnerPassive::StartSpawn() {
    currentTurn = 0;
    NextTurn();
}

void UnitSpawnerPassive::NextTurn() {
    // A table with a single turn leaves the number at 0; if it has no entry 0, CurrentTurnCfg uses
    // its only turn.
    if (currentTurn < static_cast<int>(config.listTurn.size()) - 1) currentTurn += 1;
    StartTurn();
}

const UnitTurnPassiveCfg* UnitSpawnerPassive::CurrentTurnCfg() const {
    const std::string key = std::string(ConfigHelper::TURN_PREFIX) + std::to_string(currentTurn);
    if (const UnitTurnPassiveCfg* turn = config.listTurn.get(key)) return turn;
    return config.listTurn.empty() ? nullptr : &std::prev(config.listTurn.end())->second;
}

void UnitSpawnerPassive::StartTurn() {
    const UnitTurnPassiveCfg* turn = CurrentTurnCfg();
    if (!turn) return;
    // The task does not end by itself while it has weights, so the old one must go or both would
    // send enemies.
    if (spawnTask) StopRoutine(spawnTask);
    spawnTask = StartRoutine(SpawnTurnTask(*turn));
}

void UnitSpawnerPassive::SetPause(bool pause) {
    if (pause) {
        if (spawnTask) StopRoutine(spawnTask);
        spawnTask = {};
    } else {
        StartTurn();
    }
}

void UnitSpawnerPassive::Reset() {
    StopAllRoutines();
    spawnTask = {};
    currentTurn = 0;
    isPause = false;
    for (auto& entry : unitsPool) entry.second.RecallAll();
}

engine::Routine UnitSpawnerPassive::SpawnTurnTask(UnitTurnPassiveCfg turn) {
    auto delay = engine::WaitSeconds(turn.turnStartDelay);
    co_await delay;
    std::vector<std::string> codes;
    std::vector<float> weights;
    float sum = 0;
    for (const auto& [code, weight] : turn.listUnit) {
        codes.push_back(code);
        weights.push_back(static_cast<float>(weight));
        sum += static_cast<float>(weight);
    }
    // Without a positive sum there is nothing to pick from, so the task ends before the loop.
    if (codes.empty() || sum <= 0) co_return;
    engine::Random& random = engine::Engine::Current().GetRandom();
    while (true) {
        if (isPause) {
            auto frame = engine::EndOfFrame();
            co_await frame;
            continue;
        }
        const int pick = RandomUtil::RandomPickByRatio(weights, sum);
        const std::string code = codes[static_cast<std::size_t>(pick)];
        if (UnitBase* enemy = UnitSpawner::SpawnUnitEnemy(code)) OnUnitSpawn(code, currentTurn, enemy);
        const float speed = spawnSpeedAdjust > 0 ? spawnSpeedAdjust : 1;
        auto wait = engine::WaitSeconds(random.Range(turn.minInterval, turn.maxInterval) / speed);
        // Each pass of the loop has to reach a wait, or the endless loop would never hand control
        // back.
        co_await wait;
    }
}
