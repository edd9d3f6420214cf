// The shipped configuration's sections for the store and the timed rewards, and long random runs of
// the rule operations over it, checking what must always hold.
#include <random>

#include "RulesFixture.h"
#include "data/IOUtilities.h"
#include "data/ProductCodeName.h"
#include "data/RecordText.h"
#include "engine/assets/Resources.h"

namespace rulestest {
namespace {

// Builds a configuration from the shipped store and reward sections and the fixture's small
// gameplay section. The Resources service is registered with the content folder first, since the
// document is loaded by an asset name relative to it.
GameConfig ShippedConfig(engine::Engine& engine) {
    engine.AddService<engine::Resources>(std::string(TILVARO_TEST_DATA) + "/../../content", "");
    GameConfig cfg = IOUtilities::LoadFromJsonAssets("Configs/GameConfig", GameConfig{});
    // The gameplay half is another document section; the runs need only a vehicle and a weapon.
    cfg.gamePlayCfg = TestConfig().gamePlayCfg;
    return cfg;
}

using Shipped = RulesFixture;

TEST_F(Shipped, TheDocumentPricesEveryProductAndEveryDayOfTheGiftCycle) {
    const GameConfig cfg = ShippedConfig(engine);
    const ShopConfig& shop = cfg.monetizeCfg.shopConfig;
    EXPECT_EQ(shop.productList.size(), 17u);
    // Works on a copy, because GEM_FREE is appended for the check and the shared list must not
    // change.
    std::vector<std::string> codes = ProductCodeName::allProductList;
    codes.push_back(ProductCodeName::GEM_FREE);
    for (const std::string& code : codes) {
        const ProductConfig* p = shop.GetProdcutConfig(code);
        // Stops here when a product is missing, since the checks below use the pointer.
        ASSERT_TRUE(p) << code;
        // The kind must be spelt exactly, or the pack silently turns consumable.
        EXPECT_TRUE(p->productType == "Consumable" || p->productType == "NonConsumable" ||
                    p->productType == "Subscription")
            << code;
    }
    // These packs are bought once and kept, so reading them as consumable would let them be sold
    // again.
    for (const char* gold : {"BEGINNER_PACK", "MASTER_PACK", "LEGEND_PACK", "REMOVE_ADS", "CARD_SLOT", "IDLE_GEM"})
        EXPECT_EQ(shop.GetProdcutConfig(gold)->GetProductType(), PRODUCT_TYPE::NonConsumable) << gold;
    // A day may give gems or gold, but a day in neither table would have no reward.
    for (int day = 1; day <= 15; ++day)
        EXPECT_TRUE(cfg.dailyGiftCfg.gemReward.contains(day) || cfg.dailyGiftCfg.goldRewardRate.contains(day)) << day;
    EXPECT_TRUE(cfg.dailyGiftCfg.gemReward.contains(15));  // the cycle ends on a gem day
    EXPECT_GT(cfg.idleResourceConfig.fullTime, 0);
    EXPECT_GT(shop.hoursForFree, 0);
    // Starts below zero so that a first key of 0 is accepted.
    int lastKey = -1;
    for (const auto& [battles, gap] : cfg.monetizeCfg.itGapByBattle) {
        EXPECT_GT(battles, lastKey);  // read first entry first, so kept ascending
        lastKey = battles;
    }
}

// Plays 1500 random operations for each of six seeds and checks the invariants after each step,
// then checks that the save survives being written and read back. The operations are called in no
// sensible order and with extreme amounts, so the rules have to hold by themselves and not through
// careful callers.
TEST_F(Shipped, LongRandomRunsKeepGoldOwnedAndTheSaveReloadsEqual) {
    ConfigHelper::SetConfig(ShippedConfig(engine));
    std::vector<std::string> codes = ProductCodeName::allProductList;
    codes.push_back("GEM_FREE");
    // An unknown code sends BuyProduct down the path for products it cannot find.
    codes.push_back("NOT_A_PACK");
    // The ends of the 64-bit range are included so that additions which would overflow are
    // exercised along with ordinary amounts.
    const int64_t extremes[] = {
        0, 1, -1, 999, -1000, 1'000'000'007, std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        // Fixed seeds make a failure repeatable: the sequence of mt19937 is set by the standard.
        // Plain remainders are used because the library distributions may give other numbers on
        // another platform.
        std::mt19937 rng(seed);
        // Gives 0 to n - 1; n must be above 0.
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
        // About one amount in three is an extreme; the others run from -30000 to 69999, so
        // negative ones are common as well.
        auto amount = [&] { return pick(3) == 0 ? extremes[pick(8)] : static_cast<int64_t>(rng() % 100000) - 30000; };
        user = UserData();
        battle = GamePlayData();
        // State kept outside the records has to be reset too, or one seed would influence the next
        // and a failure could not be repeated alone.
        GamePlayUtil::ResetState();
        GamePlayUtil::CheckAtFirstOpen();
        for (int step = 0; step < 1500; ++step) {
            // The cases stop at 13, so a draw of 14 does nothing and the checks run on an
            // unchanged state.
            switch (pick(15)) {
                case 0:
                    GamePlayUtil::ResourceChange(static_cast<RESOURCE_TYPE>(pick(4)), amount());
                    break;
                case 1: {
                    RewardConfig r;
                    r.gold = amount();
                    r.gem = amount();
                    r.coin = amount();
                    GamePlayUtil::GetResourceReward(&r, pick(2) == 0);
                    break;
                }
                case 2:
                    GamePlayUtil::SpendResource(RESOURCE_TYPE::GOLD, amount());
                    break;
                case 3:
                    GamePlayUtil::BuyProduct(codes[pick(static_cast<int>(codes.size()))]);
                    break;
                case 4:
                    // Moves the clock by anything from half a day back to almost two and a half
                    // days ahead, so time running backwards is covered.
                    Shift(static_cast<int64_t>(rng() % (3 * kDay)) - kDay / 2);
                    break;
                case 5:
                    GamePlayUtil::CheckAtGameStart();
                    if (GamePlayUtil::CheckPassDay()) GamePlayUtil::ProcessPassDay();
                    break;
                case 6:
                    if (!user.progressData.dailyGiftClaimed) {
                        // The reward is worked out and held as a value before the claim is marked,
                        // so marking cannot change what is paid out.
                        const RewardConfig r = GamePlayUtil::GetDailyGiftReward(
                            GamePlayUtil::GetDGDayOffset(user.progressData.dailyGiftDay));
                        GamePlayUtil::SetClaimDailyGift();
                        GamePlayUtil::GetResourceReward(&r, true);
                    }
                    break;
                case 7: {
                    // Same order as for the daily gift: read the reward, mark it claimed, then
                    // pay.
                    const RewardConfig r = GamePlayUtil::GetCurrentIdleResource();
                    GamePlayUtil::SetClaimIdleReward();
                    GamePlayUtil::GetResourceReward(&r, false);
                    break;
                }
                case 8:
                    GamePlayUtil::ActiveGoldExtraBoost();
                    break;
                case 9:
                    user.progressData.bestLevel = pick(200);
                    break;
                case 10:
                    // The second form reaches just under 2^52, large enough to strain rewards
                    // derived from the best battle without sitting at the very end of the range.
                    // The cast comes first so that the shift is done in 64 bits.
                    user.progressData.bestBattleGold = pick(2) ? amount() : static_cast<int64_t>(rng()) << 20;
                    break;
                case 11: {
                    const std::vector<LevelGiftItemData> gifts = GamePlayUtil::GetLevelGiftLevelData();
                    for (const LevelGiftItemData& g : gifts) {
                        // Takes the first gift that is reached and unclaimed, and the break after
                        // it limits a step to one claim.
                        if (!g.isPass || g.isClaimed) continue;
                        GamePlayUtil::GetResourceReward(&g.reward, true);
                        GamePlayUtil::SetClaimLevelGift(g.level);
                        break;
                    }
                    break;
                }
                case 12:
                    battle = GamePlayUtil::BuildGameDataMainBattle();
                    break;
                case 13:
                    if (GamePlayUtil::IsRemainFreeAdsRoll(static_cast<GO_ROLL_RESULT>(pick(4))))
                        GamePlayUtil::UserFreeAdsRoll(static_cast<GO_ROLL_RESULT>(pick(4)));
                    break;
            }
            // Holds after each operation, including spending and negative rewards; the seed and
            // step in the message are enough to replay the failure.
            ASSERT_GE(user.gold, 0) << "seed " << seed << " step " << step;
            const float fill = GamePlayUtil::GetIdleRewardPercent();
            // A fill that is not a number fails both comparisons, so a division by zero would show
            // up here too.
            ASSERT_TRUE(fill >= 0.f && fill <= 1.f) << fill;
            ASSERT_TRUE(user.cardFunctionData.cardSlot >= 1 || user.cardFunctionData.cardSlot < 0);
            ASSERT_TRUE(user.assetData.vehicleList.contains(user.progressData.curVehicle) ||
                        user.progressData.curVehicle.empty());
        }
        const std::string text = RecordToText(user);
        // Compares text with text: whatever state the run reached, reading the save and writing it
        // again must lose or alter nothing.
        EXPECT_EQ(RecordToText(RecordFromText<UserData>(text)), text) << "seed " << seed;
        // Buying the same product many times must not add repeated entries, or the list would
        // outgrow the codes on offer.
        EXPECT_LE(user.profile.ownedProducts.size(), codes.size());
    }
}

}  // namespace
}  // namespace rulestest
