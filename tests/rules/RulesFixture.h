/*
 * Gives each rules test a small world of its own. The builder functions turn short argument lists
 * into configuration records, TestConfig assembles them into one GameConfig, and the RulesFixture
 * constructor installs it in ConfigHelper and binds its own save and battle records to
 * GamePlayUtil. The rules work through global state, so the destructor takes hooks, pointers and
 * configuration out again. In between, a test edits the live configuration or the save through the
 * helpers, calls the rules and reads the recorded counters and lists.
 */
#pragma once
// A running engine on a virtual clock, a small configuration built in code, fresh player data
// bound to the rules, and hooks that record what the rules asked of the rest of the game, so each
// test sets only the numbers it is about.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../engine/ErrorLog.h"
#include "data/ConfigHelper.h"
#include "data/EnumName.h"
#include "data/GameUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "rules/GamePlayUtil.h"

namespace rulestest {

constexpr int64_t kHour = DateTime::kTicksPerHour;
constexpr int64_t kMinute = DateTime::kTicksPerMinute;
constexpr int64_t kDay = DateTime::kTicksPerDay;

using testlog::ErrorLog;

// Terms left out stay 0: Curve(10, 1.1f) sets Base to 10 and X to 1.1 and leaves A and Max at 0.
inline AttributeLevelConfig Curve(float base, float x = 0, float a = 0, float max = 0) {
    AttributeLevelConfig c;
    c.Base = base;
    c.X = x;
    c.A = a;
    c.Max = max;
    return c;
}

// Gold prices as given; coin prices a tenth of the base and the linear part.
inline AttributeLevelConfig Priced(AttributeLevelConfig c, float goldBase, float goldX, float goldA) {
    c.goldBase = goldBase;
    c.goldX = goldX;
    c.goldA = goldA;
    c.coinBase = goldBase / 10;
    // goldX is carried over undivided while the other two are scaled: gold values of 100, 1.5 and
    // 10 give coin values of 10, 1.5 and 1.
    c.coinX = goldX;
    c.coinA = goldA / 10;
    return c;
}

inline CardConfig Card(CARD_BUFF_TARGET target, CARD_BUFF_TYPE type, ATTRIBUTE att, std::vector<float> values,
                       WEAPON_TYPE weapon = WEAPON_TYPE::NONE, GADGET_TYPE gadget = GADGET_TYPE::NONE) {
    CardConfig c;
    c.target = target;
    c.buffType = type;
    c.buffAtt = att;
    c.values = std::move(values);
    c.buffWeaponType = weapon;
    c.buffGadgetType = gadget;
    return c;
}

inline ProductConfig Pack(const char* type, int64_t gold, int64_t gem) {
    ProductConfig p;
    p.productType = type;
    p.reward.gold = gold;
    p.reward.gem = gem;
    return p;
}

// Items W_Gun (a pistol: ATK from 10, priced 100, 210, 320, 530, 740 ...), W_Rifle, B_Ram, G_Drone
// and G_Robot; vehicles V_Car and V_Truck, the truck driving a new player's gun; a small store and
// small timed rewards.
inline GameConfig TestConfig() {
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

    GamePlayConfig& gp = cfg.gamePlayCfg;
    WeaponConfig gun;
    gun.type = WEAPON_TYPE::PISTOL;
    gun.atkType = ATACK_TYPE::RANGE;
    gun.bullet = "BulletGun";
    gun.size = {1, 1};
    gun.attCfg.set(ATTRIBUTE::ATK, Priced(Curve(10, 1.1f), 100, 1.5f, 10));
    gun.attCfg.set(ATTRIBUTE::AS, Curve(2, 1, 0.1f, 3));
    gp.weaponCfg.set("W_Gun", gun);
    // Copied once the gun is complete, so the rifle shares its bullet, curves and prices; a change
    // to the gun's numbers above changes both.
    WeaponConfig rifle = gun;
    rifle.type = WEAPON_TYPE::L_RIFLE;
    rifle.size = {2, 1};
    gp.weaponCfg.set("W_Rifle", rifle);
    BumperConfig ram;
    ram.attCfg.set(ATTRIBUTE::ATK, Curve(5, 1.1f));
    ram.attCfg.set(ATTRIBUTE::HP, Curve(100, 1.1f));
    gp.bumperCfg.set("B_Ram", ram);
    GadgetConfig drone;
    drone.type = GADGET_TYPE::DRONE;
    drone.size = {1, 1};
    drone.attCfg.set(ATTRIBUTE::ATK, Curve(4, 1.1f));
    gp.gadgetCfg.set("G_Drone", drone);
    GadgetConfig robot = drone;
    robot.type = GADGET_TYPE::ROBOT;
    gp.gadgetCfg.set("G_Robot", robot);
    VehicleConfig car;
    car.price = 300;
    car.ms = 1.5f;
    car.attCfg.set(ATTRIBUTE::HP, Priced(Curve(400, 1.1f), 100, 1.5f, 10));
    gp.vehicleCfg.set("V_Car", car);
    gp.vehicleCfg.set("V_Truck", car);
    gp.unlockGadgetPrices = {100, 250, 500};
    Others& others = gp.others;
    others.firstVehicle = "V_Truck";
    others.defaultVehicle = "V_Truck";
    others.defaultWeapon = "W_Gun";
    others.mainMapStartCoin = 150;
    others.defaultBumperAs = 0.8f;
    others.levelGiftRate = 2.5f;
    others.levelGiftRateOffset = 3;
    gp.startGameSpeedIndex = 2;
    // Twelve default waves, Wave0 to Wave11, keep the spawn table from being empty.
    for (int i = 0; i < 12; ++i) gp.mainSpawmCfg.listWave.set("Wave" + std::to_string(i), UnitWaveFixedTimeCfg{});
    CardFunctionConfig& cards = gp.cardFunctionCfg;
    cards.levelUnlock = 8;
    cards.quantityForLevelUp = 3;
    cards.maxCardLevel = 3;
    cards.setCount = 2;
    cards.maxSlot = 6;
    cards.gemUnlockPrice = {100, 200, 400, 800};
    return cfg;
}

// An observer that is a scene thing, as the battle's units are.
struct RecordingObserver : engine::Object, AllyAttChangeObserver {
    std::vector<std::pair<MAP_TYPE, std::string>> heard;
    void OnAllyAttChange(MAP_TYPE type, const std::string& code) override { heard.emplace_back(type, code); }
};

// The clock is declared before the engine, which is built on it, and so is destroyed after it. The
// rules hold the addresses of user and battle: a test may assign a whole new UserData to user, and
// the binding still points at it.
struct RulesFixture : ::testing::Test {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    UserData user;
    GamePlayData battle;
    int saves = 0;
    int cloudSaves = 0;
    std::vector<std::string> alerts;
    std::vector<std::string> sounds;
    std::vector<RewardConfig> flyIns;

    RulesFixture() {
        // A zero offset keeps day boundaries the same on machines in different time zones.
        GameUtil::SetLocalTimeOffset(TimeSpan(0));
        ConfigHelper::SetConfig(TestConfig());
        GamePlayUtil::ResetState();
        GamePlayUtil::BindData(&user, &battle, [this] { ++saves; });
        RulesHooks& h = GamePlayUtil::hooks;
        // h refers to the global hooks, so this assignment drops whatever was set there before;
        // hooks not assigned below stay at their defaults.
        h = RulesHooks{};
        h.saveCloud = [this] { ++cloudSaves; };
        h.alert = [this](const std::string& key) { alerts.push_back(key); };
        h.playSound = [this](const std::string& name) { sounds.push_back(name); };
        h.showRewardFx = [this](const RewardConfig& r) { flyIns.push_back(r); };
    }
    ~RulesFixture() override {
        // The hooks and the save callback capture this fixture, and the bound pointers lead to its
        // members, so they must be released here, while the members still exist.
        GamePlayUtil::hooks = RulesHooks{};
        GamePlayUtil::ResetState();
        GamePlayUtil::BindData(nullptr, nullptr, {});
        ConfigHelper::SetConfig(GameConfig{});
    }

    // Returns a reference into the installed configuration, so a test can change a number without
    // another SetConfig. The destructor replaces the whole configuration, which keeps such changes
    // from reaching the next test.
    GamePlayConfig& Gp() { return ConfigHelper::Config().gamePlayCfg; }
    CardFunctionConfig& CardCfg() { return Gp().cardFunctionCfg; }
    void SetCard(CARD_ATT att, CardConfig cfg) { CardCfg().listCards.set(att, std::move(cfg)); }
    // Owns the cards and puts them in the selected set in this order.
    void Board(const std::vector<CARD_ATT>& cards) {
        auto& data = user.cardFunctionData;
        // The slot count goes in before FixCardFunctionData because the loop indexes cardsList
        // without growing it: the current set needs at least cards.size() entries by then. The
        // list is written directly, without EquipCard.
        data.cardSlot = static_cast<int>(cards.size());
        GamePlayUtil::FixCardFunctionData();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // A card already owned is left alone, so a quantity or level the test set earlier
            // survives.
            if (!GamePlayUtil::IsHaveCard(cards[i])) GamePlayUtil::AddCard(cards[i], 1);
            data.cardSetData[static_cast<std::size_t>(data.curSet)].cardsList[i] = EnumName(cards[i]);
        }
    }
    // Owns the vehicle, makes it current, and places the item on it.
    void Drive(const std::string& vehicle, const std::string& item = {}, int atkLevel = 0) {
        GamePlayUtil::AddVehicle(vehicle);
        user.progressData.curVehicle = vehicle;
        if (item.empty()) return;
        GamePlayUtil::AddEquipment(item);
        // Written directly, so no gold is spent. Levels count from 0: with W_Gun, level 0 leaves
        // 100 as the next price, level 2 leaves 320 and level 3 leaves 530.
        user.assetData.equipmentList[item].attLevel["ATK"] = atkLevel;
        GamePlayUtil::EquipEquipment(item, vehicle, "main", {0, 0});
    }
    // Moves the wall clock by the given ticks; a negative amount sets it back.
    void Shift(int64_t ticks) { clock.ShiftWall(ticks); }
    int64_t Now() const { return GameUtil::GetCurrentTime().Ticks(); }
    // Marks the product as owned without a purchase, so no reward is paid here, and the same name
    // can be added twice.
    void Own(const char* product) { user.profile.ownedProducts.push_back(product); }
};

}  // namespace rulestest
