/*
 * Checks the attribute upgrades and the rows from which the upgrade lists are shown. An upgrade
 * call writes either the permanent save or the battle record, depending on the map type, and then
 * tells the registered observers. The row builders read the same levels together with the
 * configured curves to get prices, maximum marks and grouping. The tests therefore set up the
 * tables and levels first, then upgrade or build rows, and compare both records where it matters
 * which one was touched.
 */
#include <memory>

#include "RulesFixture.h"

namespace rulestest {
namespace {

using enum ATTRIBUTE;

// Registers its observer for the length of each test. The destructor body runs before the members
// are destroyed, so the observer is still alive when it is removed.
struct UpgradesTest : RulesFixture {
    RecordingObserver observer;
    UpgradesTest() { GamePlayUtil::AddAlliesAttChangeObserver(&observer); }
    ~UpgradesTest() override { GamePlayUtil::RemoveAlliesAttChangeObserver(&observer); }

    // An item whose table holds these attributes, all upgradable.
    void Item(const std::string& code, std::vector<ATTRIBUTE> atts) {
        WeaponConfig w;
        w.type = WEAPON_TYPE::PISTOL;
        // The order of atts is kept on purpose: the first attribute in the table decides which row
        // carries the item's name, whatever place that row gets.
        for (ATTRIBUTE a : atts) w.attCfg.set(a, Curve(1, 1.1f));
        Gp().weaponCfg.set(code, w);
        GamePlayUtil::AddEquipment(code);
    }
};

// MAP_TYPE::NONE stands for the permanent record. The upgrade raises the level from 3 to 4 and
// counts in the statistics, but requests no save, which is left to the caller.
TEST_F(UpgradesTest, PermanentUpgradeRaisesTheLevelCountsAndTells) {
    GamePlayUtil::AddEquipment("W_Gun");
    user.assetData.equipmentList["W_Gun"].attLevel["ATK"] = 3;
    EXPECT_TRUE(GamePlayUtil::UpgradeEquipmentAtt(MAP_TYPE::NONE, "W_Gun", ATK));
    EXPECT_EQ(user.assetData.equipmentList["W_Gun"].GetAttLevel(ATK), 4);
    EXPECT_EQ(user.gameStatistic.upgradeTimes, 1);
    EXPECT_EQ(saves, 0);
    ASSERT_EQ(observer.heard.size(), 1u);
    EXPECT_EQ(observer.heard[0], std::make_pair(MAP_TYPE::NONE, std::string("W_Gun")));
}

// With MAP_TYPE::MAIN the level rises in the battle record, while the owned vehicle stays at 0 and
// the upgrade statistic does not move.
TEST_F(UpgradesTest, InBattleUpgradeTouchesOnlyTheBattleRecord) {
    GamePlayUtil::AddVehicle("V_Car");
    EXPECT_TRUE(GamePlayUtil::UpgradeVehicleAtt(MAP_TYPE::MAIN, "V_Car", HP));
    EXPECT_EQ(battle.vehicleData.GetAttLevel(HP), 1);
    EXPECT_EQ(GamePlayUtil::GetVehicleData("V_Car")->GetAttLevel(HP), 0);
    EXPECT_EQ(user.gameStatistic.upgradeTimes, 0);

    // Under GOLD a common upgrade is refused and neither record changes, yet observers are still
    // told. The code name they hear is empty because a common attribute belongs to no item.
    EXPECT_FALSE(GamePlayUtil::UpgradeCommonAtt(MAP_TYPE::GOLD, START_COIN));
    EXPECT_EQ(user.progressData.GetCommonAttLevel(START_COIN), 0);
    EXPECT_EQ(battle.GetCommonAttLevel(START_COIN), 0);
    EXPECT_EQ(observer.heard.back(), std::make_pair(MAP_TYPE::GOLD, std::string()));

    battle.vehicleData.attLevel["HP"] = INT32_MAX;  // a doctored level stops at the top
    // One more step from the largest 32-bit value would overflow a signed integer, so the level
    // has to stay where it is.
    GamePlayUtil::UpgradeVehicleAtt(MAP_TYPE::MAIN, "V_Car", HP);
    EXPECT_EQ(battle.vehicleData.GetAttLevel(HP), INT32_MAX);
}

TEST_F(UpgradesTest, ObserversAreKeptOnceAndDropOutWhenGone) {
    // The fixture has registered this observer already; adding it again must not make it hear each
    // change twice.
    GamePlayUtil::AddAlliesAttChangeObserver(&observer);
    EXPECT_EQ(GamePlayUtil::AlliesAttChangeObserverCount(), 1);
    RecordingObserver stranger;
    // Removing an observer that was never added leaves the list as it is.
    GamePlayUtil::RemoveAlliesAttChangeObserver(&stranger);
    EXPECT_EQ(GamePlayUtil::AlliesAttChangeObserverCount(), 1);
    {
        // This observer dies at the end of the block without a call to remove it, so the next
        // upgrade must neither reach it nor count it.
        auto brief = std::make_unique<RecordingObserver>();
        GamePlayUtil::AddAlliesAttChangeObserver(brief.get());
        EXPECT_EQ(GamePlayUtil::AlliesAttChangeObserverCount(), 2);
    }
    GamePlayUtil::UpgradeCommonAtt(MAP_TYPE::NONE, START_COIN);  // the destroyed one is not reached
    EXPECT_EQ(GamePlayUtil::AlliesAttChangeObserverCount(), 1);
    EXPECT_EQ(observer.heard.size(), 1u);
}

// Rows are shown two to a line. When an item ends in the middle of a line, an empty entry fills
// the gap so that the next item starts on a fresh one.
TEST_F(UpgradesTest, ItemRowsStartEachItemOnANewLine) {
    struct Case {
        std::size_t first, second, entries;
        int spacerAt;
    };
    // With 3 and 2 attributes the first item ends on a half line, so index 3 is a spacer and 3 + 1
    // + 2 = 6 entries result. With 2 and 3 no spacer is needed, and the odd last row is not
    // padded: 5 entries. A spacerAt of -1 matches no index.
    for (Case c : {Case{3, 2, 6, 3}, Case{2, 3, 5, -1}}) {
        const std::vector<ATTRIBUTE> all{ATK, AS, CRIT};
        Item("W_One", {all.begin(), all.begin() + static_cast<long>(c.first)});
        Item("W_Two", {all.begin(), all.begin() + static_cast<long>(c.second)});
        GamePlayUtil::AddVehicle("V_Car");
        // W_One sits in cell {0, 1} and W_Two in {0, 0}, yet the rows of W_One come first, so the
        // list does not run by ascending cell.
        GamePlayUtil::EquipEquipment("W_One", "V_Car", "main", {0, 1});
        GamePlayUtil::EquipEquipment("W_Two", "V_Car", "main", {0, 0});
        const EquipmentAttRows rows = GamePlayUtil::GetEquipmentAttBtDatas(MAP_TYPE::NONE, "V_Car");
        ASSERT_EQ(rows.size(), c.entries);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].has_value(), static_cast<int>(i) != c.spacerAt) << i;
        EXPECT_EQ(rows[0]->groupCodeName, "W_One");
        EXPECT_EQ(rows.back()->equipmentCodeName, "W_Two");
    }
}

TEST_F(UpgradesTest, RowsAreInAttributeOrderHeadedByTheTablesFirst) {
    // AS is put into the table before ATK, the reverse of the attribute order. The rows come out
    // as ATK, AS, but the name stays with AS, so the heading is on the second row here.
    Item("W_Odd", {AS, ATK});
    Gp().weaponCfg["W_Odd"].attCfg.set(MAGAZINE_CAPACITY, Curve(6));  // constant: no row
    GamePlayUtil::AddVehicle("V_Car");
    GamePlayUtil::EquipEquipment("W_Odd", "V_Car", "main", {0, 0});
    const EquipmentAttRows rows = GamePlayUtil::GetEquipmentAttBtDatas(MAP_TYPE::NONE, "V_Car");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->att, ATK);
    EXPECT_EQ(rows[0]->groupCodeName, "");
    EXPECT_EQ(rows[1]->att, AS);
    EXPECT_EQ(rows[1]->groupCodeName, "W_Odd");
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttCount("W_Odd"), 2);
    const auto info = GamePlayUtil::GetSimpleEquipmentAttData("W_Odd");
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0].att, ATK);
    // The simple list has no group name at all, whereas an unheaded row in the list above holds an
    // empty string.
    EXPECT_FALSE(info[0].groupCodeName.has_value());
}

TEST_F(UpgradesTest, ItemRowsReachTheirMaximumALevelLaterThanOthers) {
    // AS rises 2, 2.1, ... and reaches its maximum 3 at level 10.
    const auto curve = Curve(2, 1, 0.1f, 3);
    Gp().weaponCfg["W_Gun"].attCfg.set(AS, curve);
    Gp().vehicleCfg["V_Car"].attCfg.set(REGEN, curve);
    Gp().commonAttCfg.set(START_COIN, Curve(2, 1, 1, 12));
    GamePlayUtil::AddEquipment("W_Gun");
    GamePlayUtil::AddVehicle("V_Car");
    user.assetData.equipmentList["W_Gun"].attLevel["AS"] = 9;
    user.assetData.vehicleList["V_Car"].attLevel["REGEN"] = 9;
    user.progressData.commonAttLevel["START_COIN"] = 9;
    // At level 9 the value is 2 + 9 * 0.1 = 2.9, below the maximum of 3. An item row judges the
    // present level, so one more upgrade is still offered.
    EXPECT_FALSE(GamePlayUtil::GetEquipmentAttBtData(MAP_TYPE::NONE, "W_Gun", AS)->isMax);
    // The same item at the same level already counts as full here. This list, like the vehicle and
    // common rows, turns at level 9, one step before the value itself gets to its maximum. Index 1
    // is AS, since ATK comes first.
    EXPECT_TRUE(GamePlayUtil::GetSimpleEquipmentAttData("W_Gun")[1].isMax);
    EXPECT_TRUE(GamePlayUtil::GetVehicleAttBtDataList(MAP_TYPE::NONE, "V_Car", ATT_GROUP::VEHICLE_GROUP)[1].isMax);
    // The coin curve is 2 plus 1 per level up to 12, so it too is full at level 10 and marked at
    // 9.
    EXPECT_TRUE(GamePlayUtil::GetCommonAttBtDataList(MAP_TYPE::NONE, ATT_GROUP::RESOURCE_GROUP)[0].isMax);
    user.assetData.equipmentList["W_Gun"].attLevel["AS"] = 10;
    EXPECT_TRUE(GamePlayUtil::GetEquipmentAttBtData(MAP_TYPE::NONE, "W_Gun", AS)->isMax);
    EXPECT_TRUE(GamePlayUtil::GetVehicleAttBtDataList(MAP_TYPE::NONE, "V_Truck", ATT_GROUP::VEHICLE_GROUP).empty());
}

TEST_F(UpgradesTest, BattleRowsPriceInCoinsAndMarkDestroyedBumpers) {
    GamePlayUtil::AddEquipment("B_Ram");
    GamePlayUtil::AddEquipment("W_Gun");
    // Indexing creates an empty battle record for each item, so the battle rows have levels of 0
    // to read.
    battle.equipmentList["B_Ram"];
    battle.equipmentList["W_Gun"];
    auto row = GamePlayUtil::GetEquipmentAttBtData(MAP_TYPE::MAIN, "B_Ram", HP);
    // A bumper missing from aliveBumpers counts as destroyed; at this point the list is still
    // empty.
    EXPECT_TRUE(row->isDeaded);
    battle.aliveBumpers = {"B_Ram"};
    EXPECT_FALSE(GamePlayUtil::GetEquipmentAttBtData(MAP_TYPE::MAIN, "B_Ram", HP)->isDeaded);
    // The map type picks the price as well as the record: the same attack row costs 10 in battle,
    // 100 outside it and nothing under GOLD.
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttBtData(MAP_TYPE::MAIN, "W_Gun", ATK)->upgradePrice, 10);
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttBtData(MAP_TYPE::NONE, "W_Gun", ATK)->upgradePrice, 100);
    EXPECT_EQ(GamePlayUtil::GetEquipmentAttBtData(MAP_TYPE::GOLD, "W_Gun", ATK)->upgradePrice, 0);
    // An item that the player does not have gives no row instead of a row of zeros.
    EXPECT_FALSE(GamePlayUtil::GetEquipmentAttBtData(MAP_TYPE::NONE, "W_Unknown", ATK).has_value());
}

// The highest price is taken over the equipment placed on the current vehicle. With none placed
// there is nothing to compare, and the answer is 0.
TEST_F(UpgradesTest, HighestPriceIsZeroWithNothingPlaced) {
    GamePlayUtil::AddVehicle("V_Car");
    user.progressData.curVehicle = "V_Car";
    EXPECT_EQ(GamePlayUtil::GetMaxUpgradeEquipmentPrice(), 0);
    GamePlayUtil::AddEquipment("W_Gun");
    user.assetData.equipmentList["W_Gun"].attLevel["ATK"] = 2;
    GamePlayUtil::EquipEquipment("W_Gun", "V_Car", "main", {0, 0});
    // The attack row at level 2 is the dearest one of the placed gun.
    EXPECT_EQ(GamePlayUtil::GetMaxUpgradeEquipmentPrice(), 320);
    // Gadgets count in the gadget rows, locked slots are passed over.
    user.assetData.gadgetSlots = {"G_Drone", "lock"};
    GamePlayUtil::AddEquipment("G_Drone");
    EXPECT_EQ(GamePlayUtil::GetGadgetAttBtDatas(MAP_TYPE::NONE).size(), 1u);
}

}  // namespace
}  // namespace rulestest
