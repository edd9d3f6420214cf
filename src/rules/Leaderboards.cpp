// The player's power and kill count as leaderboard values, the relay of board requests to the
// backend, and the small rules of the profile, the home menu and enemy sounds.
#include <cmath>
#include <limits>

#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "data/Localization.h"
#include "data/ProductCodeName.h"
#include "engine/core/Engine.h"
#include "rules/GamePlayUtil.h"

namespace {
// Boards hold 32-bit values: anything beyond stops at the ends of that range.
int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int DrawOneToThree() {
    if (!engine::Engine::HasCurrent()) return 1;
    return engine::Engine::Current().GetRandom().Range(1, 4);
}

constexpr const char* kOfflineNameKey = "PROFILE_GUEST_NAME";
constexpr std::size_t kProductRows = 10;
}  // namespace

bool GamePlayUtil::IsUnlockLeaderBoard() {
    return userData().progressData.bestLevel >= ConfigHelper::Config().commonCfg.leaderBoardLevelUnlock;
}

float GamePlayUtil::GetPlayerPower() {
    // The attack of every placed item and slotted gadget at its permanent level, cards included,
    // summed in single precision in list order.
    float power = 0;
    const auto addAttack = [&power](const EquipmentAttRows& rows) {
        for (const auto& row : rows)
            if (row && row->att == ATTRIBUTE::ATK) power += row->curValue;
    };
    addAttack(GetEquipmentAttBtDatas(MAP_TYPE::NONE, userData().progressData.curVehicle));
    addAttack(GetGadgetAttBtDatas(MAP_TYPE::NONE));
    return power;
}

int GamePlayUtil::GetLeaderBoardValue(LEADER_BOARD type) {
    switch (type) {
        case LEADER_BOARD::ZOMBIE_KILL:
            return ClampToInt(userData().gameStatistic.enemyKill);
        case LEADER_BOARD::POWER: {
            const float scaled = std::ceil(GetPlayerPower() / PowerServerDevide);
            if (std::isnan(scaled)) return 0;
            if (scaled >= 2147483648.f) return std::numeric_limits<int>::max();
            if (scaled <= -2147483648.f) return std::numeric_limits<int>::min();
            return static_cast<int>(scaled);
        }
        default:
            return 0;
    }
}

void GamePlayUtil::SendLeaderBoard(LEADER_BOARD type, std::function<void()> onComplete) {
    const int value = GetLeaderBoardValue(type);
    if (hooks.sendLeaderBoard) hooks.sendLeaderBoard(type, value, std::move(onComplete));
}

// One pending request of each kind: a newer request replaces the stored callback and type.
void GamePlayUtil::GetLeaderBoard(LEADER_BOARD type, LeaderBoardCallback onComplete, int version,
                                  std::function<void()> onFail) {
    onGetLeaderBoardComplete = std::move(onComplete);
    onGetLeaderBoardFail = std::move(onFail);
    curLBGettingType = type;
    if (hooks.requestLeaderBoard) hooks.requestLeaderBoard(type, version);
}

void GamePlayUtil::GetLeaderBoardSuccess(LeaderBoardRows rows, int version, DateTime nextReset) {
    for (LeaderBoardItemData& row : rows) row.type = curLBGettingType;
    if (onGetLeaderBoardComplete) {
        const LeaderBoardCallback call = onGetLeaderBoardComplete;  // it may ask again from inside
        call(std::move(rows), version, nextReset);
    }
}

void GamePlayUtil::GetLeaderBoardFail() {
    if (const auto call = onGetLeaderBoardFail) call();
}

void GamePlayUtil::GetLeaderBoardAroundPlayer(LEADER_BOARD type, LeaderBoardAroundCallback onComplete,
                                              std::function<void()> onFail) {
    onGetLeaderBoardAroundPlayerComplete = std::move(onComplete);
    onGetLeaderBoardAroundPlayerFail = std::move(onFail);
    if (hooks.requestLeaderBoardAroundPlayer) hooks.requestLeaderBoardAroundPlayer(type);
}

void GamePlayUtil::GetLeaderBoardSuccessAroundPlayer(LeaderBoardRows rows) {
    for (LeaderBoardItemData& row : rows) row.type = curLBGettingType;
    if (onGetLeaderBoardAroundPlayerComplete) {
        const LeaderBoardAroundCallback call = onGetLeaderBoardAroundPlayerComplete;
        call(std::move(rows));
    }
}

void GamePlayUtil::GetLeaderBoardAroundPlayerFail() {
    if (const auto call = onGetLeaderBoardAroundPlayerFail) call();
}

bool GamePlayUtil::IsShowDropDownNotify() { return IsShowGoldExtraNotice() || IsShowDailyGiftNotify(); }

std::vector<ChangeLogItemData> GamePlayUtil::GetChangeLog() {
    std::vector<ChangeLogItemData> log;
    for (int i = 1; i <= 99; ++i) {
        const std::string nameKey = "CHANGE_LOG_NAME_" + std::to_string(i);
        if (!Localization::ContainID(nameKey)) continue;
        log.push_back(
            {Localization::GetString(nameKey), Localization::GetString("CHANGE_LOG_DETAIL_" + std::to_string(i))});
    }
    return log;
}

std::string GamePlayUtil::GetDisplayName() {
    std::string& name = userData().profile.displayName;
    if (name.empty()) name = hooks.backendAccountId ? hooks.backendAccountId() : std::string();
    // Offline there is no account yet: a stand-in name from the language table is shown but not
    // saved, so the account's id still takes its place once there is one.
    return name.empty() ? Localization::GetString(kOfflineNameKey) : name;
}

void GamePlayUtil::SyncUserPublicData() {
    if (!DataManager::userPublicData) DataManager::userPublicData = UserPublicData{};
}

std::vector<ProductOwnedItemData> GamePlayUtil::GetListOwnedProduct() {
    std::vector<ProductOwnedItemData> rows;
    const UserData& data = userData();
    for (const std::string& code : ProductCodeName::allProductList) {
        const ProductConfig* cfg = ConfigHelper::GetProductConfigByCodeName(code);
        if (cfg && cfg->GetProductType() == PRODUCT_TYPE::NonConsumable && data.IsHaveProduct(code))
            rows.push_back({code, true});
    }
    while (rows.size() < kProductRows) rows.push_back({});
    return rows;
}

std::string GamePlayUtil::GetRandomEnemyAtkSound(bool isBoss) { return isBoss ? "BossAtk" : "MeleeAtk"; }
std::string GamePlayUtil::GetRandomEnemyAppearSound() { return "EnemyAppear" + std::to_string(DrawOneToThree()); }
std::string GamePlayUtil::GetRandomEnemyDeadSound() { return "EnemyDead" + std::to_string(DrawOneToThree()); }
