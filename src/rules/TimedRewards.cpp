// Rewards that depend on the clock, the days played and the levels reached. Every timer is a stored
// instant plus a configured length, read when asked; a stored instant in the future counts as now,
// so a clock set back never gives negative elapsed time.
#include <algorithm>
#include <limits>

#include "data/Common.h"
#include "data/ConfigHelper.h"
#include "data/GameUtil.h"
#include "data/ProductCodeName.h"
#include "engine/core/Log.h"
#include "foundation/SafeMath.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkCommon.h"

namespace {
int64_t Now() { return GameUtil::GetCurrentTime().Ticks(); }
int64_t Instant(int64_t stored) { return GameUtil::GetPassTimeFromTick(stored).Ticks(); }
bool Owns(const char* product) { return GamePlayUtil::userData().IsHaveProduct(product); }
// An unset hook reads as a preference that was not stored.
bool HasPreference(const char* key) {
    return GamePlayUtil::hooks.hasPreference && GamePlayUtil::hooks.hasPreference(key);
}
}  // namespace

// The products are taken in single precision, as the document's lengths always have been, so one
// hour comes to a little less than 3.6e10 ticks.
int64_t GamePlayUtil::HoursToTicks(float hours) { return SafeMath::Trunc(static_cast<double>(hours * 3.6e10f)); }
// One minute is 6e8 ticks, so ten minutes come to 6,000,000,000.
int64_t GamePlayUtil::MinutesToTicks(float minutes) { return SafeMath::Trunc(static_cast<double>(minutes * 6e8f)); }

// ---- game day and daily gift

DateTime GamePlayUtil::GetStartPlayDate() { return DateTime(userData().gameStatistic.startPlayTime); }

// Counted from midnight of the first day, so the number changes at midnight and not 24 hours after
// the first start. First played at 23:00 and opened at 01:00, the elapsed time is 25 h, which
// gives 25 / 24 + 1 = day 2.
int GamePlayUtil::GetDayFromFirstOpen() {
    const int64_t elapsed = SafeMath::Sub(Now(), GetStartPlayDate().Date().Ticks());
    const int64_t days = elapsed / DateTime::kTicksPerDay;  // toward zero
    // The clamp keeps the cast within int even when a stored date or the clock is far off.
    return static_cast<int>(std::clamp<int64_t>(days + 1, -1'000'000, 1'000'000));
}

// dailyGiftDay counts the days on which this check ran, not calendar days: from zero, checks on
// days 1, 2 and 5 bring it to 3. A second check on the same day, or a clock set back, changes
// nothing.
bool GamePlayUtil::CheckDailyGift() {
    ProgressData& progress = userData().progressData;
    const int day = GetDayFromFirstOpen();
    if (progress.dailyGiftLastCheck >= day) return false;
    progress.dailyGiftLastCheck = day;
    CountUp(progress.dailyGiftDay);
    return true;
}

bool GamePlayUtil::IsUnlockDailyGift() {
    return userData().gameStatistic.battleCount >= ConfigHelper::Config().dailyGiftCfg.battleUnlock;
}

bool GamePlayUtil::IsShowDailyGiftNotify() { return IsUnlockDailyGift() && !userData().progressData.dailyGiftClaimed; }

// Maps a running day onto 1 to 15: day 15 stays 15 and day 16 gives 15 % 15 + 1 = 1. Day 0, before
// any check, gives 0 and so matches no tile.
int GamePlayUtil::GetDGDayOffset(int day) { return static_cast<int>((int64_t{day} - 1) % RkCommon::DG_DAY + 1); }

// A day absent from a table leaves that part of the reward at its default. Gold scales with the
// upgrade price stored at the day change, so upgrades bought during the day do not move it.
RewardConfig GamePlayUtil::GetDailyGiftReward(int cycleDay) {
    const DailyGiftConfig& cfg = ConfigHelper::Config().dailyGiftCfg;
    RewardConfig reward;
    if (const int* gems = cfg.gemReward.get(cycleDay)) reward.gem = *gems;
    if (const int* rate = cfg.goldRewardRate.get(cycleDay))
        reward.gold = SafeMath::Mul(userData().progressData.passDayMaxUpgradeGold, *rate);
    return reward;
}

std::vector<DailyGiftItemData> GamePlayUtil::GetDGItemDataList() {
    const ProgressData& progress = userData().progressData;
    const int curDay = GetDGDayOffset(progress.dailyGiftDay);
    std::vector<DailyGiftItemData> tiles;
    for (int day = 1; day <= RkCommon::DG_DAY; ++day) {
        DailyGiftItemData tile;
        tile.day = day;
        tile.curDay = curDay;
        // Days before the current one show as claimed whether or not they were taken; on day 3,
        // days 1 and 2 do.
        tile.isClaimed = day < curDay || (day == curDay && progress.dailyGiftClaimed);
        tile.reward = GetDailyGiftReward(day);
        // Tested first, so the current day keeps its own look even when it pays gems.
        if (day == curDay)
            tile.type = DAILY_GIFT_TYPE::CUR_DAY;
        else if (tile.reward.gem != 0)
            tile.type = day == RkCommon::DG_DAY ? DAILY_GIFT_TYPE::GEM_SPECIAL : DAILY_GIFT_TYPE::GEM;
        else
            tile.type = DAILY_GIFT_TYPE::GOLD;
        tiles.push_back(tile);
    }
    return tiles;
}

// Only marks and counts the claim; granting the reward and saving are left to the caller.
void GamePlayUtil::SetClaimDailyGift() {
    UserData& data = userData();
    data.progressData.dailyGiftClaimed = true;
    CountUp(data.gameStatistic.dgClaimTimes);
}

// ---- idle reward

int64_t GamePlayUtil::GetIdleFullTime() {
    const GameConfig& cfg = ConfigHelper::Config();
    const ProductParamsConfig& params = cfg.monetizeCfg.productParamsConfig;
    // The passes add up: a base of 8 h with bonuses of 2 h and 4 h, both passes owned, fills in 14
    // h.
    int64_t total = HoursToTicks(cfg.idleResourceConfig.fullTime);
    if (Owns(ProductCodeName::SUB_LIGHT_PASS))
        total = SafeMath::Add(total, HoursToTicks(params.lightPassIdleHourBonus));
    if (Owns(ProductCodeName::SUB_PREMIUM_PASS))
        total = SafeMath::Add(total, HoursToTicks(params.premiumPassIdleHourBonus));
    return total;
}

RewardConfig GamePlayUtil::GetIdleFullReward() {
    const GameConfig& cfg = ConfigHelper::Config();
    const IdleResourceConfig& idle = cfg.idleResourceConfig;
    const ProductParamsConfig& params = cfg.monetizeCfg.productParamsConfig;
    RewardConfig reward;
    const float scaled = idle.rateFullGold * static_cast<float>(userData().progressData.bestBattleGold);
    const int64_t fromBest = SafeMath::Trunc(static_cast<double>(scaled));
    // The configured minimum is a floor: a rate of 0.5 on a best battle of 3,001 gives 1,500,
    // which a minimum of 2,000 raises to 2,000.
    reward.gold = SafeMath::Trunc(
        static_cast<double>(std::max(static_cast<float>(fromBest), static_cast<float>(idle.minFullGold))));
    reward.gem = idle.fullGem;
    if (Owns(ProductCodeName::IDLE_GEM)) reward.gem = SafeMath::Add(reward.gem, idle.iapAddGem);

    // Whole multiples of the base length only: 12 h over 8 h is 1, not 1.5.
    const int64_t base = HoursToTicks(idle.fullTime);
    if (base <= 0) engine::Log::Error("GetIdleFullReward: fullTime must be above 0 hours");
    // A pass counts twice: its hours can raise this whole multiple, and its multiplier is then
    // applied on top. With 8 h base and 8 h bonus the multiple is 2 before the multiplier. A base
    // of zero or less gives 0 instead of a division by zero.
    float multi = base > 0 ? static_cast<float>(GetIdleFullTime() / base) : 0.f;
    if (Owns(ProductCodeName::SUB_LIGHT_PASS)) multi *= params.lightPassIdleMul;
    if (Owns(ProductCodeName::SUB_PREMIUM_PASS)) multi *= params.premiumPassIdleMul;
    reward.Multi(multi);
    // Shown in round hundreds; 64-bit, so any amount is cut exactly.
    reward.gold = reward.gold / 100 * 100;
    return reward;
}

// The share of the full time that has passed, capped at 1: 2 h of 8 h is 0.25. A full time of zero
// or less counts as already full.
float GamePlayUtil::GetIdleRewardPercent() {
    const int64_t full = GetIdleFullTime();
    if (full <= 0) return 1.f;
    const int64_t elapsed = Now() - Instant(userData().progressData.lastTimeClaimIdle);
    return std::min(1.f, static_cast<float>(elapsed) / static_cast<float>(full));
}

// The rounding to hundreds happens before this share is taken, so the result need not be a round
// hundred: a quarter of 1,500 is 375.
RewardConfig GamePlayUtil::GetCurrentIdleResource() {
    RewardConfig reward = GetIdleFullReward();
    reward.Multi(GetIdleRewardPercent());
    return reward;
}

// Goes below zero once the time is full: 10 h after a claim with 8 h to fill gives minus 2 h.
int64_t GamePlayUtil::GetIdleRemainTimeToFull() {
    const int64_t elapsed = Now() - Instant(userData().progressData.lastTimeClaimIdle);
    return SafeMath::Sub(GetIdleFullTime(), elapsed);
}

// Restarts the filling, so the reward has to be read before this call. Nothing is saved here.
void GamePlayUtil::SetClaimIdleReward() { userData().progressData.lastTimeClaimIdle = Now(); }

// Moves the last claim 20 minutes back; with 8 h to fill, about 4 percent then shows.
void GamePlayUtil::FakeIdleForTut() {
    userData().progressData.lastTimeClaimIdle = Now() - 20 * DateTime::kTicksPerMinute;
}

// ---- extra-gold boost

bool GamePlayUtil::IsUnlockGoldExtra() { return IsUnlockStore(); }

// The purchased duration replaces the normal one and is not added to it.
int64_t GamePlayUtil::GetGoldExtraDuration() {
    const ExtraGoldConfig& cfg = ConfigHelper::Config().extraGoldCfg;
    return MinutesToTicks(Owns(ProductCodeName::EXTRA_GOLD) ? cfg.iapDuration : cfg.duration);
}

// Above zero while the boost runs: 30 minutes started 10 minutes ago leave 20, and after 45
// minutes the result is minus 15.
int64_t GamePlayUtil::GetExtraGoldRemainTime() {
    const int64_t end = SafeMath::Add(Instant(userData().progressData.startTimeGoldExtraBoost), GetGoldExtraDuration());
    return SafeMath::Sub(end, Now());
}

// Owning the ad removal keeps the boost on for good, even while the remaining time is negative.
bool GamePlayUtil::IsRemainGoldExtra() { return Owns(ProductCodeName::REMOVE_ADS) || GetExtraGoldRemainTime() > 0; }

float GamePlayUtil::GetGoldExtraValue() {
    const ExtraGoldConfig& cfg = ConfigHelper::Config().extraGoldCfg;
    return Owns(ProductCodeName::EXTRA_GOLD) ? cfg.iapGoldMul : cfg.goldMul;
}

bool GamePlayUtil::IsShowGoldExtraNotice() { return IsUnlockGoldExtra() && !IsRemainGoldExtra(); }

// A new start overwrites the old one, so time left from a running boost is lost, not added.
void GamePlayUtil::ActiveGoldExtraBoost() {
    userData().progressData.startTimeGoldExtraBoost = Now();
    SaveLocalWithNotice();
}

// ---- level gifts

bool GamePlayUtil::IsGitlLevel(int level) { return level % 5 == 3 || level % 5 == 0; }

// Lists the gift levels of the block of ten that holds the level: 13 gives 12 / 10 * 10 = 10, so
// levels 11 to 20 and the gifts 13, 15, 18 and 20. Level 10 still belongs to the first block, and
// level 0 falls into it too.
std::vector<int> GamePlayUtil::GetCurLevelGiftList(int level) {
    const int64_t block = (int64_t{level} - 1) / 10 * 10;
    std::vector<int> gifts;
    // Counted in 64 bits, so the last block below the int limit cannot overflow the counter.
    for (int64_t l = block + 1; l <= block + 10; ++l)
        if (l <= std::numeric_limits<int>::max() && IsGitlLevel(static_cast<int>(l)))
            gifts.push_back(static_cast<int>(l));
    return gifts;
}

// Levels ending in 3 or 8 pay gold, those ending in 5 or 0 pay gems, and other levels pay nothing.
RewardConfig GamePlayUtil::GetLevelGiftReward(int level) {
    RewardConfig reward;
    const int levelsPerMap = RkCommon::LEVEL_PER_STAGE * RkCommon::STAGE_PER_MAP;
    if (level % 5 == 3) {
        const Others& others = ConfigHelper::Config().gamePlayCfg.others;
        // Level 25 gives 24 / 25 + 1 = map 1, and level 26 gives map 2.
        const int map = static_cast<int>((int64_t{level} - 1) / levelsPerMap + 1);
        const int64_t* stored = userData().progressData.levelGiftGoldBase.get(map);
        // A map with no stored base pays from 100.
        const int64_t base = stored ? *stored : 100;
        // 0 to 4 times the offset over the five stages of a map; wide, so a large offset cannot wrap.
        const int64_t k = static_cast<int64_t>(level % levelsPerMap - 3) * others.levelGiftRateOffset / 5;
        // The rate is cut to a whole number before it multiplies the base. Level 33 with an offset
        // of 2 has k = (8 - 3) * 2 / 5 = 2; a base rate of 3.5 makes 5.5, cut to 5, so a base of
        // 100 pays 500.
        const float rate = others.levelGiftRate + static_cast<float>(k);
        reward.gold = SafeMath::Mul(base, SafeMath::Trunc(static_cast<double>(rate)));
    } else if (level % 5 == 0) {
        const int64_t stage = (int64_t{level} - 1) / 5 + 1;
        // Level 5 is stage 1 and pays 6 gems, level 50 is stage 10 and pays 15; from level 100 on
        // the amount stays at 25.
        reward.gem = std::min<int64_t>(stage + 5, 25);
    }
    return reward;
}

// Shows the block holding the lowest unclaimed gift, so an old gift holds the list back: with best
// level 27 and level 8 unclaimed, levels 3 to 10 are shown.
std::vector<LevelGiftItemData> GamePlayUtil::GetLevelGiftLevelData() {
    const ProgressData& progress = userData().progressData;
    const auto& claimed = progress.levelGiftClaimed;
    const auto isClaimed = [&](int l) { return std::find(claimed.begin(), claimed.end(), l) != claimed.end(); };
    int first = 0;
    // Looking five levels past the best one reaches the next gift when all passed ones are
    // claimed: at best level 10 it finds 13 and opens the second block. If nothing is found, first
    // stays 0 and the first block is shown.
    const int64_t last = static_cast<int64_t>(progress.bestLevel) + 5;
    for (int64_t l = 1; l <= last; ++l) {
        if (IsGitlLevel(static_cast<int>(l)) && !isClaimed(static_cast<int>(l))) {
            first = static_cast<int>(l);
            break;
        }
    }
    std::vector<LevelGiftItemData> items;
    for (int level : GetCurLevelGiftList(first)) {
        LevelGiftItemData item;
        item.level = level;
        item.reward = GetLevelGiftReward(level);
        item.isPass = progress.bestLevel >= level;
        item.isClaimed = isClaimed(level);
        items.push_back(item);
    }
    return items;
}

// The level is added as given, so the caller has to make sure it is passed and not yet claimed.
void GamePlayUtil::SetClaimLevelGift(int level) {
    userData().progressData.levelGiftClaimed.push_back(level);
    SaveLocalWithNotice();
}

// ---- free store gems

bool GamePlayUtil::IsUnlockStore() {
    return userData().progressData.bestLevel >= ConfigHelper::Config().monetizeCfg.shopConfig.levelUnlock;
}

int64_t GamePlayUtil::GetStoreFreeColdDown() {
    return HoursToTicks(ConfigHelper::Config().monetizeCfg.shopConfig.hoursForFree);
}

// Zero or less means the free gems can be claimed.
int64_t GamePlayUtil::GetStoreFreeRemainTime() {
    const int64_t next = SafeMath::Add(Instant(userData().progressData.lastTimeClaimStore), GetStoreFreeColdDown());
    return SafeMath::Sub(next, Now());
}

// Dates the last claim exactly one cooldown back, which brings the remaining time to zero.
void GamePlayUtil::ForceCanClaimFreeStore() {
    userData().progressData.lastTimeClaimStore = SafeMath::Sub(Now(), GetStoreFreeColdDown());
}

// ---- free result rolls, interstitial spacing, offers

bool GamePlayUtil::IsRemainFreeAdsRoll(GO_ROLL_RESULT roll) {
    // The plain roll and owners of the ad removal are not held to the daily limits.
    if (roll == GO_ROLL_RESULT::X1 || Owns(ProductCodeName::REMOVE_ADS)) return true;
    const MonetizeConfig& cfg = ConfigHelper::Config().monetizeCfg;
    const ProgressData& progress = userData().progressData;
    // The counters start again at each day change. With 2 free times, counts of 0 and 1 pass and 2
    // does not.
    switch (roll) {
        case GO_ROLL_RESULT::X15:
            return progress.roll15InDay < cfg.roll15FreeTimes;
        case GO_ROLL_RESULT::X2:
            return progress.roll2InDay < cfg.roll2FreeTimes;
        case GO_ROLL_RESULT::X4:
            return progress.roll4InDay < cfg.roll4FreeTimes;
        default:
            return false;
    }
}

void GamePlayUtil::UserFreeAdsRoll(GO_ROLL_RESULT roll) {
    ProgressData& progress = userData().progressData;
    switch (roll) {
        case GO_ROLL_RESULT::X15:
            CountUp(progress.roll15InDay);
            break;
        case GO_ROLL_RESULT::X2:
            CountUp(progress.roll2InDay);
            break;
        case GO_ROLL_RESULT::X4:
            CountUp(progress.roll4InDay);
            break;
        default:
            break;
    }
}

int GamePlayUtil::GetItAdsGap() {
    const int battles = userData().gameStatistic.battleCount;
    // The first entry whose key reaches the battle count wins, so the keys must come in rising
    // order. With 5 and 10 configured, 7 battles take the gap of 10, and 11 battles find none and
    // give 0.
    for (const auto& [key, gap] : ConfigHelper::Config().monetizeCfg.itGapByBattle)
        if (key >= battles) return gap;
    return 0;
}

bool GamePlayUtil::IsShowGameSpeedIAP() {
    const bool eligible =
        userData().gameStatistic.purchaseCount > 0 || HasPreference(Common::PLAYER_PREFER_UNLOCK_FEATURES);
    return eligible && !Owns(ProductCodeName::GAME_SPEED);
}

bool GamePlayUtil::IsShowIdleRewardIAP() {
    const UserData& data = userData();
    // The offer opens on gift day 7 for players without a purchase. Once it is marked as shown, a
    // later purchase does not withdraw it; owning the product does.
    const bool eligible = (data.progressData.dailyGiftDay >= 7 && data.gameStatistic.purchaseCount == 0) ||
                          data.gameStatistic.isShownIdleGemIap || HasPreference(Common::PLAYER_PREFER_UNLOCK_FEATURES);
    return eligible && !Owns(ProductCodeName::IDLE_GEM);
}

bool GamePlayUtil::IsHaveNonConsumableProduct() {
    for (const std::string& code : userData().profile.ownedProducts)
        if (ConfigHelper::GetProductType(code) == PRODUCT_TYPE::NonConsumable) return true;
    return false;
}
