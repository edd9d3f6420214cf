// The records the rules work on, and the one road by which lasting balances change.
#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/SafeMath.h"
#include "rules/GamePlayUtil.h"

RulesHooks GamePlayUtil::hooks;

namespace {
template <class T>
bool Listed(const std::vector<T>& list, const decltype(T::observer) observer) {
    return std::any_of(list.begin(), list.end(), [&](const T& e) { return e.observer == observer; });
}

// Tells every observer listed when the telling began and still listed at its turn; observers whose
// owner is gone are dropped instead.
template <class T, class Call>
void TellAll(std::vector<T>& list, Call call) {
    const std::vector<T> told = list;
    for (const T& e : told) {
        if (!Listed(list, e.observer)) continue;
        if (e.owned && !engine::Object::Find(e.owner)) {
            std::erase_if(list, [&](const T& x) { return x.observer == e.observer; });
            continue;
        }
        call(*e.observer);
    }
}

}  // namespace

void GamePlayUtil::ResetState() {
    goldMulti = 1;
    isNoAds = false;
    resourceObserverList.clear();
    resourceChangeList.clear();
    onGetLeaderBoardComplete = {};
    onGetLeaderBoardAroundPlayerComplete = {};
    onGetLeaderBoardFail = {};
    onGetLeaderBoardAroundPlayerFail = {};
    curLBGettingType = LEADER_BOARD::NONE;
}

void GamePlayUtil::ResourceChange(RESOURCE_TYPE type, int64_t change) {
    UserData& data = userData();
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
    TellAll(resourceObserverList, [&](ResourceChangeObserver& o) { o.OnResourceChange(type); });
}

void GamePlayUtil::ResourceChange(const RewardConfig& reward) {
    if (reward.gold != 0) ResourceChange(RESOURCE_TYPE::GOLD, reward.gold);
    if (reward.gem != 0) ResourceChange(RESOURCE_TYPE::GEM, reward.gem);
    if (reward.crystal != 0) ResourceChange(RESOURCE_TYPE::CRYSTAL, reward.crystal);
}

int64_t GamePlayUtil::GetResourceQuantity(RESOURCE_TYPE type) {
    switch (type) {
        case RESOURCE_TYPE::COIN:
            return mainGame().coin;
        case RESOURCE_TYPE::GOLD:
            return userData().gold;
        case RESOURCE_TYPE::GEM:
            return userData().gem;
        case RESOURCE_TYPE::CRYSTAL:
            return userData().crystal;
    }
    return 0;
}

void GamePlayUtil::AddResourceChangeObserver(ResourceChangeObserver& observer, const engine::Object* owner) {
    if (Listed(resourceObserverList, &observer)) return;
    resourceObserverList.push_back({&observer, owner ? owner->Id() : engine::ObjectId{}, owner != nullptr});
    // A new view shows the current balances at once.
    observer.OnResourceChange(RESOURCE_TYPE::GOLD);
    observer.OnResourceChange(RESOURCE_TYPE::GEM);
}

void GamePlayUtil::RemoveResourceObserver(ResourceChangeObserver& observer) {
    std::erase_if(resourceObserverList, [&](const auto& e) { return e.observer == &observer; });
}

void GamePlayUtil::AddIMapResourceChange(IMapResourceChange& observer, const engine::Object* owner) {
    if (Listed(resourceChangeList, &observer)) return;
    resourceChangeList.push_back({&observer, owner ? owner->Id() : engine::ObjectId{}, owner != nullptr});
    observer.OnResourceChange(RESOURCE_TYPE::GOLD, mainGame().earnGold);
    observer.OnResourceChange(RESOURCE_TYPE::COIN, mainGame().coin);
}

void GamePlayUtil::RemoveIMapResourceChange(IMapResourceChange& observer) {
    std::erase_if(resourceChangeList, [&](const auto& e) { return e.observer == &observer; });
}

void GamePlayUtil::NotifyMapResourceChange(RESOURCE_TYPE type, int64_t quantity) {
    TellAll(resourceChangeList, [&](IMapResourceChange& o) { o.OnResourceChange(type, quantity); });
}
