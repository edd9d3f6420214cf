#include "RulesFixture.h"

namespace rulestest {
namespace {

using Products = RulesFixture;

TEST_F(Products, ALastingPackGrantsAndCountsOnlyOnItsFirstClaim) {
    std::vector<std::string> events;
    GamePlayUtil::hooks.logEvent = [&](const std::string& e) { events.push_back(e); };
    EXPECT_TRUE(GamePlayUtil::ClaimProduct("CARD_SLOT"));
    EXPECT_TRUE(GamePlayUtil::ClaimProduct("CARD_SLOT"));
    EXPECT_EQ(user.cardFunctionData.cardSlot, 2);
    EXPECT_TRUE(user.cardFunctionData.isHaveIapSlot);
    EXPECT_EQ(user.gem, 5);
    EXPECT_EQ(user.gameStatistic.purchaseCount, 1);
    EXPECT_EQ(user.profile.ownedProducts, std::vector<std::string>{"CARD_SLOT"});
    EXPECT_EQ(alerts, std::vector<std::string>{"ALERT_IAP_SUCCESS"});
    // Each claim still plays, logs and syncs.
    EXPECT_EQ(sounds, (std::vector<std::string>{"buySuccess", "buySuccess"}));
    EXPECT_EQ(events, (std::vector<std::string>{"IAPSuccess", "IAPSuccess"}));
    EXPECT_EQ(cloudSaves, 2);
    EXPECT_FALSE(GamePlayUtil::isNoAds);
}

TEST_F(Products, ConsumablesGrantEveryTimeAndSubscriptionsGrantNothingHere) {
    struct Case {
        const char* code;
        int64_t gemsAfterTwo;
        int purchases;
    };
    // A subscription's benefits come from owning it, which the store records, not from the claim.
    const Case cases[] = {{"GEM_PACK1", 200, 2}, {"GEM_PACK2", 400, 2}, {"SUB_LIGHT_PASS", 0, 0}};
    for (const Case& c : cases) {
        user = UserData();
        GamePlayUtil::ClaimProduct(c.code);
        GamePlayUtil::ClaimProduct(c.code);
        EXPECT_EQ(user.gem, c.gemsAfterTwo) << c.code;
        EXPECT_EQ(user.gameStatistic.purchaseCount, c.purchases) << c.code;
        EXPECT_TRUE(user.profile.ownedProducts.empty()) << c.code;
    }
}

TEST_F(Products, GoldPacksCompoundAndSwitchAdvertsOff) {
    int banners = 0;
    GamePlayUtil::hooks.hideBanner = [&] { ++banners; };
    GamePlayUtil::ClaimProduct("BEGINNER_PACK");
    EXPECT_EQ(GamePlayUtil::goldMulti, 2);
    GamePlayUtil::ClaimProduct("MASTER_PACK");
    GamePlayUtil::ClaimProduct("LEGEND_PACK");
    EXPECT_EQ(GamePlayUtil::goldMulti, 24);
    EXPECT_TRUE(GamePlayUtil::isNoAds);
    EXPECT_EQ(banners, 3);
    EXPECT_EQ(user.gold, 6000);
    EXPECT_EQ(user.gameStatistic.purchaseCount, 3);
}

TEST_F(Products, AProductTheConfigurationLacksIsLoggedAndGrantsNothing) {
    ErrorLog log;
    EXPECT_FALSE(GamePlayUtil::ClaimProduct("GEM_PACK9"));
    GamePlayUtil::BuyProduct("EXTRA_GOLD");
    EXPECT_EQ(log.Count(), 2);
    EXPECT_EQ(log.Last(), "ClaimProduct unknown product: EXTRA_GOLD");
    EXPECT_TRUE(user.profile.ownedProducts.empty());
    EXPECT_EQ(user.gameStatistic.purchaseCount, 0);
    EXPECT_EQ(saves + cloudSaves, 0);
    EXPECT_TRUE(sounds.empty());
    // The free gems are claimed through the store button only.
    EXPECT_TRUE(GamePlayUtil::ClaimProduct("GEM_FREE"));
    EXPECT_EQ(user.gem, 0);
}

TEST_F(Products, FreeGemsWaitTheirIntervalOnTheCorrectedClock) {
    std::vector<int64_t> intervals;
    GamePlayUtil::hooks.scheduleNotify = [&](const std::string& id, const std::string& title, int64_t s, bool repeat) {
        EXPECT_EQ(id, "291919");
        EXPECT_EQ(title, "SYSTEM_NOTI_GEM_STORE");
        EXPECT_TRUE(repeat);
        intervals.push_back(s);
    };
    GamePlayUtil::BuyProduct("GEM_FREE");  // the store is still locked
    EXPECT_EQ(alerts, std::vector<std::string>{"ALERT_FREE_STORE_NOT_READY"});
    user.progressData.bestLevel = 10;
    GamePlayUtil::BuyProduct("GEM_FREE");
    EXPECT_EQ(user.gem, 15);
    EXPECT_EQ(user.gameStatistic.storeFreeGem, 15);
    EXPECT_EQ(user.progressData.lastTimeClaimStore, Now());
    EXPECT_EQ(intervals, std::vector<int64_t>{14400});
    EXPECT_EQ(cloudSaves, 1);

    // The device clock runs two hours fast; the corrected clock is what counts.
    GameUtil::SetLocalTimeOffset(TimeSpan(-2 * kHour));
    Shift(2 * kHour + 4 * kHour - kMinute);
    GamePlayUtil::BuyProduct("GEM_FREE");
    EXPECT_EQ(user.gem, 15);
    EXPECT_EQ(alerts.size(), 2u);
    Shift(2 * kMinute);
    GamePlayUtil::BuyProduct("GEM_FREE");
    EXPECT_EQ(user.gem, 30);

    // The clock set back a day: the last claim, now in the future, counts as now, and setting the
    // clock back earns nothing: the gems wait until the clock is past the claim again.
    Shift(-kDay);
    EXPECT_GE(GamePlayUtil::GetStoreFreeRemainTime(), 4 * kHour - kMinute);
    Shift(4 * kHour);
    GamePlayUtil::BuyProduct("GEM_FREE");
    EXPECT_EQ(user.gem, 30);
    Shift(kDay + kMinute);  // four hours and a minute after the claim
    GamePlayUtil::BuyProduct("GEM_FREE");
    EXPECT_EQ(user.gem, 45);
}

}  // namespace
}  // namespace rulestest
