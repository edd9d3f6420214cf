/*
 * Checks how GamePlayUtil turns level curves, permanent and in-battle levels, and board cards into
 * attribute values, upgrade prices and display text. A test first writes configuration through
 * Gp() or SetCard and levels into the fixture's user and battle records, puts cards in play with
 * Board, then reads the result through static GamePlayUtil queries. Nothing is passed between the
 * two halves except those shared records, so setup has to come before the query it affects. Many
 * expected numbers rest on fixture values such as a W_Gun ATK of 10 that grows by 1.1 per level.
 */
#include "RulesFixture.h"

namespace rulestest {
namespace {

using enum ATTRIBUTE;

struct AttributesTest : RulesFixture {};

// The expected values follow base * rate^level + step * level: 100 * 1.1^3 + 5 * 3 = 148.1. The
// RELOAD_TIME row falls instead, 2 - 0.1 * 4 = 1.6, still above the 1 given as its last argument.
// ATK keeps 104.5 where HP on the same curve becomes 105.
TEST_F(AttributesTest, ValuesAtALevelKeepTheirRounding) {
    // Selects both the configuration table that receives the curve and the query that reads it
    // back.
    enum Owner { ITEM, VEHICLE, COMMON };
    struct Case {
        Owner owner;
        ATTRIBUTE att;
        AttributeLevelConfig curve;
        int level;
        float value;
    };
    // Hit points and every player-wide value go up to a whole number; other values keep their fraction.
    const Case cases[] = {
        {ITEM, ATK, Curve(95, 1.1f), 1, 104.5f},
        {ITEM, HP, Curve(95, 1.1f), 1, 105},
        {VEHICLE, HP, Curve(95, 1.1f), 1, 105},
        {VEHICLE, REGEN, Curve(0.5f, 1, 0.25f), 1, 0.75f},
        {ITEM, CRIT, Curve(0.255f), 0, 0.255f},
        {COMMON, GOLD_LEVEL, Curve(10.2f), 0, 11},
        {COMMON, START_COIN, Curve(25), 0, 25},
        {ITEM, ATK, Curve(100, 1.1f, 5), 3, 148.1f},
        {ITEM, RELOAD_TIME, Curve(2, 0, 0.1f, 1), 4, 1.6f},
        // A curve past the 32-bit range stops at its end instead of being undefined.
        {ITEM, HP, Curve(3e9f), 0, 2147483647.f},
    };
    for (const Case& c : cases) {
        // Starts as true so that a query which leaves the flag untouched is caught by the last
        // check of the loop.
        bool isMax = true;
        float value = 0;
        switch (c.owner) {
            case ITEM:
                // Several rows reuse W_Gun with the same attribute, so set has to replace the
                // earlier curve: ATK goes from the 95 curve to the 100 one.
                Gp().weaponCfg["W_Gun"].attCfg.set(c.att, c.curve);
                value = GamePlayUtil::GetEquipmentAttFinalValue("W_Gun", c.att, c.level, isMax);
                break;
            case VEHICLE:
                Gp().vehicleCfg["V_Car"].attCfg.set(c.att, c.curve);
                value = GamePlayUtil::GetVehicleAttFinalValue("V_Car", c.att, c.level, isMax);
                break;
            case COMMON:
                Gp().commonAttCfg.set(c.att, c.curve);
                value = GamePlayUtil::GetCommonAttFinalValue(c.att, c.level, isMax);
                break;
        }
        EXPECT_FLOAT_EQ(value, c.value) << EnumName(c.att) << " at " << c.level;
        // A curve with a Max of 0 has no top level, so it must not be reported as maxed at
        // whatever level is asked for.
        EXPECT_FALSE(isMax && c.curve.Max == 0) << EnumName(c.att);
    }
}

TEST_F(AttributesTest, CardsApplyInSlotOrder) {
    SetCard(CARD_ATT::PISTOL_CAPACITY,
            Card(CARD_BUFF_TARGET::WEAPON, CARD_BUFF_TYPE::ADD, ATK, {10}, WEAPON_TYPE::PISTOL));
    SetCard(CARD_ATT::ALL_ATK,
            Card(CARD_BUFF_TARGET::WEAPON, CARD_BUFF_TYPE::ADD_PERCENT, ATK, {0.5f}, WEAPON_TYPE::ALL));
    // Slot order decides the result: the flat 10 goes first, so (100 + 10) * 1.5 = 165.
    Board({CARD_ATT::PISTOL_CAPACITY, CARD_ATT::ALL_ATK});
    EXPECT_FLOAT_EQ(GamePlayUtil::GetCardBuff("W_Gun", ATK, 100), 165);
    // Swapped, the percentage no longer covers the flat part: 100 * 1.5 + 10 = 160.
    Board({CARD_ATT::ALL_ATK, CARD_ATT::PISTOL_CAPACITY});
    EXPECT_FLOAT_EQ(GamePlayUtil::GetCardBuff("W_Gun", ATK, 100), 160);
    // Only matching owners and attributes take the buff.
    EXPECT_FLOAT_EQ(GamePlayUtil::GetCardBuff("W_Gun", AS, 100), 100);
    // The rifle misses the pistol-only card and takes just the 50 percent one meant for all
    // weapons.
    EXPECT_FLOAT_EQ(GamePlayUtil::GetCardBuff("W_Rifle", ATK, 100), 150);
    // WEAPON_TYPE::ALL covers weapon classes only; a bumper is not a weapon and keeps its 100.
    EXPECT_FLOAT_EQ(GamePlayUtil::GetCardBuff("B_Ram", ATK, 100), 100);
}

TEST_F(AttributesTest, MissingAttributesAreZeroButVehiclesStillTakeCards) {
    bool isMax = false;
    EXPECT_EQ(GamePlayUtil::GetVehicleAttFinalValue("V_Car", REGEN, 0, isMax), 0);
    SetCard(CARD_ATT::V_REGEN, Card(CARD_BUFF_TARGET::VEHICLE, CARD_BUFF_TYPE::ADD, REGEN, {3}));
    SetCard(CARD_ATT::ALL_ATK, Card(CARD_BUFF_TARGET::WEAPON, CARD_BUFF_TYPE::ADD, NONE, {7}, WEAPON_TYPE::ALL));
    Board({CARD_ATT::V_REGEN, CARD_ATT::ALL_ATK});
    // With no REGEN curve the vehicle starts from 0, and the card still adds its 3.
    EXPECT_EQ(GamePlayUtil::GetVehicleAttFinalValue("V_Car", REGEN, 0, isMax), 3);
    // Items differ from vehicles here: an attribute the weapon lacks stays 0 although the NONE
    // card would add 7 to it.
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttFinalValue("W_Gun", MAGAZINE_CAPACITY, 0, isMax), 0);
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttFinalValue("W_Gun", ATK, 0, isMax), 17);  // NONE buffs any attribute
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttFinalUpgradeGold("W_Gun", MAGAZINE_CAPACITY), 0);
}

TEST_F(AttributesTest, MapTypeSelectsTheLevelAndEachPriceItsOwn) {
    user.assetData.equipmentList["W_Gun"].attLevel["ATK"] = 7;
    // Creates the in-battle entry with no levels, so the battle part counts as 0 while the
    // permanent level is 7.
    battle.equipmentList["W_Gun"];
    const float at7 = 10 * static_cast<float>(std::pow(1.1, 7));
    EXPECT_FLOAT_EQ(GamePlayUtil::GetEquipmentAttFinalValue(MAP_TYPE::MAIN, "W_Gun", ATK), at7);
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttFinalUpgradeCoin("W_Gun", ATK), 10);  // in-battle level 0
    battle.equipmentList["W_Gun"].attLevel["ATK"] = 2;
    const float at9 = 10 * static_cast<float>(std::pow(1.1, 9));
    // On the main map the two levels add up, 7 + 2 = 9; the other map types below use the
    // permanent 7 alone.
    EXPECT_FLOAT_EQ(GamePlayUtil::GetEquipmentAttFinalValue(MAP_TYPE::MAIN, "W_Gun", ATK), at9);
    for (MAP_TYPE other : {MAP_TYPE::NONE, MAP_TYPE::GOLD, MAP_TYPE::TD})
        EXPECT_FLOAT_EQ(GamePlayUtil::GetEquipmentAttFinalValue(other, "W_Gun", ATK), at7);
}

// Items and vehicles share one expected price list. It climbs by 110, 110 and then 210, so a price
// cannot be worked out by adding a fixed step per level.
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
    // A number outside the enum has to give an empty list, just as a group without attributes
    // does.
    EXPECT_TRUE(GamePlayUtil::GetAllAttByGroup(static_cast<ATT_GROUP>(42)).empty());
}

}  // namespace
}  // namespace rulestest
