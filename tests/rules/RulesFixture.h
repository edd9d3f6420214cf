#pragma once
// A small configuration built in code and fresh player data bound to the rules, so each test sets
// only the numbers it is about.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/ConfigHelper.h"
#include "data/EnumName.h"
#include "engine/core/Object.h"
#include "rules/GamePlayUtil.h"

inline AttributeLevelConfig Curve(float base, float x = 0, float a = 0, float max = 0) {
    AttributeLevelConfig c;
    c.Base = base;
    c.X = x;
    c.A = a;
    c.Max = max;
    return c;
}

inline AttributeLevelConfig Priced(AttributeLevelConfig c, float goldBase, float goldX, float goldA) {
    c.goldBase = goldBase;
    c.goldX = goldX;
    c.goldA = goldA;
    c.coinBase = goldBase / 10;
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

// An observer that is a scene thing, as the battle's units are.
struct RecordingObserver : engine::Object, AllyAttChangeObserver {
    std::vector<std::pair<MAP_TYPE, std::string>> heard;
    void OnAllyAttChange(MAP_TYPE type, const std::string& code) override { heard.emplace_back(type, code); }
};

struct RulesFixture : ::testing::Test {
    UserData user;
    GamePlayData battle;
    int saves = 0;

    RulesFixture() {
        GameConfig cfg;
        GamePlayConfig& gp = cfg.gamePlayCfg;
        WeaponConfig gun;
        gun.type = WEAPON_TYPE::PISTOL;
        gun.atkType = ATACK_TYPE::RANGE;
        gun.bullet = "BulletGun";
        gun.size = {1, 1};
        gun.attCfg.set(ATTRIBUTE::ATK, Priced(Curve(10, 1.1f), 100, 1.5f, 10));
        gun.attCfg.set(ATTRIBUTE::AS, Curve(2, 1, 0.1f, 3));
        gp.weaponCfg.set("W_Gun", gun);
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
        gp.others.defaultBumperAs = 0.8f;
        CardFunctionConfig& cards = gp.cardFunctionCfg;
        cards.levelUnlock = 8;
        cards.quantityForLevelUp = 3;
        cards.maxCardLevel = 3;
        cards.setCount = 2;
        cards.maxSlot = 6;
        cards.gemUnlockPrice = {100, 200, 400, 800};
        ConfigHelper::SetConfig(std::move(cfg));
        GamePlayUtil::BindData(&user, &battle, [this] { ++saves; });
    }
    ~RulesFixture() override {
        GamePlayUtil::BindData(nullptr, nullptr, {});
        ConfigHelper::SetConfig(GameConfig{});
    }

    GamePlayConfig& Gp() { return ConfigHelper::Config().gamePlayCfg; }
    CardFunctionConfig& CardCfg() { return Gp().cardFunctionCfg; }
    void SetCard(CARD_ATT att, CardConfig cfg) { CardCfg().listCards.set(att, std::move(cfg)); }
    // Owns the cards and puts them in the selected set in this order.
    void Board(const std::vector<CARD_ATT>& cards) {
        auto& data = user.cardFunctionData;
        data.cardSlot = static_cast<int>(cards.size());
        GamePlayUtil::FixCardFunctionData();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (!GamePlayUtil::IsHaveCard(cards[i])) GamePlayUtil::AddCard(cards[i], 1);
            data.cardSetData[static_cast<std::size_t>(data.curSet)].cardsList[i] = EnumName(cards[i]);
        }
    }
};
