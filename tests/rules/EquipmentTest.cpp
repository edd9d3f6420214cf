/*
 * Checks ownership, placement on vehicles, gadget slots, item drops and the view data shown for
 * them. The tests act through GamePlayUtil on the shared user record and compare either that
 * record or the returned tiles. Ownership comes first: an item or vehicle has to be added before
 * it can be placed or equipped. Saved codes without a configuration are a recurring case; they are
 * left out of views but remain in the save.
 */
#include "RulesFixture.h"

namespace rulestest {
namespace {

struct EquipmentTest : RulesFixture {
    // Lists the names in stored order, which is what the sorting test compares. The vehicle must
    // be owned, because the returned pointer is used without a check.
    std::vector<std::string> Placed(const std::string& vehicle) {
        std::vector<std::string> names;
        for (const auto& u : GamePlayUtil::GetVehicleData(vehicle)->usingEquipment) names.push_back(u.weaponName);
        return names;
    }
};

TEST_F(EquipmentTest, OwnershipOfItemsAndVehicles) {
    GamePlayUtil::AddEquipment("W_New");
    GamePlayUtil::AddEquipment("W_New");
    // A second copy raises the quantity of the one entry, and a code without configuration is
    // accepted as well.
    EXPECT_EQ(GamePlayUtil::GetEquipmentData("W_New")->quantity, 2);
    EXPECT_FALSE(GamePlayUtil::IsUnlockGarage());
    GamePlayUtil::AddEquipment("W_Gun");
    EXPECT_TRUE(GamePlayUtil::IsUnlockGarage());

    EXPECT_FALSE(GamePlayUtil::AddVehicle("V_Unknown"));
    EXPECT_FALSE(GamePlayUtil::GetVehicleData("V_Unknown"));
    ASSERT_TRUE(GamePlayUtil::AddVehicle("V_Car"));
    GamePlayUtil::GetVehicleData("V_Car")->attLevel["HP"] = 4;
    // Adding a vehicle again reports success but must keep its upgrades, hence the level set just
    // before.
    EXPECT_TRUE(GamePlayUtil::AddVehicle("V_Car"));
    EXPECT_EQ(GamePlayUtil::GetVehicleData("V_Car")->GetAttLevel(ATTRIBUTE::HP), 4);

    // W_New has no configuration: it is not a pistol, and stays owned.
    EXPECT_TRUE(GamePlayUtil::IsHaveWeapon(WEAPON_TYPE::PISTOL));
    EXPECT_FALSE(GamePlayUtil::IsHaveWeapon(WEAPON_TYPE::L_RIFLE));
    EXPECT_FALSE(GamePlayUtil::IsHaveGadget(GADGET_TYPE::DRONE));
}

TEST_F(EquipmentTest, PlacementsAreSortedByKindThenRow) {
    GamePlayUtil::AddVehicle("V_Car");
    for (const char* code : {"W_Gun", "W_Rifle", "B_Ram"}) GamePlayUtil::AddEquipment(code);
    // The last argument is a position whose second number is the row used for sorting.
    EXPECT_FALSE(GamePlayUtil::EquipEquipment("W_Gun", "V_Truck", "main", {0, 0}));  // vehicle not owned
    EXPECT_FALSE(GamePlayUtil::EquipEquipment("W_None", "V_Car", "main", {0, 0}));   // item not owned
    GamePlayUtil::EquipEquipment("W_Gun", "V_Car", "main", {0, 2});
    GamePlayUtil::EquipEquipment("B_Ram", "V_Car", "front", {0, 0});
    GamePlayUtil::EquipEquipment("W_Rifle", "V_Car", "main", {1, 3});
    // Weapons come before bumpers, and among weapons the higher row comes first: 3 before 2. The
    // bumper was placed second and still ends up last.
    EXPECT_EQ(Placed("V_Car"), (std::vector<std::string>{"W_Rifle", "W_Gun", "B_Ram"}));
    GamePlayUtil::EquipEquipment("W_Gun", "V_Car", "sub", {0, 5});  // a move, not a copy
    // Row 5 now beats row 3, so the move re-sorts the list even though the gun is on another grid.
    EXPECT_EQ(Placed("V_Car"), (std::vector<std::string>{"W_Gun", "W_Rifle", "B_Ram"}));
    EXPECT_EQ(GamePlayUtil::GetVehicleData("V_Car")->usingEquipment[0].equipGrid, "sub");
    EXPECT_TRUE(GamePlayUtil::UnEquipEquipment("W_Gun", "V_Car"));
    EXPECT_EQ(Placed("V_Car"), (std::vector<std::string>{"W_Rifle", "B_Ram"}));

    // Both kind and grid must match; the front bumper is not in this list.
    const auto onMain = GamePlayUtil::GetListEquipmentViewDataOnVehicle("V_Car", EQUIP_TYPE::WEAPON, "main");
    ASSERT_EQ(onMain.size(), 1u);
    EXPECT_EQ(onMain[0].pos, (IntPos{1, 3}));
    EXPECT_EQ(onMain[0].size, (IntPos{2, 1}));
    const auto front = GamePlayUtil::GetListEquipmentViewDataOnVehicle("V_Car", EQUIP_TYPE::BUMPER, "front");
    ASSERT_EQ(front.size(), 1u);
    EXPECT_EQ(front[0].size, GamePlayUtil::BUMPER_SIZE);  // configured (0, 0)
}

TEST_F(EquipmentTest, GrowingTheSlotRowKeepsAGadgetInTheFirstSlot) {
    struct Case {
        std::vector<std::string> before, after;
    };
    // The row is filled up to four entries. The first slot must be open, so a leading lock is
    // cleared, while a gadget already there and slots already opened are kept.
    for (const Case& c :
         {Case{{}, {"", "lock", "lock", "lock"}}, Case{{"G_Drone", ""}, {"G_Drone", "", "lock", "lock"}},
          Case{{"lock"}, {"", "lock", "lock", "lock"}},
          Case{{"G_Drone", "", "", "lock"}, {"G_Drone", "", "", "lock"}}}) {
        user.assetData.gadgetSlots = c.before;
        GamePlayUtil::CheckInitGara();
        EXPECT_EQ(user.assetData.gadgetSlots, c.after);
    }
}

TEST_F(EquipmentTest, GadgetsMoveOnlyIntoFreeSlots) {
    GamePlayUtil::AddEquipment("G_Drone");
    user.assetData.gadgetSlots = {"G_Drone", "", "lock", "lock"};
    // The price goes by the number of slots not locked: 100 with one, 250 with two, 500 with
    // three.
    EXPECT_EQ(GamePlayUtil::GetUnlockGadgetSlotGemPrice(), 250);
    EXPECT_TRUE(GamePlayUtil::EquipGadget("G_Drone", 1));
    // Equipping into another slot empties the old one, so a gadget takes up one slot at a time.
    EXPECT_EQ(user.assetData.gadgetSlots, (std::vector<std::string>{"", "G_Drone", "lock", "lock"}));
    EXPECT_FALSE(GamePlayUtil::EquipGadget("G_Drone", 2));   // locked
    EXPECT_FALSE(GamePlayUtil::EquipGadget("G_Drone", 9));   // past the end
    EXPECT_FALSE(GamePlayUtil::EquipGadget("G_Drone", -3));  // never trusted
    EXPECT_FALSE(GamePlayUtil::EquipGadget("G_Robot", 0));   // not owned
    // Returns the index of a free slot, here 0, left by the move.
    EXPECT_EQ(GamePlayUtil::GetAvailableGadgetSlot(), 0);
    const auto view = GamePlayUtil::GetGadgetInGaraDemoView();
    ASSERT_EQ(view.size(), 4u);
    EXPECT_TRUE(view[0].isEmpty);
    EXPECT_EQ(view[1].gadgetItemViewData->codeName, "G_Drone");
    EXPECT_TRUE(view[2].isLocked);
    EXPECT_TRUE(GamePlayUtil::UnEquipGadget("G_Drone"));
    EXPECT_FALSE(GamePlayUtil::UnEquipGadget("G_Drone"));

    // Only the exact lower-case marker locks a slot.
    user.assetData.gadgetSlots = {"", "lock", "LOCK", "Lock"};
    std::vector<std::pair<bool, bool>> lockedEmpty;
    for (const GadgetSlotData& slot : GamePlayUtil::GetGadgetInGaraDemoView())
        lockedEmpty.emplace_back(slot.isLocked, slot.isEmpty);
    // A marker in another case is neither locked nor empty: it is treated as the name of some
    // gadget.
    EXPECT_EQ(lockedEmpty,
              (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}, {false, false}, {false, false}}));
    EXPECT_EQ(GamePlayUtil::GetUnlockGadgetSlotGemPrice(), 500);  // three slots not locked

    user.assetData.gadgetSlots = {"", "lock", "lock", "lock"};
    EXPECT_EQ(GamePlayUtil::GetUnlockGadgetSlotGemPrice(), 100);
    GamePlayUtil::UnlockGadgetSlot(1);
    EXPECT_EQ(saves, 1);
    // An index past the row changes nothing and therefore does not save.
    GamePlayUtil::UnlockGadgetSlot(7);
    EXPECT_EQ(saves, 1);
    user.assetData.gadgetSlots = {"lock", "lock", "lock", "lock"};  // a doctored row reads no price past the list
    EXPECT_EQ(GamePlayUtil::GetUnlockGadgetSlotGemPrice(), 0);
}

TEST_F(EquipmentTest, ItemsDropInListOrderOnePerStage) {
    Gp().listDropEquipment = {"W_Gun", "B_Ram", "W_Rifle"};
    // Stage 4 is where the first item still missing will drop; each missing item ahead of another
    // in the list pushes that one back by a stage.
    user.progressData.lastStage = 4;
    // Filled in by the query with the stage on which the returned item drops.
    int stage = 0;
    EXPECT_EQ(GamePlayUtil::GetNextDropEquipment(EQUIP_TYPE::WEAPON, stage), "W_Gun");
    EXPECT_EQ(stage, 4);
    EXPECT_EQ(GamePlayUtil::GetNextDropEquipment(EQUIP_TYPE::BUMPER, stage), "B_Ram");
    // W_Gun is still missing and ahead of it, so B_Ram has to wait one stage.
    EXPECT_EQ(stage, 5);
    GamePlayUtil::AddEquipment("W_Gun");
    // With W_Gun owned, B_Ram moves up to stage 4 and W_Rifle takes 5, counting missing items of
    // other kinds too.
    EXPECT_EQ(GamePlayUtil::GetNextDropEquipment(EQUIP_TYPE::WEAPON, stage), "W_Rifle");
    EXPECT_EQ(stage, 5);
    EXPECT_EQ(GamePlayUtil::GetNextDropEquipment(), "B_Ram");

    // Besides the owned weapons the list ends with one locked tile for the next weapon to drop.
    const auto tiles = GamePlayUtil::GetListEquipmentViewData(EQUIP_TYPE::WEAPON, "V_Car", false);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_FALSE(tiles[0].isLock);
    EXPECT_TRUE(tiles[1].isLock);
    EXPECT_EQ(tiles[1].dropStage, 5);

    GamePlayUtil::AddEquipment("B_Ram");
    GamePlayUtil::AddEquipment("W_Rifle");
    // An empty code means there is nothing left to drop, and the locked tile goes away with it.
    EXPECT_EQ(GamePlayUtil::GetNextDropEquipment(), "");
    EXPECT_EQ(GamePlayUtil::GetListEquipmentViewData(EQUIP_TYPE::WEAPON, "V_Car", false).size(), 2u);
}

TEST_F(EquipmentTest, TilesAndVehicleViews) {
    GamePlayUtil::AddVehicle("V_Car");
    GamePlayUtil::AddEquipment("W_Gun");
    GamePlayUtil::AddEquipment("W_Lost");  // a saved code the document no longer has
    // Placing needs ownership only, so an item without configuration can be on the vehicle; the
    // views below have to skip it.
    GamePlayUtil::EquipEquipment("W_Lost", "V_Car", "main", {0, 0});
    user.progressData.curVehicle = "V_Car";
    auto tile = *GamePlayUtil::GetEquipmentViewData("W_Gun", "V_Car");
    EXPECT_TRUE(tile.isCanEquiped);
    EXPECT_EQ(tile.weaponType, WEAPON_TYPE::PISTOL);
    // The tile exists for a vehicle not owned, but it cannot be equipped there.
    EXPECT_FALSE(GamePlayUtil::GetEquipmentViewData("W_Gun", "V_Truck")->isCanEquiped);
    EXPECT_EQ(GamePlayUtil::GetListEquipmentViewData(EQUIP_TYPE::WEAPON, "V_Car", false).size(), 1u);
    EXPECT_TRUE(GamePlayUtil::GetListEquipmentViewData(EQUIP_TYPE::WEAPON, "V_Car", true).empty());
    EXPECT_TRUE(GamePlayUtil::GetListEquipmentViewDataOnVehicle("V_Car", EQUIP_TYPE::WEAPON, "main").empty());
    EXPECT_TRUE(GamePlayUtil::IsOwnEquipment("W_Lost"));
    EXPECT_TRUE(GamePlayUtil::GetEquipmentAttBtDatas(MAP_TYPE::NONE, "V_Car").empty());

    const auto vehicles = GamePlayUtil::GetListVehicleViewData();
    ASSERT_EQ(vehicles.size(), 2u);
    EXPECT_TRUE(vehicles[0].isOwned && vehicles[0].isEquipped);
    EXPECT_EQ(vehicles[0].price, 0);
    EXPECT_FALSE(vehicles[1].isOwned);
    EXPECT_EQ(vehicles[1].price, 300);
    EXPECT_TRUE(GamePlayUtil::CheatAllVehicle());
    GamePlayUtil::CheatAllEquipment();
    EXPECT_EQ(user.assetData.vehicleList.size(), 2u);
    // The cheat adds a copy to items already owned and does not skip them.
    EXPECT_EQ(GamePlayUtil::GetEquipmentData("W_Gun")->quantity, 2);
    // Five configured items, plus W_Lost, which the cheat leaves in place.
    EXPECT_EQ(user.assetData.equipmentList.size(), 6u);
}

}  // namespace
}  // namespace rulestest
