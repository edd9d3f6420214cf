/*
 * Checks the record that GamePlayUtil builds from the player's save when a battle starts. The
 * tests fill the shared user record, call BuildGameDataMainBattle or BuildGameDataTestBattle, and
 * compare the returned GamePlayData with it. Building also writes to the save in one case, when
 * the current stage is unset, so some checks look at user again afterwards.
 */
#include "RulesFixture.h"

namespace rulestest {
namespace {

using BattleRecord = RulesFixture;

TEST_F(BattleRecord, TheStageFixesTheLevelRangeAndAnUnsetStageIsRepaired) {
    struct Case {
        int curStage, stage, map, start, target;
    };
    // A stage spans five levels, from 5 * (stage - 1) + 1 to 5 * stage, so stage 6 runs from 26 to
    // 30. The map changes after five stages. The first row's stage 0 is treated as 1.
    const Case cases[] = {{0, 1, 1, 1, 5}, {1, 1, 1, 1, 5}, {5, 5, 1, 21, 25}, {6, 6, 2, 26, 30}, {7, 7, 2, 31, 35}};
    for (const Case& c : cases) {
        user.progressData.curStage = c.curStage;
        const GamePlayData r = GamePlayUtil::BuildGameDataMainBattle();
        // The repaired stage must be stored in the save too, not just used for the returned
        // record.
        EXPECT_EQ(user.progressData.curStage, c.stage);
        EXPECT_EQ(r.stage, c.stage);
        EXPECT_EQ(r.map, c.map);
        EXPECT_EQ(r.startLevel, c.start);
        EXPECT_EQ(r.targetLevel, c.target);
        EXPECT_EQ(r.coin, 150);
    }
}

TEST_F(BattleRecord, OnlyPlacedItemsAndSlottedGadgetsAreCopiedAtLevelZero) {
    auto& owned = user.assetData.equipmentList;
    EquipmentData gun;
    gun.quantity = 3;
    gun.attLevel.set("ATK", 3);
    gun.attLevel.set("AS", 1);
    owned.set("W_Gun", gun);
    owned.set("W_Spare", EquipmentData{});  // owned, not placed
    owned.set("B_Ram", EquipmentData{});
    owned.set("G_Drone", EquipmentData{});
    VehicleData truck;
    // W_Gun is placed twice, yet the battle record must hold it once.
    truck.usingEquipment = {{"W_Gun", "main", {0, 0}}, {"B_Ram", "front", {0, 0}}, {"W_Gun", "sub", {1, 0}}};
    user.assetData.vehicleList.set("V_Truck", truck);
    user.progressData.curVehicle = "V_Truck";
    // A slot naming a gadget no longer owned is passed over.
    user.assetData.gadgetSlots = {"", "G_Drone", "lock", "G_Lost"};
    user.progressData.commonAttLevel.set("GOLD_LEVEL", 4);

    const GamePlayData r = GamePlayUtil::BuildGameDataMainBattle();
    std::vector<std::string> codes;
    for (const auto& [code, data] : r.equipmentList) codes.push_back(code);
    // Placed items come first in placement order, then the gadgets from the slots. W_Spare and
    // G_Lost are absent.
    EXPECT_EQ(codes, (std::vector<std::string>{"W_Gun", "B_Ram", "G_Drone"}));
    const EquipmentData* copy = r.GetEquipmentData("W_Gun");
    EXPECT_EQ(copy->quantity, 0);
    // The attribute keys are carried over with their levels reset, so ATK is present at 0 and not
    // missing.
    EXPECT_EQ(copy->attLevel.size(), 2u);
    EXPECT_EQ(copy->GetAttLevel(ATTRIBUTE::ATK), 0);
    EXPECT_EQ(copy->GetAttLevel(ATTRIBUTE::CRIT), 0);
    EXPECT_EQ(r.aliveBumpers, std::vector<std::string>{"B_Ram"});
    EXPECT_EQ(*r.commonAttLevel.get("GOLD_LEVEL"), 0);
    EXPECT_TRUE(r.vehicleData.usingEquipment.empty());
    EXPECT_EQ(user.assetData.gadgetSlots.size(), 4u);  // the save is not tidied

    // The test battle takes four items, as many as the player owns, where the main battle took the
    // three in use.
    const GamePlayData test = GamePlayUtil::BuildGameDataTestBattle();
    EXPECT_EQ(test.equipmentList.size(), 4u);
    EXPECT_EQ(test.map, 2);
    EXPECT_EQ(test.targetLevel, 5);
    EXPECT_TRUE(test.aliveBumpers.empty());
}

}  // namespace
}  // namespace rulestest
