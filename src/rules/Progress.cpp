// How levels, stages and maps are numbered, counted from 1 across all maps: 5 levels a stage,
// 5 stages a map (divisions are integer divisions toward zero).
#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/ConfigHelper.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkCommon.h"

namespace {
constexpr int64_t kLevels = RkCommon::LEVEL_PER_STAGE;
constexpr int64_t kStages = RkCommon::STAGE_PER_MAP;

// Worked in 64 bits and brought back into range, so a doctored save's stage cannot overflow.
int Narrow(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

int GamePlayUtil::GetStartLevelOfStage(int stage) { return Narrow((int64_t{stage} - 1) * kLevels + 1); }
int GamePlayUtil::GetTargetLevelOfStage(int stage) {
    return Narrow(int64_t{GetStartLevelOfStage(stage)} + kLevels - 1);
}
int GamePlayUtil::GetMapFromStage(int stage) { return Narrow((int64_t{stage} - 1) / kStages + 1); }
int GamePlayUtil::GetStageFromLevel(int level) { return Narrow((int64_t{level} - 1) / kLevels + 1); }
int GamePlayUtil::GetLevelInStage(int level) { return Narrow((int64_t{level} - 1) % kLevels + 1); }
int GamePlayUtil::GetMapFromLevel(int level) { return Narrow((int64_t{level} - 1) / (kLevels * kStages) + 1); }

// Passing the last level of a stage opens the next one.
int GamePlayUtil::GetLastStageFromBestLevel() { return Narrow(userData().progressData.bestLevel / kLevels + 1); }

int GamePlayUtil::GetTotalStageCfgCount() {
    const std::size_t waves = ConfigHelper::Config().gamePlayCfg.mainSpawmCfg.listWave.size();
    return static_cast<int>(static_cast<float>(waves) / static_cast<float>(kLevels));
}

std::vector<MapStageItemData> GamePlayUtil::GetMapStageItemData() {
    const int last = std::min(GetTotalStageCfgCount(), userData().progressData.lastStage);
    std::vector<MapStageItemData> pages;
    for (int stage = 1; stage <= last; ++stage) pages.push_back(MapStageItemData{GetMapFromStage(stage), stage});
    return pages;
}
