/*
 * Runs the start-of-session rules on prepared saves and checks what they leave behind: defaults
 * for a new player, repaired values, reapplied purchases, an owned current vehicle and the reset
 * on a new day. A test writes straight into user, which the fixture has bound to GamePlayUtil,
 * calls the checks and reads the same record back. Order matters where the day can change:
 * CheckAtGameStart comes first, then CheckPassDay, and ProcessPassDay only when that reports a
 * change. The last test reaches the checks through the start steps of GameController.
 */
#include <limits>

#include "RulesFixture.h"
#include "rules/GameController.h"

namespace rulestest {
namespace {

using StartOfGame = RulesFixture;

// The save starts fresh, so the expected values come from the rules or from TestConfig, such as
// V_Truck as the vehicle and 2 as the game speed.
TEST_F(StartOfGame, ANewSaveGetsItsDefaultsAndTheFirstVehicleAndWeapon) {
    GamePlayUtil::CheckAtFirstOpen();
    GamePlayUtil::CheckAtGameStart();
    const ProgressData& p = user.progressData;
    EXPECT_EQ(p.curStage, 1);
    EXPECT_EQ(p.lastStage, 1);
    EXPECT_EQ(p.gameMode, 1);
    EXPECT_EQ(user.settingData.useGameSpeed, 2);
    EXPECT_EQ(user.settingData.zoomLevel, 1);
    EXPECT_EQ(user.settingData.languageIndex, 1);
    EXPECT_EQ(p.curVehicle, "V_Truck");
    ASSERT_TRUE(user.assetData.vehicleList.get("V_Truck"));
    const auto& placed = user.assetData.vehicleList.get("V_Truck")->usingEquipment;
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].weaponName, "W_Gun");
    EXPECT_EQ(placed[0].equipGrid, "main");
    EXPECT_EQ(placed[0].pos, (IntPos{0, 0}));
    EXPECT_EQ(user.assetData.equipmentList.get("W_Gun")->quantity, 1);
    EXPECT_EQ(user.cardFunctionData.cardSlot, 1);
    EXPECT_EQ(p.dailyGiftDay, 1);  // the first start advances the gift to its first day
    EXPECT_EQ(saves, 0);           // nothing is written until the next save

    // A chosen language stays; a second start changes nothing already set.
    user.settingData.languageIndex = 4;
    GamePlayUtil::CheckAtFirstOpen();
    GamePlayUtil::CheckAtGameStart();
    EXPECT_EQ(user.settingData.languageIndex, 4);
    // Still 1: the second start does not hand out the weapon again.
    EXPECT_EQ(user.assetData.equipmentList.get("W_Gun")->quantity, 1);
}

TEST_F(StartOfGame, RepairsOfEveryStart) {
    struct Case {
        int64_t gold;
        int cardSlot;
        int items;
        int bestLevel;
        int64_t goldAfter;
        int cardSlotAfter;
        bool useEquipDone;
        int lastStage;
    };
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Gold of -1001 turns into the largest value while -1000 stays as it is, so the limit lies
    // between them. Two items mark the equip tutorial as done; one or three do not. The last
    // stages fit bestLevel / 5 + 1 in whole numbers: 0 gives 1, 5 gives 2 and 24 gives 5.
    const Case cases[] = {
        {-1001, 0, 2, 0, kMax, 1, true, 1},
        {-1000, 3, 3, 5, -1000, 3, false, 2},
        {0, 1, 1, 24, 0, 1, false, 5},
    };
    for (const Case& c : cases) {
        // Assigned into the bound object, so each row starts fresh without binding again.
        user = UserData();
        user.progressData.curVehicle = "V_Truck";
        user.assetData.vehicleList.set("V_Truck", VehicleData{});
        for (int i = 0; i < c.items; ++i) user.assetData.equipmentList.set("W_" + std::to_string(i), EquipmentData{});
        user.gold = c.gold;
        user.cardFunctionData.cardSlot = c.cardSlot;
        user.progressData.bestLevel = c.bestLevel;
        GamePlayUtil::CheckAtGameStart();
        SCOPED_TRACE(c.gold);
        EXPECT_EQ(user.gold, c.goldAfter);
        EXPECT_EQ(user.cardFunctionData.cardSlot, c.cardSlotAfter);
        EXPECT_EQ(user.tutData.IsDoneTut(TUTORIAL::USE_EQUIP), c.useEquipDone);
        EXPECT_EQ(user.progressData.lastStage, c.lastStage);
    }
}

TEST_F(StartOfGame, OwnedCardsFinishTheCardTutorialAndPacksAreReapplied) {
    user.cardFunctionData.listCards.set("V_HP", CardData{});
    // Ownership goes in before the start, because isNoAds and goldMulti live in GamePlayUtil and
    // not in the save, and the start has to set them again from the owned products.
    Own("REMOVE_ADS");
    Own("MASTER_PACK");
    Drive("V_Truck", "W_Gun", 3);  // the gun's next level costs 530
    GamePlayUtil::CheckAtGameStart();
    EXPECT_TRUE(user.tutData.IsDoneTut(TUTORIAL::CARD));
    EXPECT_EQ(saves, 1);  // finishing a tutorial saves
    EXPECT_TRUE(GamePlayUtil::isNoAds);
    EXPECT_EQ(GamePlayUtil::goldMulti, 3);
    EXPECT_EQ(user.progressData.passDayMaxUpgradeGold, 530);
}

TEST_F(StartOfGame, AnUnknownOrUnownedCurrentVehicleEndsOwnedAndNothingIsDeleted) {
    // Owned in the save but gone from the document: kept, and the default is driven.
    user.progressData.curVehicle = "V_Retired";
    user.assetData.vehicleList.set("V_Retired", VehicleData{});
    GamePlayUtil::CheckAtGameStart();
    EXPECT_EQ(user.progressData.curVehicle, "V_Truck");
    EXPECT_TRUE(user.assetData.vehicleList.contains("V_Retired"));
    EXPECT_TRUE(user.assetData.vehicleList.contains("V_Truck"));

    // Named as current but never bought: it becomes owned.
    user = UserData();
    user.progressData.curVehicle = "V_Car";
    GamePlayUtil::CheckAtGameStart();
    EXPECT_EQ(user.progressData.curVehicle, "V_Car");
    EXPECT_TRUE(user.assetData.vehicleList.contains("V_Car"));
    const GamePlayData record = GamePlayUtil::BuildGameDataMainBattle();
    EXPECT_EQ(record.vehicle, "V_Car");
}

TEST_F(StartOfGame, TheDayChangeRunsOncePerGameDayAndWhenTheClockGoesBack) {
    // Started at 23:30; midnight is 30 minutes away.
    user.gameStatistic.startPlayTime = DateTime::FromDate(2027, 1, 4, 23, 30).Ticks();
    // Shifting by the difference puts the clock at exactly 23:30, whatever time the virtual clock
    // began with.
    Shift(user.gameStatistic.startPlayTime - Now());
    Drive("V_Truck", "W_Gun", 2);
    const auto start = [&] {
        GamePlayUtil::CheckAtGameStart();
        // Kept in a variable because asking again would answer differently: CheckPassDay reports a
        // change once and then returns false for the same day.
        const bool passDay = GamePlayUtil::CheckPassDay();
        if (passDay) GamePlayUtil::ProcessPassDay();
        return passDay;
    };
    EXPECT_TRUE(start());  // a new save has not played day 1 yet
    user.progressData.roll2InDay = 1;
    user.progressData.dailyGiftClaimed = true;
    Shift(20 * kMinute);
    EXPECT_FALSE(start());
    EXPECT_EQ(user.progressData.roll2InDay, 1);
    EXPECT_TRUE(user.progressData.dailyGiftClaimed);

    EXPECT_EQ(user.progressData.passDayMaxUpgradeGold, 320);
    user.assetData.equipmentList["W_Gun"].attLevel["ATK"] = 4;  // upgraded: the next level costs 740
    Shift(5 * kMinute);
    EXPECT_FALSE(start());
    EXPECT_EQ(user.progressData.passDayMaxUpgradeGold, 320);  // kept until the day changes

    // The clock goes from 23:55 to 00:15. Only 45 minutes have passed since the first start, yet
    // it is day 2, because days turn at midnight and not after 24 hours.
    Shift(20 * kMinute);  // past midnight
    EXPECT_TRUE(start());
    EXPECT_EQ(user.gameStatistic.lastDayPlay, 2);
    EXPECT_EQ(user.progressData.roll2InDay, 0);
    EXPECT_FALSE(user.progressData.dailyGiftClaimed);
    EXPECT_EQ(user.progressData.passDayMaxUpgradeGold, 740);

    Shift(3 * kDay);  // a gap of days: one change, and the gift moves on by one
    EXPECT_TRUE(start());
    // Day 2 plus three days. The gift went from 1 to 2 at midnight and reaches 3 here, not 5.
    EXPECT_EQ(user.gameStatistic.lastDayPlay, 5);
    EXPECT_EQ(user.progressData.dailyGiftDay, 3);

    user.progressData.dailyGiftClaimed = true;
    Shift(-2 * kDay);  // the clock set back: counted as a change, but the gift does not move
    EXPECT_TRUE(start());
    // The stored day follows the clock down, 5 less 2, so it is not the highest day reached.
    EXPECT_EQ(user.gameStatistic.lastDayPlay, 3);
    EXPECT_EQ(user.progressData.dailyGiftDay, 3);
    EXPECT_FALSE(user.progressData.dailyGiftClaimed);
}

TEST_F(StartOfGame, TheControllersStartRunsTheChecks) {
    // A copy, taken before UseRulesStartSteps replaces the steps. They are shared by the whole
    // program, so the last line must put them back for later tests; the checks in between use
    // EXPECT, which does not leave the test early.
    const GameController::StartSteps saved = GameController::GetStartSteps();
    UseRulesStartSteps();
    GameController::StartSteps& steps = GameController::GetStartSteps();
    steps.checkAtFirstOpen();
    steps.checkAtGameStart();
    EXPECT_TRUE(steps.checkPassDay());
    // The first call has already recorded the day, without ProcessPassDay having run.
    EXPECT_FALSE(steps.checkPassDay());
    EXPECT_EQ(user.progressData.curVehicle, "V_Truck");
    GameController::SetStartSteps(saved);
}

}  // namespace
}  // namespace rulestest
