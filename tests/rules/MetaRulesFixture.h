/*
 * Puts GamePlayUtil's static state into a known condition for a test and takes it apart
 * afterwards. SetUp installs the configuration, clears the rules, binds them to the fixture's own
 * user and battle, and then fills the hooks with recorders. A test edits user or battle directly,
 * calls a rule, and reads the counters and lists back. Because the rules then hold pointers and
 * callbacks into the fixture, TearDown has to detach them before its members die.
 */
#pragma once
// A running engine on a virtual clock, a small configuration, a fresh save attached to the rules,
// and hooks that record what the rules asked of the rest of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigHelper.h"
#include "data/GameUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "rules/GamePlayUtil.h"

namespace rulestest {

constexpr int64_t kHour = DateTime::kTicksPerHour;
constexpr int64_t kMinute = DateTime::kTicksPerMinute;
constexpr int64_t kDay = DateTime::kTicksPerDay;

// Counts error lines while alive.
struct ErrorCounter {
    int errors = 0;
    std::string last;
    // Declared last so that errors and last are already initialised when the listener can first
    // run. The lambda keeps this, so a copied or moved counter would leave the listener writing to
    // the old object.
    int id = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) ++errors, last = std::string(line);
    });
    ~ErrorCounter() { engine::Log::RemoveListener(id); }
};

// Sets the kind, gold and gems only; the rest of the product keeps its defaults. The kind stays
// text, which lets a test feed in an odd spelling.
inline ProductConfig Pack(const char* type, int64_t gold, int64_t gem) {
    ProductConfig p;
    p.productType = type;
    p.reward.gold = gold;
    p.reward.gem = gem;
    return p;
}

// Returned by value and built afresh for each SetUp, so a test may change the installed
// configuration without affecting the next one.
inline GameConfig SmallConfig() {
    GameConfig cfg;
    ShopConfig& shop = cfg.monetizeCfg.shopConfig;
    shop.productList.set("BEGINNER_PACK", Pack("NonConsumable", 1000, 10));
    shop.productList.set("MASTER_PACK", Pack("NonConsumable", 2000, 20));
    shop.productList.set("LEGEND_PACK", Pack("NonConsumable", 3000, 30));
    shop.productList.set("REMOVE_ADS", Pack("NonConsumable", 0, 50));
    shop.productList.set("CARD_SLOT", Pack("NonConsumable", 0, 5));
    shop.productList.set("SUB_LIGHT_PASS", Pack("Subscription", 0, 7));
    shop.productList.set("GEM_FREE", Pack("Consumable", 0, 0));
    shop.productList.set("GEM_PACK1", Pack("Consumable", 0, 100));
    shop.productList.set("GEM_PACK2", Pack("consumable", 0, 200));  // a misspelt kind reads as Consumable
    shop.hoursForFree = 4;
    shop.freeGem = 15;
    shop.levelUnlock = 10;
    cfg.monetizeCfg.roll15FreeTimes = 2;
    cfg.monetizeCfg.roll2FreeTimes = 1;
    cfg.monetizeCfg.roll4FreeTimes = 0;
    cfg.monetizeCfg.itGapByBattle.set(3, 0);
    cfg.monetizeCfg.itGapByBattle.set(10, 2);
    cfg.monetizeCfg.itGapByBattle.set(1000, 3);
    ProductParamsConfig& params = cfg.monetizeCfg.productParamsConfig;
    params.lightPassIdleHourBonus = 4;
    params.lightPassIdleMul = 1.5f;
    params.premiumPassIdleHourBonus = 8;
    params.premiumPassIdleMul = 2;
    cfg.dailyGiftCfg.battleUnlock = 1;
    cfg.dailyGiftCfg.goldRewardRate.set(1, 2);
    cfg.dailyGiftCfg.gemReward.set(3, 20);
    cfg.dailyGiftCfg.gemReward.set(15, 100);
    cfg.extraGoldCfg = ExtraGoldConfig{0.5f, 30, 1, 60};
    cfg.idleResourceConfig.minFullGold = 1000;
    cfg.idleResourceConfig.rateFullGold = 0.5f;
    cfg.idleResourceConfig.fullGem = 5;
    cfg.idleResourceConfig.fullTime = 8;
    cfg.idleResourceConfig.iapAddGem = 10;
    cfg.commonCfg.leaderBoardLevelUnlock = 10;
    GamePlayConfig& play = cfg.gamePlayCfg;
    play.others.firstVehicle = "V_Truck";
    play.others.defaultVehicle = "V_Truck";
    play.others.defaultWeapon = "W_Pistol";
    play.others.mainMapStartCoin = 150;
    play.others.levelGiftRate = 2.5f;
    play.others.levelGiftRateOffset = 3;
    play.startGameSpeedIndex = 2;
    play.vehicleCfg.set("V_Truck", VehicleConfig{});
    play.vehicleCfg.set("V_Bus", VehicleConfig{});
    play.weaponCfg.set("W_Pistol", WeaponConfig{});
    // Twelve waves make two whole stages of five, with two waves left over that open no third
    // stage.
    for (int i = 0; i < 12; ++i) play.mainSpawmCfg.listWave.set("Wave" + std::to_string(i), UnitWaveFixedTimeCfg{});
    return cfg;
}

struct MetaRulesFixture : ::testing::Test {
    // Must stay above engine, which is built from it: members are built in this order and
    // destroyed in reverse.
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    UserData user;
    GamePlayData battle;
    int saves = 0;
    int cloudSaves = 0;
    std::vector<std::string> alerts;
    std::vector<std::string> sounds;
    std::vector<RewardConfig> flyIns;
    int64_t maxUpgradePrice = 0;

    void SetUp() override {
        // The offset is static and would otherwise carry over from a test that changed it,
        // shifting what Now() returns.
        GameUtil::SetLocalTimeOffset(TimeSpan(0));
        ConfigHelper::SetConfig(SmallConfig());
        user = UserData();
        GamePlayUtil::ResetState();
        GamePlayUtil::BindData(&user, &battle, [this] { ++saves; });
        RulesHooks& h = GamePlayUtil::hooks;
        // Starting from an empty set means a hook that one test replaced cannot linger into the
        // next.
        h = RulesHooks{};
        h.saveCloud = [this] { ++cloudSaves; };
        h.alert = [this](const std::string& key) { alerts.push_back(key); };
        h.playSound = [this](const std::string& name) { sounds.push_back(name); };
        h.showRewardFx = [this](const RewardConfig& r) { flyIns.push_back(r); };
        // Read at the time of the call, so a test can set maxUpgradePrice after SetUp and still
        // have it count.
        h.maxUpgradeEquipmentPrice = [this] { return maxUpgradePrice; };
    }
    void TearDown() override {
        GamePlayUtil::hooks = RulesHooks{};
        GamePlayUtil::ResetState();
        GamePlayUtil::BindData(nullptr, nullptr, {});
        ConfigHelper::SetConfig({});
    }
    void Shift(int64_t ticks) { clock.ShiftWall(ticks); }
    // The corrected time, with the local offset applied, which is what stored claim times are
    // compared with.
    int64_t Now() const { return GameUtil::GetCurrentTime().Ticks(); }
    // Writes the ownership record alone, without going through a claim, so no reward, purchase
    // count or save comes with it.
    void Own(const char* product) { user.profile.ownedProducts.push_back(product); }
};

}  // namespace rulestest
