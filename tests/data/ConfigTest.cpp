/*
 * Checks the configuration layer from the document up to the numbers the game computes from it.
 * The fixture loads a small document into the static configuration for the lookup tests, and the
 * remaining tests build their inputs in place and need no engine. They cover what a missing entry
 * gives, how text becomes an enumeration or a kind of equipment, how attributes and prices grow
 * with the level, and how reward amounts round and saturate.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../engine/ErrorLog.h"
#include "data/ConfigHelper.h"
#include "data/IOUtilities.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// The largest amount a price or reward can hold. Results beyond it stop here instead of wrapping
// around to a negative number.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

using testlog::ErrorLog;

// The small document under the fixtures, loaded the way the game loads a shipped one.
struct ConfigFixture : ::testing::Test {
    // Declared before the engine, which is constructed with it. Members are destroyed in reverse
    // order, so the clock also outlives the engine.
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    void SetUp() override {
        // The resource service has to exist before the next line, which reads the document through
        // it.
        engine.AddService<engine::Resources>(std::string(TILVARO_TEST_DATA) + "/data", "");
        ConfigHelper::SetConfig(IOUtilities::LoadFromJsonAssets("Configs/GameConfig", GameConfig{}));
    }
    // The configuration is static, so it is emptied here to keep this document out of later tests.
    void TearDown() override { ConfigHelper::SetConfig({}); }
};

TEST_F(ConfigFixture, LookupsFindWhatTheDocumentHoldsAndNothingElse) {
    EXPECT_EQ(ConfigHelper::Config().configVer, 61);

    const WeaponConfig* pistol = ConfigHelper::GetWeaponConfig("W_Pistol");
    ASSERT_TRUE(pistol);
    EXPECT_EQ(pistol->type, WEAPON_TYPE::PISTOL);   // an enumeration by name
    EXPECT_EQ(pistol->atkType, ATACK_TYPE::RANGE);  // and by number
    EXPECT_EQ(pistol->size, (IntPos{1, 2}));
    EXPECT_EQ(pistol->GetNoneConstantAttCount(), 1);
    // Compares addresses, not contents: the general lookup and the one by type lead to the same
    // entry. The gadget below is checked in the same way.
    EXPECT_EQ(ConfigHelper::GetEquipmentCfg("W_Pistol"), pistol);
    EXPECT_EQ(ConfigHelper::GetEquipmentCfg("G_Drone"), ConfigHelper::GetGadgetConfig("G_Drone"));
    EXPECT_FLOAT_EQ(ConfigHelper::GetEquipmentAttCfg("W_Pistol", ATTRIBUTE::AS)->Base, 2);
    EXPECT_FLOAT_EQ(ConfigHelper::GetVehicleAttCfg("V_Truck", ATTRIBUTE::HP)->A, 50);
    EXPECT_FLOAT_EQ(ConfigHelper::GetCardCfg(CARD_ATT::V_HP)->values[1], 0.2f);
    EXPECT_EQ(ConfigHelper::GetCardCfg(CARD_ATT::V_HP)->buffAtt, ATTRIBUTE::HP);
    EXPECT_TRUE(ConfigHelper::GetCommonAttCfg(ATTRIBUTE::GOLD_LEVEL));

    // Inherited members come through: the base unit's numbers and the drop's own rates.
    const UnitEnemyConfig* walker = ConfigHelper::GetUnitEnemyConfig("E_Walker");
    ASSERT_TRUE(walker);
    EXPECT_FLOAT_EQ(walker->atk, 12.5f);
    EXPECT_EQ(walker->deadReward.gold, 5);
    EXPECT_FLOAT_EQ(walker->deadReward.goldRate, 0.5f);

    // Document order is kept: the interstitial gap is read first entry first.
    EXPECT_EQ(ConfigHelper::Config().monetizeCfg.itGapByBattle.begin()->first, 10);

    // Whatever is missing is nullptr; only a missing enemy is worth an error.
    ErrorLog log;
    EXPECT_FALSE(ConfigHelper::GetWeaponConfig("W_Nope"));
    EXPECT_FALSE(ConfigHelper::GetEquipmentAttCfg("W_Pistol", ATTRIBUTE::CRIT));
    EXPECT_FALSE(ConfigHelper::GetVehicleAttCfg("V_Nope", ATTRIBUTE::HP));
    // The truck is in the document, but as a vehicle, and vehicles do not count as equipment.
    EXPECT_FALSE(ConfigHelper::GetEquipmentCfg("V_Truck"));
    EXPECT_FALSE(ConfigHelper::GetCardCfg(CARD_ATT::ALL_ATK));
    EXPECT_FALSE(ConfigHelper::GetAbilityCfg("Zap"));
    // The six misses above must stay silent, so that the count of 1 after the enemy lookup belongs
    // to that lookup alone.
    EXPECT_EQ(log.Count(), 0);
    EXPECT_FALSE(ConfigHelper::GetUnitEnemyConfig("E_Ghost"));
    EXPECT_EQ(log.Count(), 1);
    EXPECT_EQ(log.Last(), "GetUnitConfigByCodeName null: E_Ghost");

    // A document that is not there gives the default.
    EXPECT_EQ(IOUtilities::LoadFromJsonAssets("Configs/Missing", GameConfig{}).configVer, 0);
}

TEST_F(ConfigFixture, ProductTypesReadOnlyExactMemberNames) {
    EXPECT_EQ(ConfigHelper::GetProductType("REMOVE_ADS"), PRODUCT_TYPE::NonConsumable);
    EXPECT_EQ(ConfigHelper::GetProductType("GEM_PACK1"), PRODUCT_TYPE::Consumable);    // "consumable": wrong case
    EXPECT_EQ(ConfigHelper::GetProductType("LEGEND_PACK"), PRODUCT_TYPE::Consumable);  // not in the document
    // A type is read as a member's exact name or as its number. Whatever else comes, such as wrong
    // case, a number without a member, an empty text or "2x" with its trailing letter, falls back
    // to Consumable.
    const std::pair<const char*, PRODUCT_TYPE> cases[] = {
        {"Subscription", PRODUCT_TYPE::Subscription},
        {"nonconsumable", PRODUCT_TYPE::Consumable},
        {"1", PRODUCT_TYPE::NonConsumable},
        {"7", PRODUCT_TYPE::Consumable},
        {"", PRODUCT_TYPE::Consumable},
        {"2x", PRODUCT_TYPE::Consumable},
    };
    // The extra parentheses keep the comma inside the braces from being taken for one between the
    // macro's arguments.
    for (const auto& [text, type] : cases) EXPECT_EQ((ProductConfig{text, {}}.GetProductType()), type) << text;
}

TEST(ConfigHelperTest, CodeNamesAreReadBySubstring) {
    // The marks are looked for anywhere in the name, not just at its start, so the order of the
    // checks decides for a name that holds two of them. A vehicle's name holds none of the three
    // and gives NONE.
    const std::pair<const char*, EQUIP_TYPE> cases[] = {
        {"W_Pistol", EQUIP_TYPE::WEAPON}, {"G_W_Odd", EQUIP_TYPE::WEAPON},  // "W_" wins over "G_"
        {"B_Spike", EQUIP_TYPE::BUMPER},  {"G_Drone", EQUIP_TYPE::GADGET},
        {"V_Truck", EQUIP_TYPE::NONE},    {"", EQUIP_TYPE::NONE},
    };
    for (const auto& [code, type] : cases) EXPECT_EQ(ConfigHelper::GetEquipmentType(code), type) << code;
    EXPECT_TRUE(ConfigHelper::IsVehicle("V_Truck"));
    EXPECT_TRUE(ConfigHelper::IsBoss("E_BigBoss"));
    // The search is case-sensitive, so a small "boss" does not make a boss.
    EXPECT_FALSE(ConfigHelper::IsBoss("E_boss"));
}

TEST(ConfigHelperTest, ClampedListReads) {
    const std::vector<float> list{1, 2, 3};
    // An index past the end gives the last entry, but a negative one gives 0 and not the first
    // entry, which would be 1. An empty list gives 0 as well.
    EXPECT_EQ(ConfigHelper::GetValueInCfgList(list, 7), 3);
    EXPECT_EQ(ConfigHelper::GetValueInCfgList(list, -1), 0);
    EXPECT_EQ(ConfigHelper::GetValueInCfgList(list, 1), 2);
    EXPECT_EQ(ConfigHelper::GetValueInCfgList(std::vector<int>{4, 5}, 9), 5);
    EXPECT_EQ(ConfigHelper::GetValueInCfgList(std::vector<float>{}, 0), 0);  // empty: no crash
}

// A rising attribute is Base x X^level + A x level: 100 x 1.331 + 15 = 148.1. With X at 0 it falls
// by A per level: 2 - 4 x 0.1 = 1.6. Max only sets the flag and does not limit the value, so level
// 12 gives 0.8, already beyond the Max of 1.
TEST(ConfigHelperTest, AttributeValuesFollowTheirCurve) {
    struct Case {
        AttributeLevelConfig cfg;
        int level;
        float value;
        bool isMax;
    };
    const Case cases[] = {
        {{.Base = 100, .X = 1.1f, .A = 5}, 3, 148.1f, false},        // rising
        {{.Base = 2, .X = 0, .A = 0.1f, .Max = 1}, 4, 1.6f, false},  // falling
        {{.Base = 2, .X = 0, .A = 0.1f, .Max = 1}, 10, 1.0f, true},
        {{.Base = 2, .X = 0, .A = 0.1f, .Max = 1}, 12, 0.8f, true},  // never clamped at Max
        {{.Base = 10, .X = 1, .A = 2, .Max = 20}, 5, 20, true},
        {{.Base = 7, .Max = 3}, 40, 7, false},  // constant: no level, no max
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected result, so the check fails if the function leaves
        // the flag unwritten.
        bool isMax = !c.isMax;
        EXPECT_NEAR(ConfigHelper::GetAttValue(c.cfg, c.level, isMax), c.value, 1e-4) << c.cfg.Base << "@" << c.level;
        EXPECT_EQ(isMax, c.isMax) << c.cfg.Base << "@" << c.level;
    }
}

TEST(ConfigHelperTest, PricesRiseInStepsAndSaturate) {
    const AttributeLevelConfig cfg{.goldBase = 100, .goldX = 1.5f, .goldA = 10, .coinBase = 4, .coinX = 2, .coinA = 1};
    // Without the linear part of 10 per level, 100, 200, 300 and 500 remain. Each is 1.5 times the
    // one before, brought up to a full hundred: 150 becomes 200, and 450 becomes 500. A smooth
    // power would give 337.5 at level 3.
    const int64_t gold[] = {100, 210, 320, 530};
    for (int level = 0; level < 4; ++level) EXPECT_EQ(ConfigHelper::GetAttUpgradeGoldPrice(cfg, level), gold[level]);
    // The linear part is 1 x 3. The 16 is 2 to the fourth, one power more than the level, so the
    // total is 67.
    EXPECT_EQ(ConfigHelper::GetAttUpgradeCointPrice(cfg, 3), 3 + 4 * 16);

    // A curve that outgrows the range stops at the largest amount; one that goes below zero is free.
    EXPECT_EQ(ConfigHelper::GetAttUpgradeGoldPrice({.goldBase = 1000, .goldX = 10}, 30), kMax);
    // 1e20 is already above the largest amount, about 9.2e18, at level 0, so the limit applies
    // without any growth.
    EXPECT_EQ(ConfigHelper::GetAttUpgradeGoldPrice({.goldBase = 1e20f, .goldX = 1}, 0), kMax);
    EXPECT_EQ(ConfigHelper::GetAttUpgradeGoldPrice({.goldBase = -1e20f, .goldX = 1}, 0), 0);
    // 5 - 10 x 3 is -25, which is raised to 0 so that an upgrade cannot pay the player.
    EXPECT_EQ(ConfigHelper::GetAttUpgradeGoldPrice({.goldBase = 5, .goldX = 1, .goldA = -10}, 3), 0);
}

TEST(RewardConfigTest, ProductsRoundHalvesToEvenAndSaturate) {
    RewardConfig big{.gold = 5'000'000'000'000'000'000};
    // 5e18 doubled is 1e19, more than 64 bits with a sign can hold.
    big.MultiGold(2);
    EXPECT_EQ(big.gold, kMax);

    struct Case {
        int64_t coin;
        float multi;
        int64_t out;
    };
    // The products are exact halves, the only values where the rounding rule shows: 4.5 goes to 4,
    // 7.5 to 8, 3.5 to 4 and -4.5 to -4. Rounding halves away from zero would give 5 and -5 for
    // the first and the last.
    for (const Case& c : {Case{3, 1.5f, 4}, Case{5, 1.5f, 8}, Case{7, 0.5f, 4}, Case{-3, 1.5f, -4}}) {
        RewardConfig r{.coin = c.coin};
        r.Multi(c.multi);
        EXPECT_EQ(r.coin, c.out) << c.coin << " x " << c.multi;
    }

    // Every amount saturates, at both ends, not only gold.
    RewardConfig all{
        .coin = kMax / 2, .gold = kMax / 2, .crystal = kMax / 2, .gem = std::numeric_limits<int64_t>::min() / 2};
    // Half of the limit times 4 is twice the limit. The gems start negative and must stop at the
    // smallest value instead.
    all.Multi(4);
    EXPECT_EQ(all, (RewardConfig{kMax, kMax, kMax, std::numeric_limits<int64_t>::min()}));
}

TEST(RewardConfigTest, ClearNegativeLogsOnceAndZeroesTheNegatives) {
    ErrorLog log;
    RewardConfig r{.coin = -5, .gold = 10, .crystal = 0, .gem = -1};
    // Two amounts are negative, yet one message is logged for the whole reward. The second call
    // finds nothing negative and stays silent.
    r.ClearNegative();
    EXPECT_EQ(r, (RewardConfig{0, 10, 0, 0}));
    EXPECT_EQ(log.Count(), 1);
    EXPECT_EQ(log.Last(), "RewardConfig has negative value");
    r.ClearNegative();
    EXPECT_EQ(log.Count(), 1);
    EXPECT_FALSE(r.IsEmpty());
    EXPECT_TRUE(RewardConfig{}.IsEmpty());
}

TEST(ProductCodeNameTest, ListsAndKinds) {
    EXPECT_EQ(ProductCodeName::allProductList.size(), 16u);
    EXPECT_EQ(std::count(ProductCodeName::allProductList.begin(), ProductCodeName::allProductList.end(), "GEM_FREE"),
              0);
    // The free gems are listed among the gem packs but not among the products, and IsGemPack below
    // does not count them as a pack either.
    EXPECT_EQ(ProductCodeName::allGemsPackList.front(), "GEM_FREE");
    EXPECT_TRUE(ProductCodeName::IsGoldPack("MASTER_PACK"));
    EXPECT_FALSE(ProductCodeName::IsGoldPack("GEM_PACK1"));
    EXPECT_TRUE(ProductCodeName::IsGemPack("GEM_PACK5"));
    EXPECT_FALSE(ProductCodeName::IsGemPack("GEM_FREE"));
}

}  // namespace
