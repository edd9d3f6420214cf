#include <limits>

#include "RulesFixture.h"

namespace rulestest {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

using TimedRewards = RulesFixture;

TEST_F(TimedRewards, ConfiguredLengthsAreFormedInSinglePrecision) {
    EXPECT_EQ(GamePlayUtil::HoursToTicks(1), 35999997952);  // 3.6e10 is not exact as a float
    EXPECT_EQ(GamePlayUtil::HoursToTicks(4), 143999991808);
    EXPECT_EQ(GamePlayUtil::MinutesToTicks(30), 17999998976);
    EXPECT_EQ(GamePlayUtil::MinutesToTicks(0.5f), 300000000);
}

TEST_F(TimedRewards, TheGameDayTurnsAtMidnightWhateverTheHourOfTheFirstStart) {
    user.gameStatistic.startPlayTime = DateTime::FromDate(2027, 1, 4, 23, 59).Ticks();
    Shift(user.gameStatistic.startPlayTime - Now());
    EXPECT_EQ(GamePlayUtil::GetDayFromFirstOpen(), 1);
    Shift(2 * kMinute);
    EXPECT_EQ(GamePlayUtil::GetDayFromFirstOpen(), 2);
    Shift(kDay - 2 * kMinute);
    EXPECT_EQ(GamePlayUtil::GetDayFromFirstOpen(), 2);
    Shift(kMinute);
    EXPECT_EQ(GamePlayUtil::GetDayFromFirstOpen(), 3);
    Shift(-5 * kDay);  // before the first start: never a crash, just an early day
    EXPECT_LT(GamePlayUtil::GetDayFromFirstOpen(), 1);
}

TEST_F(TimedRewards, TheDailyGiftAdvancesOncePerDayPlayedAndNotWhenTheClockGoesBack) {
    user.gameStatistic.startPlayTime = Now();
    EXPECT_TRUE(GamePlayUtil::CheckDailyGift());
    EXPECT_FALSE(GamePlayUtil::CheckDailyGift());
    EXPECT_EQ(user.progressData.dailyGiftDay, 1);
    std::vector<DailyGiftItemData> tiles = GamePlayUtil::GetDGItemDataList();
    ASSERT_EQ(tiles.size(), 15u);
    EXPECT_EQ(tiles[0].type, DAILY_GIFT_TYPE::CUR_DAY);

    Shift(kDay);
    GamePlayUtil::CheckDailyGift();
    Shift(3 * kDay);  // days 3 and 4 skipped
    GamePlayUtil::CheckDailyGift();
    EXPECT_EQ(user.progressData.dailyGiftDay, 3);
    Shift(-2 * kDay);
    EXPECT_FALSE(GamePlayUtil::CheckDailyGift());
    EXPECT_EQ(user.progressData.dailyGiftDay, 3);

    // Today's tile is claimed only once the claim is made; days before it are.
    user.progressData.passDayMaxUpgradeGold = 700;
    tiles = GamePlayUtil::GetDGItemDataList();
    EXPECT_TRUE(tiles[0].isClaimed);
    EXPECT_EQ(tiles[0].reward.gold, 1400);
    EXPECT_FALSE(tiles[2].isClaimed);
    EXPECT_EQ(tiles[2].type, DAILY_GIFT_TYPE::CUR_DAY);
    EXPECT_EQ(tiles[3].type, DAILY_GIFT_TYPE::GOLD);
    EXPECT_EQ(tiles[14].type, DAILY_GIFT_TYPE::GEM_SPECIAL);
    GamePlayUtil::SetClaimDailyGift();
    EXPECT_TRUE(GamePlayUtil::GetDGItemDataList()[2].isClaimed);
    EXPECT_EQ(user.gameStatistic.dgClaimTimes, 1);
    EXPECT_FALSE(GamePlayUtil::IsShowDailyGiftNotify());

    // Past midnight with the game still open, a refresh of the popup moves the gift on, but the
    // claim stays until the next start processes the day change.
    Shift(3 * kDay);
    EXPECT_TRUE(GamePlayUtil::CheckDailyGift());
    EXPECT_EQ(user.progressData.dailyGiftDay, 4);
    EXPECT_TRUE(user.progressData.dailyGiftClaimed);
    EXPECT_TRUE(GamePlayUtil::GetDGItemDataList()[3].isClaimed);
}

TEST_F(TimedRewards, DailyGiftCycleAndRewards) {
    const std::pair<int, int> offsets[] = {{1, 1}, {15, 15}, {16, 1}, {31, 1}, {0, 0}};
    for (auto [day, cycleDay] : offsets) EXPECT_EQ(GamePlayUtil::GetDGDayOffset(day), cycleDay) << day;
    EXPECT_EQ(GamePlayUtil::GetDailyGiftReward(3).gem, 20);
    EXPECT_TRUE(GamePlayUtil::GetDailyGiftReward(2).IsEmpty());  // no key: nothing
    user.progressData.passDayMaxUpgradeGold = kMax / 2 + 1;
    EXPECT_EQ(GamePlayUtil::GetDailyGiftReward(1).gold, kMax);  // saturates
}

TEST_F(TimedRewards, IdleRewardWorkedValues) {
    constexpr int64_t k8h = 287999983616, k4h = 143999991808;  // single-precision hours
    struct Case {
        int64_t bestBattleGold;
        const char* product;
        int64_t fullTicks;
        int64_t gold, gem;
    };
    const Case cases[] = {
        {1234, nullptr, k8h, 1000, 5},  // the floor wins
        {5000, nullptr, k8h, 2500, 5},  // half the best battle
        {5198, nullptr, k8h, 2500, 5},  // 2599 cut to hundreds
        // 12 h over 8 h is factor 1, times 1.5: gold 3750 cut to 3700, gems 7.5 to even 8.
        {5000, "SUB_LIGHT_PASS", k8h + k4h, 3700, 8},
        {5000, "SUB_PREMIUM_PASS", 2 * k8h, 10000, 20},  // factor 2, times 2
        {5000, "IDLE_GEM", k8h, 2500, 15},
        // Far beyond 32 bits the cut to hundreds stays exact (single precision rounds the product).
        {3'000'000'000'000, nullptr, k8h, 1'500'000'026'600, 5},
    };
    for (const Case& c : cases) {
        user = UserData();
        user.progressData.bestBattleGold = c.bestBattleGold;
        if (c.product) Own(c.product);
        SCOPED_TRACE(c.bestBattleGold);
        EXPECT_EQ(GamePlayUtil::GetIdleFullTime(), c.fullTicks);
        const RewardConfig full = GamePlayUtil::GetIdleFullReward();
        EXPECT_EQ(full.gold, c.gold);
        EXPECT_EQ(full.gem, c.gem);
    }
    // A brand-new save has never claimed: full at once.
    user = UserData();
    EXPECT_FLOAT_EQ(GamePlayUtil::GetIdleRewardPercent(), 1.f);
    EXPECT_LT(GamePlayUtil::GetIdleRemainTimeToFull(), 0);
}

TEST_F(TimedRewards, IdleRewardFillsWithTimeAndAClockSetBackGivesNothingNegative) {
    user.progressData.bestBattleGold = 5000;
    GamePlayUtil::SetClaimIdleReward();
    EXPECT_FLOAT_EQ(GamePlayUtil::GetIdleRewardPercent(), 0.f);
    Shift(2 * kHour);
    EXPECT_NEAR(GamePlayUtil::GetIdleRewardPercent(), 0.25f, 1e-6);
    const RewardConfig now = GamePlayUtil::GetCurrentIdleResource();
    EXPECT_EQ(now.gold, 625);
    EXPECT_EQ(now.gem, 1);  // 1.25 to the nearest
    Shift(-5 * kHour);      // the claim now lies in the future, so it counts as now
    EXPECT_FLOAT_EQ(GamePlayUtil::GetIdleRewardPercent(), 0.f);
    EXPECT_EQ(GamePlayUtil::GetIdleRemainTimeToFull(), GamePlayUtil::GetIdleFullTime());
    EXPECT_TRUE(GamePlayUtil::GetCurrentIdleResource().IsEmpty());
    Shift(3 * kDay);  // a gap of days fills it and no more
    EXPECT_FLOAT_EQ(GamePlayUtil::GetIdleRewardPercent(), 1.f);
    EXPECT_EQ(GamePlayUtil::GetCurrentIdleResource().gold, 2500);
    GamePlayUtil::FakeIdleForTut();
    EXPECT_EQ(user.progressData.lastTimeClaimIdle, Now() - 20 * kMinute);
}

TEST_F(TimedRewards, TheExtraGoldBoost) {
    EXPECT_FALSE(GamePlayUtil::IsShowGoldExtraNotice());  // the store is locked
    user.progressData.bestLevel = 10;
    EXPECT_TRUE(GamePlayUtil::IsShowGoldExtraNotice());
    GamePlayUtil::ActiveGoldExtraBoost();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(GamePlayUtil::IsRemainGoldExtra());
    EXPECT_FLOAT_EQ(GamePlayUtil::GetGoldExtraValue(), 0.5f);
    Shift(29 * kMinute);
    EXPECT_TRUE(GamePlayUtil::IsRemainGoldExtra());
    Shift(-3 * kDay);  // set back: the start counts as now, so the boost runs its whole length again
    EXPECT_TRUE(GamePlayUtil::IsRemainGoldExtra());
    EXPECT_GT(GamePlayUtil::GetExtraGoldRemainTime(), 29 * kMinute);
    Shift(3 * kDay + 2 * kMinute);
    EXPECT_FALSE(GamePlayUtil::IsRemainGoldExtra());

    Own("EXTRA_GOLD");  // longer and stronger
    EXPECT_TRUE(GamePlayUtil::IsRemainGoldExtra());
    EXPECT_FLOAT_EQ(GamePlayUtil::GetGoldExtraValue(), 1.f);
    Shift(30 * kMinute);
    EXPECT_FALSE(GamePlayUtil::IsRemainGoldExtra());
    Own("REMOVE_ADS");  // always on, even with the time run out
    EXPECT_TRUE(GamePlayUtil::IsRemainGoldExtra());
    EXPECT_LT(GamePlayUtil::GetExtraGoldRemainTime(), 0);
    EXPECT_FALSE(GamePlayUtil::IsShowGoldExtraNotice());
}

TEST_F(TimedRewards, LevelGiftRewards) {
    user.progressData.levelGiftGoldBase.set(2, 5000);
    struct Case {
        int level;
        int64_t gold, gem;
    };
    // Rate 2.5 and offset 3: the five stages of a map add 0, 3, 6, 9 and 12, and the sum is cut
    // toward zero before it multiplies the base (100 without a stored one).
    const Case cases[] = {{3, 200, 0},    {8, 500, 0}, {13, 800, 0}, {18, 1100, 0}, {23, 1400, 0},
                          {28, 10000, 0}, {30, 0, 11}, {125, 0, 25}, {4, 0, 0}};
    for (const Case& c : cases) {
        const RewardConfig r = GamePlayUtil::GetLevelGiftReward(c.level);
        EXPECT_EQ(r.gold, c.gold) << c.level;
        EXPECT_EQ(r.gem, c.gem) << c.level;
    }
    // A huge stored base saturates instead of wrapping.
    user.progressData.levelGiftGoldBase.set(1, kMax / 2);
    EXPECT_EQ(GamePlayUtil::GetLevelGiftReward(23).gold, kMax);
    EXPECT_TRUE(GamePlayUtil::IsGitlLevel(10));
    EXPECT_FALSE(GamePlayUtil::IsGitlLevel(11));
    EXPECT_EQ(GamePlayUtil::GetCurLevelGiftList(0), (std::vector{3, 5, 8, 10}));
    EXPECT_EQ(GamePlayUtil::GetCurLevelGiftList(20), (std::vector{13, 15, 18, 20}));
}

TEST_F(TimedRewards, TheLevelGiftListShowsTheBlockOfTheFirstUnclaimedGift) {
    user.progressData.bestLevel = 12;
    user.progressData.levelGiftClaimed = {3, 5, 8, 10};
    std::vector<LevelGiftItemData> items = GamePlayUtil::GetLevelGiftLevelData();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].level, 13);
    EXPECT_FALSE(items[0].isPass);
    EXPECT_EQ(items[3].level, 20);

    GamePlayUtil::SetClaimLevelGift(13);
    GamePlayUtil::SetClaimLevelGift(15);
    EXPECT_EQ(saves, 2);
    items = GamePlayUtil::GetLevelGiftLevelData();
    EXPECT_EQ(items[0].level, 3);  // nothing left up to 17: the first block again
    EXPECT_TRUE(items[0].isClaimed);
    EXPECT_TRUE(items[0].isPass);
}

TEST_F(TimedRewards, FreeRollsResetOnANewDay) {
    EXPECT_TRUE(GamePlayUtil::IsRemainFreeAdsRoll(GO_ROLL_RESULT::X1));
    EXPECT_FALSE(GamePlayUtil::IsRemainFreeAdsRoll(GO_ROLL_RESULT::X4));
    GamePlayUtil::UserFreeAdsRoll(GO_ROLL_RESULT::X15);
    EXPECT_TRUE(GamePlayUtil::IsRemainFreeAdsRoll(GO_ROLL_RESULT::X15));
    GamePlayUtil::UserFreeAdsRoll(GO_ROLL_RESULT::X15);
    EXPECT_FALSE(GamePlayUtil::IsRemainFreeAdsRoll(GO_ROLL_RESULT::X15));
    GamePlayUtil::UserFreeAdsRoll(GO_ROLL_RESULT::X1);  // counts nothing
    GamePlayUtil::CheckPassDay();
    Shift(kDay);
    ASSERT_TRUE(GamePlayUtil::CheckPassDay());
    GamePlayUtil::ProcessPassDay();
    EXPECT_TRUE(GamePlayUtil::IsRemainFreeAdsRoll(GO_ROLL_RESULT::X15));
    Own("REMOVE_ADS");
    EXPECT_TRUE(GamePlayUtil::IsRemainFreeAdsRoll(GO_ROLL_RESULT::X4));
}

TEST_F(TimedRewards, StoreTimerAdvertGapAndOffers) {
    user.progressData.bestLevel = 10;
    GamePlayUtil::ForceCanClaimFreeStore();
    EXPECT_EQ(GamePlayUtil::GetStoreFreeRemainTime(), 0);
    Shift(1);
    EXPECT_TRUE(GamePlayUtil::IsCanClaimFreeStore());

    const std::pair<int, int> gaps[] = {{0, 0}, {3, 0}, {5, 2}, {10, 2}, {11, 3}, {2000, 0}};
    for (auto [battles, gap] : gaps) {
        user.gameStatistic.battleCount = battles;
        EXPECT_EQ(GamePlayUtil::GetItAdsGap(), gap) << battles;
    }

    bool unlockFeatures = false;
    GamePlayUtil::hooks.hasPreference = [&](const std::string& key) {
        return key == "UnlockFeatures" && unlockFeatures;
    };
    EXPECT_FALSE(GamePlayUtil::IsShowGameSpeedIAP());
    EXPECT_FALSE(GamePlayUtil::IsShowIdleRewardIAP());
    user.progressData.dailyGiftDay = 7;
    EXPECT_TRUE(GamePlayUtil::IsShowIdleRewardIAP());
    user.gameStatistic.purchaseCount = 1;
    EXPECT_FALSE(GamePlayUtil::IsShowIdleRewardIAP());
    EXPECT_TRUE(GamePlayUtil::IsShowGameSpeedIAP());
    unlockFeatures = true;
    EXPECT_TRUE(GamePlayUtil::IsShowIdleRewardIAP());
    Own("IDLE_GEM");
    EXPECT_FALSE(GamePlayUtil::IsShowIdleRewardIAP());

    EXPECT_FALSE(GamePlayUtil::IsHaveNonConsumableProduct());  // IDLE_GEM is not in this document
    Own("GEM_PACK1");
    EXPECT_FALSE(GamePlayUtil::IsHaveNonConsumableProduct());
    Own("CARD_SLOT");
    EXPECT_TRUE(GamePlayUtil::IsHaveNonConsumableProduct());
}

}  // namespace
}  // namespace rulestest
