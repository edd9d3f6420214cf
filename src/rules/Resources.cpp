// The records the rules work on, and the one road by which lasting balances change.
#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/SafeMath.h"
#include "rules/GamePlayUtil.h"

RulesHooks GamePlayUtil::hooks;

namespace {
// Used until the owner attaches its own records, so an early reader never meets nothing.
UserData& SpareUserData() {
    static UserData spare;
    return spare;
}
GamePlayData& SpareBattleRecord() {
    static GamePlayData spare;
    return spare;
}
}  // namespace

void GamePlayUtil::Attach(UserData* userData, GamePlayData* mainGame) {
    userData_ = userData;
    mainGame_ = mainGame;
}

UserData& GamePlayUtil::Data() { return userData_ ? *userData_ : SpareUserData(); }

GamePlayData& GamePlayUtil::MainGame() { return mainGame_ ? *mainGame_ : SpareBattleRecord(); }

void GamePlayUtil::SaveLocal(bool noticeDataChange) {
    if (hooks.saveLocal) hooks.saveLocal(noticeDataChange);
}

void GamePlayUtil::ResetState() {
    goldMulti = 1;
    isNoAds = false;
    resourceObserverList.clear();
    resourceChangeList.clear();
    onGetLeaderBoardComplete = {};
    onGetLeaderBoardAroundPlayerComplete = {};
    curLBGettingType = LEADER_BOARD::NONE;
}

void GamePlayUtil::ResourceChange(RESOURCE_TYPE type, int64_t change) {
    UserData& data = Data();
    GameStatistic& stats = data.gameStatistic;
    switch (type) {
        case RESOURCE_TYPE::GOLD: {
            int64_t gold = SafeMath::Add(data.gold, change);
            // A debt is never kept, and a fall past the bottom of the range is a fall to nothing.
            if (gold < 1) gold = 0;
            data.gold = gold;
            // Spending adds the negative change, so the spent total reads as the negated sum.
            if (change >= 0)
                stats.earnGold = SafeMath::Add(stats.earnGold, change);
            else
                stats.spentGold = SafeMath::Add(stats.spentGold, change);
            break;
        }
        case RESOURCE_TYPE::GEM:
            data.gem = SafeMath::Add(data.gem, change);
            if (change >= 0)
                stats.earnGem = SafeMath::Add(stats.earnGem, change);
            else
                stats.spentGem = SafeMath::Add(stats.spentGem, change);
            break;
        case RESOURCE_TYPE::CRYSTAL:
            data.crystal = SafeMath::Add(data.crystal, change);
            break;
        default:
            break;  // battle coins live in the battle record
    }
    // Told over a copy, skipping any removed meanwhile.
    const std::vector<ResourceChangeObserver*> told = resourceObserverList;
    for (ResourceChangeObserver* o : told)
        if (std::find(resourceObserverList.begin(), resourceObserverList.end(), o) != resourceObserverList.end())
            o->OnResourceChange(type);
}

void GamePlayUtil::ResourceChange(const RewardConfig& reward) {
    if (reward.gold != 0) ResourceChange(RESOURCE_TYPE::GOLD, reward.gold);
    if (reward.gem != 0) ResourceChange(RESOURCE_TYPE::GEM, reward.gem);
    if (reward.crystal != 0) ResourceChange(RESOURCE_TYPE::CRYSTAL, reward.crystal);
}

int64_t GamePlayUtil::GetResourceQuantity(RESOURCE_TYPE type) {
    switch (type) {
        case RESOURCE_TYPE::COIN:
            return MainGame().coin;
        case RESOURCE_TYPE::GOLD:
            return Data().gold;
        case RESOURCE_TYPE::GEM:
            return Data().gem;
        case RESOURCE_TYPE::CRYSTAL:
            return Data().crystal;
    }
    return 0;
}

void GamePlayUtil::AddResourceChangeObserver(ResourceChangeObserver& observer) {
    if (std::find(resourceObserverList.begin(), resourceObserverList.end(), &observer) != resourceObserverList.end())
        return;
    resourceObserverList.push_back(&observer);
    // A new view shows the current balances at once.
    observer.OnResourceChange(RESOURCE_TYPE::GOLD);
    observer.OnResourceChange(RESOURCE_TYPE::GEM);
}

void GamePlayUtil::RemoveResourceObserver(ResourceChangeObserver& observer) {
    std::erase(resourceObserverList, &observer);
}

void GamePlayUtil::AddIMapResourceChange(IMapResourceChange& observer) {
    if (std::find(resourceChangeList.begin(), resourceChangeList.end(), &observer) != resourceChangeList.end()) return;
    resourceChangeList.push_back(&observer);
    observer.OnResourceChange(RESOURCE_TYPE::GOLD, MainGame().earnGold);
    observer.OnResourceChange(RESOURCE_TYPE::COIN, MainGame().coin);
}

void GamePlayUtil::RemoveIMapResourceChange(IMapResourceChange& observer) { std::erase(resourceChangeList, &observer); }

void GamePlayUtil::NotifyMapResourceChange(RESOURCE_TYPE type, int64_t quantity) {
    const std::vector<IMapResourceChange*> told = resourceChangeList;
    for (IMapResourceChange* o : told)
        if (std::find(resourceChangeList.begin(), resourceChangeList.end(), o) != resourceChangeList.end())
            o->OnResourceChange(type, quantity);
}
