// Granting and spending: the two calls through which views change balances, each ending in a save.
#include "foundation/SafeMath.h"
#include "rules/GamePlayUtil.h"

void GamePlayUtil::GetResourceReward(const RewardConfig* reward, bool isHaveFx) {
    if (!reward) return;
    RewardConfig granted = *reward;
    granted.ClearNegative();
    // Coins belong to a battle: a reward of coins alone grants nothing and is not saved.
    if (granted.gold == 0 && granted.gem == 0 && granted.crystal == 0) return;
    // The bar is held only when a fly-in will release it.
    const bool withFx = isHaveFx && hooks.showRewardFx;
    if (withFx && hooks.lockResourceBar) hooks.lockResourceBar(true);
    ResourceChange(granted);
    SaveLocalWithNotice();
    // The fly-in counts the bar up and releases it.
    if (withFx) hooks.showRewardFx(granted);
}

bool GamePlayUtil::SpendResource(RESOURCE_TYPE type, int64_t price, const std::function<void()>& onDone,
                                 const std::function<void()>& onFail) {
    if (GetResourceQuantity(type) >= price) {
        ResourceChange(type, SafeMath::Sub(0, price));
        if (onDone) onDone();
        SaveLocalWithNotice();
        return true;
    }
    if (onFail) onFail();
    return false;
}
