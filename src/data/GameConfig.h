/*
 * Defines the configuration as a tree of plain records with GameConfig at the root and one member
 * per area of the game. Each record is followed by a Boost.Describe line naming its members, which
 * lets generic code walk them by name, so a record and its description have to change together.
 * Tables are ordered maps or vectors, and the few methods are lookups and small conversions over
 * the loaded values.
 */
#pragma once
// The configuration document: every tuning value of the game, shipped with it, cached locally and
// served by the backend. A record's members start at zero, so what the document leaves out is zero.
#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "data/GamePlayConfig.h"
#include "data/OrderedMap.h"
#include "data/ProductCodeName.h"
#include "data/ProgressTypes.h"
#include "data/RewardConfig.h"

struct CommonConfig {
    int changeProfilePrice = 0;  // gems per profile change
    int leaderBoardLevelUnlock = 0;
};
// The empty parentheses are the base class list, the second pair the members. A member left out
// here still compiles, but code that walks the description passes over it and it keeps its zero; a
// listed name that does not exist fails to compile.
BOOST_DESCRIBE_STRUCT(CommonConfig, (), (changeProfilePrice, leaderBoardLevelUnlock))

struct AdsConfig {
    // All four ids are empty strings until filled in.
    std::string appAdsId;
    std::string videoAdsId;
    std::string fullAdsId;
    std::string bannerAdsId;
};
BOOST_DESCRIBE_STRUCT(AdsConfig, (), (appAdsId, videoAdsId, fullAdsId, bannerAdsId))

// One store pack.
struct ProductConfig {
    std::string productType;  // a PRODUCT_TYPE member name
    RewardConfig reward;      // what a claim grants

    // The member named by productType, exactly; anything else is Consumable.
    PRODUCT_TYPE GetProductType() const;
};
BOOST_DESCRIBE_STRUCT(ProductConfig, (), (productType, reward))

struct ShopConfig {
    // Keyed by the product's code name, the same text that GetProdcutConfig takes; the key is not
    // repeated inside ProductConfig.
    OrderedMap<std::string, ProductConfig> productList;
    // A float, so a fraction of an hour can be given: 0.5 is thirty minutes.
    float hoursForFree = 0;  // between two free-gem claims
    int freeGem = 0;
    int levelUnlock = 0;

    // Takes the code name as text and hands back a pointer, not a copy, so check it before use and
    // do not keep it across a change of the configuration.
    const ProductConfig* GetProdcutConfig(const std::string& codeName) const { return productList.get(codeName); }
};
BOOST_DESCRIBE_STRUCT(ShopConfig, (), (productList, hoursForFree, freeGem, levelUnlock))

struct ProductParamsConfig {
    float starterPackBlockITHours = 0;
    float starterOfferTime = 0;
    float starterOfferWavePass = 0;
    float starterOfferWaveFailCount = 0;
    float subPackUnlock = 0;
    // The multipliers and hour bonuses of the light and premium passes are separate members, so
    // changing one pass leaves the other as it is.
    float lightPassMulIncome = 0;
    float premiumPassMulIncome = 0;
    float lightPassIdleMul = 0;
    float lightPassIdleHourBonus = 0;
    float premiumPassIdleMul = 0;
    float premiumPassIdleHourBonus = 0;
    // The ticket and key amounts from here on are whole numbers, unlike the float values above.
    int lightSpinTicket = 0;
    int premiumSpinTicket = 0;
    int lightGoldKey = 0;
    int premiumCrystalKey = 0;
};
BOOST_DESCRIBE_STRUCT(ProductParamsConfig, (),
                      (starterPackBlockITHours, starterOfferTime, starterOfferWavePass, starterOfferWaveFailCount,
                       subPackUnlock, lightPassMulIncome, premiumPassMulIncome, lightPassIdleMul,
                       lightPassIdleHourBonus, premiumPassIdleMul, premiumPassIdleHourBonus, lightSpinTicket,
                       premiumSpinTicket, lightGoldKey, premiumCrystalKey))

struct MonetizeConfig {
    // The four blocks share one shape and differ only in the member that holds them.
    AdsConfig androidAdsConfig;
    AdsConfig iosAdsConfig;
    AdsConfig androidTestAdsConfig;
    AdsConfig iosTestAdsConfig;
    ShopConfig shopConfig;
    ProductParamsConfig productParamsConfig;
    int roll15FreeTimes = 0;
    int roll2FreeTimes = 0;
    int roll4FreeTimes = 0;
    // Battle count to interstitial gap; read in document order.
    OrderedMap<int, int> itGapByBattle;

    // Returns a reference into this object, so it must not be held longer than the configuration
    // itself.
    const AdsConfig& GetAdsConfig() const { return androidAdsConfig; }
};
BOOST_DESCRIBE_STRUCT(MonetizeConfig, (),
                      (androidAdsConfig, iosAdsConfig, androidTestAdsConfig, iosTestAdsConfig, shopConfig,
                       productParamsConfig, roll15FreeTimes, roll2FreeTimes, roll4FreeTimes, itGapByBattle))

struct DailyGiftConfig {
    // The two day tables are independent: a day present in one need not be in the other, so look
    // each up on its own.
    OrderedMap<int, int> gemReward;       // day to gems
    OrderedMap<int, int> goldRewardRate;  // day to rate
    int battleUnlock = 0;
};
BOOST_DESCRIBE_STRUCT(DailyGiftConfig, (), (gemReward, goldRewardRate, battleUnlock))

struct ExtraGoldConfig {
    // Each multiplier goes with the duration below it: goldMul with duration, iapGoldMul with
    // iapDuration.
    float goldMul = 0;
    float duration = 0;  // minutes
    float iapGoldMul = 0;
    float iapDuration = 0;  // minutes, for an owner of EXTRA_GOLD
};
BOOST_DESCRIBE_STRUCT(ExtraGoldConfig, (), (goldMul, duration, iapGoldMul, iapDuration))

struct IdleResourceConfig {
    int minFullGold = 0;
    float rateFullGold = 0;
    int fullGem = 0;
    int fullCrystal = 0;
    float fullTime = 0;  // hours
    int iapAddGem = 0;
};
BOOST_DESCRIBE_STRUCT(IdleResourceConfig, (), (minFullGold, rateFullGold, fullGem, fullCrystal, fullTime, iapAddGem))

struct AchievementStep {
    // Each step carries its own target and reward; a target the document leaves out is 0.
    int target = 0;
    RewardConfig reward;
};
BOOST_DESCRIBE_STRUCT(AchievementStep, (), (target, reward))

struct AchievementTypeConfig {
    std::vector<AchievementStep> stepList;
};
BOOST_DESCRIBE_STRUCT(AchievementTypeConfig, (), (stepList))

struct AchievementConfig {
    // Each type maps straight to its vector of steps, with no record between, so a step is found
    // by type and then by position.
    OrderedMap<ACHIEVEMENT_TYPE, std::vector<AchievementStep>> achievementList;
};
BOOST_DESCRIBE_STRUCT(AchievementConfig, (), (achievementList))

struct LeaderBoardConfig {
    // Because the key is text, a numeric rank has to be converted first: rank 1 is found under
    // "1", and "01" would be another key.
    OrderedMap<std::string, RewardConfig> topBossReward;  // keyed by rank as decimal text
};
BOOST_DESCRIBE_STRUCT(LeaderBoardConfig, (), (topBossReward))

struct SeasonRewardConfig {
    RewardConfig resourceReward;
    std::string decorate;
};
BOOST_DESCRIBE_STRUCT(SeasonRewardConfig, (), (resourceReward, decorate))

struct SeasonPassStepConfig {
    // One step has two separate rewards, freeReward and iapReward; one the document omits stays
    // empty, with zero amounts.
    int point = 0;
    SeasonRewardConfig freeReward;
    SeasonRewardConfig iapReward;
};
BOOST_DESCRIBE_STRUCT(SeasonPassStepConfig, (), (point, freeReward, iapReward))

struct SeasonPassConfig {
    int seasonIndex = 0;
    std::string name;
    // In DateTime's units of 100 ns since 0001-01-01, not Unix time; one day is 864,000,000,000
    // ticks.
    int64_t startTime = 0;  // ticks
    int64_t endTime = 0;
    int bossPoint = 0;
    // The position in this vector is the step number GetSeasonStepConfig takes, so reordering the
    // entries renumbers the steps.
    std::vector<SeasonPassStepConfig> StepsConfig;
    std::vector<std::string> seasonCards;

    // Steps count from zero: with 30 entries, 0 to 29 are valid, and -1 or 30 gives null. The
    // pointer leads into StepsConfig and dies with any reallocation or replacement of it.
    const SeasonPassStepConfig* GetSeasonStepConfig(int step) const;
    // Wraps the stored ticks without conversion; an omitted startTime gives 0001-01-01 00:00.
    DateTime GetStartTime() const { return DateTime(startTime); }
    DateTime GetEndTime() const { return DateTime(endTime); }
};
BOOST_DESCRIBE_STRUCT(SeasonPassConfig, (),
                      (seasonIndex, name, startTime, endTime, bossPoint, StepsConfig, seasonCards))

struct LuckyWheelBaseRewardConfig {
    // Whole-number base amounts. The key and ticket counts have the same names in
    // LuckyWheelReward, where Multi scales them.
    int goldBase = 0;
    int gem = 0;
    int crystal = 0;
    int goldTribeKey = 0;
    int crystalCaveKey = 0;
    int spinTicket = 0;
    int maxScale = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyWheelBaseRewardConfig, (),
                      (goldBase, gem, crystal, goldTribeKey, crystalCaveKey, spinTicket, maxScale))

struct LuckyWheelConfig {
    int freeDayTicket = 0;
    int maxAdsTicket = 0;
    int adsTicketMinute = 0;
    int resetHours = 0;
    int iapKeys = 0;
    LuckyWheelBaseRewardConfig rewardConfig;
    int waveUnlock = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyWheelConfig, (),
                      (freeDayTicket, maxAdsTicket, adsTicketMinute, resetHours, iapKeys, rewardConfig, waveUnlock))

struct LuckyWheelReward {
    // Starts at GOLD so that a fresh reward has a defined type; Multi leaves the type as it is.
    LuckyWheelRewardType type = LuckyWheelRewardType::GOLD;
    RewardConfig resource;
    int goldTribeKey = 0;
    int crystalCaveKey = 0;
    int spinTicket = 0;
    // Multi scales neither this nor waveUnlock, since they are not amounts.
    int debugIndex = 0;
    int waveUnlock = 0;

    // Scales the resources and cuts each count toward zero.
    void Multi(float mul);
};
BOOST_DESCRIBE_STRUCT(LuckyWheelReward, (),
                      (type, resource, goldTribeKey, crystalCaveKey, spinTicket, debugIndex, waveUnlock))

struct GameConfig {
    // Zero until a document has been read into the record.
    int configVer = 0;
    std::string gameVer;  // comma-separated game versions allowed to run this document
    CommonConfig commonCfg;
    MonetizeConfig monetizeCfg;
    DailyGiftConfig dailyGiftCfg;
    ExtraGoldConfig extraGoldCfg;
    IdleResourceConfig idleResourceConfig;
    AchievementConfig achievementCfg;
    LeaderBoardConfig leaderBoardCfg;
    SeasonPassConfig seasonPassCfg;
    LuckyWheelConfig luckyWheelCfg;
    GamePlayConfig gamePlayCfg;
};
// Lists the top-level sections. Renaming a member here also renames it for whatever reads the
// description, so documents keyed by the old name would no longer match.
BOOST_DESCRIBE_STRUCT(GameConfig, (),
                      (configVer, gameVer, commonCfg, monetizeCfg, dailyGiftCfg, extraGoldCfg, idleResourceConfig,
                       achievementCfg, leaderBoardCfg, seasonPassCfg, luckyWheelCfg, gamePlayCfg))

// Colours of rich-text tags.
struct ColorHex {
    static constexpr const char* White = "FFFFFF";
    static constexpr const char* Brown = "83531C";
    static constexpr const char* Red = "ff471a";
    static constexpr const char* Green = "4F7B08";
    static constexpr const char* Blue = "0F3487";
};
