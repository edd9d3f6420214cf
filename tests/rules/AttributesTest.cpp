#include "RulesFixture.h"

namespace rulestest {
namespace {

using enum ATTRIBUTE;

struct AttributesTest : RulesFixture {};

TEST_F(AttributesTest, ValuesAtALevelKeepTheirRounding) {
    auto& w = Gp().weaponCfg["W_Gun"].attCfg;
    w.set(ATK, Curve(95, 1.1f));
    w.set(HP, Curve(95, 1.1f));
    w.set(CRIT, Curve(0.255f));
    Gp().commonAttCfg.set(GOLD_LEVEL, Curve(10.2f));
    Gp().vehicleCfg["V_Car"].attCfg.set(HP, Curve(95, 1.1f));
    bool isMax = true;
    EXPECT_FLOAT_EQ(GamePlayUtil::GetEquipmentAttFinalValue("W_Gun", ATK, 1, isMax), 104.5f);
    EXPECT_FALSE(isMax);
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttFinalValue("W_Gun", HP, 1, isMax), 105.f);
    EXPECT_EQ(GamePlayUtil::GetVehicleAttFinalValue("V_Car", HP, 1, isMax), 105.f);
    EXPECT_FLOAT_EQ(GamePlayUtil::GetEquipmentAttFinalValue("W_Gun", CRIT, 0, isMax), 0.255f);
    EXPECT_EQ(GamePlayUtil::GetCommonAttFinalValue(GOLD_LEVEL, 0, isMax), 11.f);
    // A curve past the 32-bit range stops at its end instead of being undefined.
    w.set(HP, Curve(3e9f));
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttFinalValue("W_Gun", HP, 0, isMax), 2147483647.f);
}

TEST_F(AttributesTest, CardsApplyInSlotOrder) {
    SetCard(CARD_ATT::PISTOL_CAPACITY,
            Card(CARD_BUFF_TARGET::WEAPON, CARD_BUFF_TYPE::ADD, ATK, {10}, WEAPON_TYPE::PISTOL));
    SetCard(CARD_ATT::ALL_ATK,
            Card(CARD_BUFF_TARGET::WEAPON, CARD_BUFF_TYPE::ADD_PERCENT, ATK, {0.5f}, WEAPON_TYPE::ALL));
    Board({CARD_ATT::PISTOL_CAPACITY, CARD_ATT::ALL_ATK});
    EXPECT_FLOAT_EQ(GamePlayUtil::GetCardBuff("W_Gun", ATK, 100), 165);
    Board({CARD_ATT::ALL_ATK, CARD_ATT::PISTOL_CAPACITY});
    EXPECT_FLOAT_EQ(GamePlayUtil::GetCardBuff("W_Gun", ATK, 100), 160);
    // Only matching owners and attributes take the buff.
    EXPECT_FLOAT_EQ(GamePlayUtil::GetCardBuff("W_Gun", AS, 100), 100);
    EXPECT_FLOAT_EQ(GamePlayUtil::GetCardBuff("W_Rifle", ATK, 100), 150);
    EXPECT_FLOAT_EQ(GamePlayUtil::GetCardBuff("B_Ram", ATK, 100), 100);
}

TEST_F(AttributesTest, MissingAttributesAreZeroButVehiclesStillTakeCards) {
    bool isMax = false;
    EXPECT_EQ(GamePlayUtil::GetVehicleAttFinalValue("V_Car", REGEN, 0, isMax), 0);
    SetCard(CARD_ATT::V_REGEN, Card(CARD_BUFF_TARGET::VEHICLE, CARD_BUFF_TYPE::ADD, REGEN, {3}));
    SetCard(CARD_ATT::ALL_ATK, Card(CARD_BUFF_TARGET::WEAPON, CARD_BUFF_TYPE::ADD, NONE, {7}, WEAPON_TYPE::ALL));
    Board({CARD_ATT::V_REGEN, CARD_ATT::ALL_ATK});
    EXPECT_EQ(GamePlayUtil::GetVehicleAttFinalValue("V_Car", REGEN, 0, isMax), 3);
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttFinalValue("W_Gun", MAGAZINE_CAPACITY, 0, isMax), 0);
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttFinalValue("W_Gun", ATK, 0, isMax), 17);  // NONE buffs any attribute
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttFinalUpgradeGold("W_Gun", MAGAZINE_CAPACITY), 0);
}

TEST_F(AttributesTest, MapTypeSelectsTheLevelAndEachPriceItsOwn) {
    user.assetData.equipmentList["W_Gun"].attLevel["ATK"] = 7;
    battle.equipmentList["W_Gun"];
    const float at7 = 10 * static_cast<float>(std::pow(1.1, 7));
    EXPECT_FLOAT_EQ(GamePlayUtil::GetEquipmentAttFinalValue(MAP_TYPE::MAIN, "W_Gun", ATK), at7);
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttFinalUpgradeCoin("W_Gun", ATK), 10);  // in-battle level 0
    battle.equipmentList["W_Gun"].attLevel["ATK"] = 2;
    const float at9 = 10 * static_cast<float>(std::pow(1.1, 9));
    EXPECT_FLOAT_EQ(GamePlayUtil::GetEquipmentAttFinalValue(MAP_TYPE::MAIN, "W_Gun", ATK), at9);
    for (MAP_TYPE other : {MAP_TYPE::NONE, MAP_TYPE::GOLD, MAP_TYPE::TD})
        EXPECT_FLOAT_EQ(GamePlayUtil::GetEquipmentAttFinalValue(other, "W_Gun", ATK), at7);
}

TEST_F(AttributesTest, GoldPricesFollowThePermanentLevel) {
    struct Case {
        int level;
        int64_t price;
    };
    for (Case c : {Case{0, 100}, Case{1, 210}, Case{2, 320}, Case{3, 530}}) {
        user.assetData.equipmentList["W_Gun"].attLevel["ATK"] = c.level;
        user.assetData.vehicleList["V_Car"].attLevel["HP"] = c.level;
        battle.equipmentList["W_Gun"].attLevel["ATK"] = 40;  // ignored by gold prices
        EXPECT_EQ(GamePlayUtil::GetEquipmentAttFinalUpgradeGold("W_Gun", ATK), c.price) << c.level;
        EXPECT_EQ(GamePlayUtil::GetVehicleAttFinalUpgradeGold("V_Car", HP), c.price) << c.level;
    }
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttFinalUpgradeGold("W_Rifle", ATK), 100);  // not owned: level 0
}

TEST_F(AttributesTest, DisplayAndGroups) {
    EXPECT_EQ(GamePlayUtil::GetAttDisplayValue(CRIT, 0.25f), "25%");
    EXPECT_EQ(GamePlayUtil::GetAttDisplayValue(ATK, 25), "25");
    EXPECT_EQ(GamePlayUtil::GetAllAttByGroup(ATT_GROUP::RESOURCE_GROUP).size(), 5u);
    EXPECT_TRUE(GamePlayUtil::GetAllAttByGroup(ATT_GROUP::ALLIES_GROUP).empty());
    EXPECT_TRUE(GamePlayUtil::GetAllAttByGroup(static_cast<ATT_GROUP>(42)).empty());
}

}  // namespace
}  // namespace rulestest
