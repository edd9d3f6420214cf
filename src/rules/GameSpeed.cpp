// The player's game speed: a 1-based number into the configured list of speeds.
#include "data/ConfigHelper.h"
#include "rules/GamePlayUtil.h"

GameSpeedInfo GamePlayUtil::GetGameSpeedInfo() {
    const std::vector<GameSpeedInfo>& speeds = ConfigHelper::Config().gamePlayCfg.listGameSpeed;
    int& use = userData().settingData.useGameSpeed;
    if (use <= 0 || use > static_cast<int>(speeds.size())) use = 1;
    if (speeds.empty()) return GameSpeedInfo{1, 1};  // the configuration check refuses this
    return speeds[static_cast<std::size_t>(use - 1)];
}
