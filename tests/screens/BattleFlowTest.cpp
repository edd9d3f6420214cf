/*
 * Plays battles through the game controller in simulated time and checks what is left afterwards:
 * balances, counters, home, popups and time scale. Tests share the fixture's controller, user data
 * and result screen. A typical one starts a battle, ends it with a given gold and gem reward,
 * holds the roll in a chosen zone, claims, then steps time until the delayed payment has landed.
 * That order matters: the reward follows the claim by a delay, so a balance read too early is
 * still the old one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FlowFixture.h"
#include "data/Common.h"
#include "data/IOUtilities.h"
#include "data/ProductCodeName.h"
#include "foundation/AlertMessagePopup.h"
#include "foundation/ConfirmPopup.h"
#include "foundation/ResourceButton.h"
#include "foundation/SimpleList.h"
#include "screens/GamePlayScreen.h"
#include "screens/RewardMulWheel.h"
#include "screens/SettingInSidePopup.h"
#include "screens/VideoAdsConfirmPopup.h"

using namespace flowtest;

namespace {
using BattleFlowTest = FlowFixture;

// Reads the running engine afresh on every call, so a check sees a pause (0) or a speed change at
// once.
float TimeScale() { return engine::Engine::Current().GetTime().timeScale; }
}  // namespace

TEST_F(BattleFlowTest, ABattleStartsBehindTheCloudAndItsRewardLandsAfterTheWayHome) {
    controller->StartMapMain();
    EXPECT_TRUE(Cloud().IsShow());
    EXPECT_EQ(User().gameStatistic.battleCount, 0) << "counted when the cloud covers, not at the tap";
    StepFor(0.6);
    EXPECT_EQ(User().gameStatistic.battleCount, 1);
    ASSERT_NE(Map(), nullptr);
    EXPECT_FALSE(Map()->isOnGoing) << "the map starts as the cloud uncovers, 1.5 s after it showed";
    // 0.6 s and this 1.0 s make 1.6 s, just past the 1.5 s at which the map starts.
    StepFor(1.0);
    EXPECT_TRUE(Map()->isOnGoing);
    // Taken while the map lives; the reference turns false once the map is destroyed, which a raw
    // pointer could not show.
    engine::Ref<MapBase> map(Map());

    EndBattle(100, 3);
    EXPECT_TRUE(controller->IsResultPending());
    EXPECT_EQ(Result().titleTx->Text(), "GO_WIN");
    HoldRollAt(400);  // x1: free, no video
    Claim();
    EXPECT_FALSE(controller->IsResultPending());
    // The bound of 120 steps turns a home tab that never opens into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 120 && homeShown == 0; ++i) Step();  // until the cloud covers
    EXPECT_EQ(homeShown, 1) << "the home tab opens under the cloud";
    Step();
    EXPECT_FALSE(map) << "the map is destroyed under the cloud";
    StepFor(0.6);  // 0.5 s after covering the cloud hides and the post-battle action runs
    EXPECT_EQ(User().gold, 0) << "the reward lands 0.25 s after that";
    // 0.6 + 0.3 = 0.9 s after covering, past the 0.5 + 0.25 = 0.75 s at which the reward lands.
    StepFor(0.3);
    EXPECT_EQ(User().gold, 100);
    EXPECT_EQ(User().gem, 3);
    EXPECT_FALSE(Result().IsShow());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    // Reads the file instead of User(), because the balance in memory would be right even if
    // nothing had been written.
    const UserData saved = IOUtilities::LoadFromBinary<UserData>(Common::LOCAL_USER_DATA_FILE_PATH(), UserData{});
    EXPECT_EQ(saved.gold, 100) << "the reward is saved";
}

TEST_F(BattleFlowTest, TheRollMultipliesGoldOnlyRoundingHalfToEven) {
    struct Case {
        float x;
        int64_t gold;
        int64_t expected;
    };
    // 115 is x2, 115.01 and 292 x1.5, 564 x1, 564.01 x4. 4.5 rounds to 4, 7.5 to 8.
    for (Case c : {Case{115, 10, 20}, Case{115.01f, 3, 4}, Case{292, 5, 8}, Case{564, 7, 7}, Case{564.01f, 7, 28}}) {
        SCOPED_TRACE(c.x);
        // The cases run on one user, so gold starts from zero to make the expected value absolute,
        // and the progress is reset because it holds the day's roll count.
        User().gold = 0;
        User().progressData = {};
        StartBattle();
        EndBattle(c.gold, 2);
        HoldRollAt(c.x);
        Claim();
        StepFor(1.5);
        EXPECT_EQ(User().gold, c.expected);
        EXPECT_EQ(User().gem, 2) << "gems are never multiplied";
        // Without this the second case would find 4 gems and not 2.
        User().gem = 0;
    }
}

// Values outside the sweep still fall into the zone at their end, x2 below and x4 above. NaN
// compares false with every bound, so its result is pinned separately: x1, which leaves the gold
// as it is.
TEST_F(BattleFlowTest, ZonesAndMultipliers) {
    EXPECT_EQ(RewardMulWheel::GetRollResultByValue(-50), GO_ROLL_RESULT::X2);
    EXPECT_EQ(RewardMulWheel::GetRollResultByValue(std::numeric_limits<float>::quiet_NaN()), GO_ROLL_RESULT::X1);
    EXPECT_EQ(RewardMulWheel::GetRollResultByValue(900), GO_ROLL_RESULT::X4);
    EXPECT_FLOAT_EQ(RewardMulWheel::GetGoldMulByRoller(GO_ROLL_RESULT::X1), 1);
    EXPECT_EQ(GameController::MainMapName(3, 12), "Map312") << "the running stage number, not the stage in the map";
}

// One battle pays once: more taps in the half second before the result hides change nothing.
TEST_F(BattleFlowTest, TapsAfterAClaimClaimNothingMore) {
    StartBattle();
    EndBattle(100);
    HoldRollAt(50);  // x2
    Claim();
    Claim();
    Result().claimX1Bt->Click();
    // These two calls go past the buttons, so the repeat has to be refused behind them as well. A
    // further x1 payment would show as 300 instead of 100 x 2 = 200.
    Result().GetMulReward();
    Result().GetX1Reward();
    StepFor(2);
    EXPECT_EQ(User().gold, 200);
    EXPECT_EQ(User().gameStatistic.battleCount, 1) << "no second way home, no second battle";
}

TEST_F(BattleFlowTest, ARollWithoutFreeRollsLeftAsksForAVideoAndDecliningPaysOnce) {
    adverts = true;
    // Far more x4 rolls than a day gives for free, so the x4 icon asks for a video.
    User().progressData.roll4InDay = 1000;
    StartBattle();
    EndBattle(100);
    ASSERT_TRUE(Result().x4AdsIcon->ActiveSelf());
    HoldRollAt(600);  // x4
    Claim();
    auto& confirm = *VideoAdsConfirmPopup::Instance();
    // The popup opens with a delay after the claim: not yet at 0.3 s, but by 0.6 s.
    StepFor(0.3);
    EXPECT_FALSE(confirm.IsShow());
    StepFor(0.3);
    ASSERT_TRUE(confirm.IsShow());
    EXPECT_EQ(confirm.titTx->Text(), "GO_ADS_TIT") << "no language tables here: the key stands";
    // Declining pays at x1, so the roll in the x4 zone brings 100 and not 400.
    confirm.x1Bt->Click();
    StepFor(1.5);
    EXPECT_EQ(User().gold, 100);
}

// The counterpart of the test above with adverts left off: the result shows the group without
// adverts, and a roll at 600 pays the plain 100 at once, with no question in between.
TEST_F(BattleFlowTest, WithoutAnAdvertServiceTheRollOffersNoVideo) {
    User().progressData.roll4InDay = 1000;
    StartBattle();
    EndBattle(100);
    EXPECT_FALSE(Result().normalGroup->ActiveSelf());
    EXPECT_TRUE(Result().noAdsGroup->ActiveSelf());
    EXPECT_FALSE(Result().x4AdsIcon->ActiveSelf());
    HoldRollAt(600);
    Claim();
    StepFor(1.5);
    EXPECT_FALSE(VideoAdsConfirmPopup::Instance()->IsShow());
    EXPECT_EQ(User().gold, 100);
}

// Accepting offline mode closes every popup but a result still to be claimed.
TEST_F(BattleFlowTest, AcceptingOfflineModeKeepsTheResultClaimable) {
    StartBattle();
    EndBattle(100);
    controller->OnFocus(true);  // no server time here: the check fails
    Step();
    auto& confirm = *ConfirmPopup::Instance();
    ASSERT_TRUE(confirm.IsShow());
    confirm.okBt->Click();
    StepFor(0.5);
    EXPECT_TRUE(controller->isOfflineMode);
    EXPECT_FLOAT_EQ(TimeScale(), 0) << "the ended battle stays paused";
    ASSERT_TRUE(Result().IsShow());
    // The result outlives the closing of the popups and the pause, and still pays its 100 at x1.
    HoldRollAt(400);
    Claim();
    StepFor(1.5);
    EXPECT_EQ(User().gold, 100);
}

// The same OnFocus(true) that opens the confirm popup in the test above has to be ignored once
// offline mode is on.
TEST_F(BattleFlowTest, FocusChangesDoNothingOffline) {
    controller->SetOfflineMode(true);
    controller->OnFocus(true);
    StepFor(0.2);
    EXPECT_FALSE(ConfirmPopup::Instance()->IsShow());
}

// A missing map puts the player back home with an alert, and the cloud goes.
TEST_F(BattleFlowTest, AMissingMapReturnsHomeWithAnAlert) {
    User().progressData.curStage = 6;  // Map26: the game has no second map yet
    // Created before the start so that it catches the error logged when the map fails to load.
    views::test::ErrorLog errors;
    controller->StartMapMain();
    StepFor(0.6);
    // Has to stop the test when nothing was logged, since back() on an empty vector is undefined.
    ASSERT_FALSE(errors.lines.empty());
    EXPECT_EQ(errors.lines.back(), "Map does not exist");
    EXPECT_EQ(Map(), nullptr);
    EXPECT_EQ(homeShown, 1);
    EXPECT_TRUE(AlertMessagePopup::Instance()->IsShow());
    StepFor(1.5);
    EXPECT_FALSE(Cloud().IsShow());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
}

// A loaded map that cannot run (a broken spawn table, no vehicle) goes, and the player is put back
// home and told, as for a missing map.
TEST_F(BattleFlowTest, AMapThatCannotRunIsAbandonedForHomeWithAnAlert) {
    StartBattle();
    engine::Ref<MapBase> map(Map());
    // Called directly on a map that runs, in place of the map giving up by itself; one step is
    // enough for home and the alert.
    controller->AbandonMap();
    Step();
    EXPECT_FALSE(map);
    EXPECT_EQ(homeShown, 1);
    EXPECT_TRUE(AlertMessagePopup::Instance()->IsShow());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
}

// The battle screen's four lists hold the in-battle rows of the current vehicle, priced in coins.
TEST_F(BattleFlowTest, TheBattleScreenListsTheInBattleUpgrades) {
    // Has to come before the screen shows: the upgrade rows are looked up by the current vehicle,
    // which this call provides.
    GamePlayUtil::CheckAtGameStart();  // the first truck and its weapon
    auto screen = GamePlayScreen::Instance();
    ASSERT_TRUE(screen);
    screen->Show();
    Step();
    const std::string vehicle = User().progressData.curVehicle;
    ASSERT_FALSE(vehicle.empty());
    const auto weapons = GamePlayUtil::GetEquipmentAttBtDatas(MAP_TYPE::MAIN, vehicle);
    ASSERT_FALSE(weapons.empty());
    EXPECT_EQ(screen->equipmentViewList->GetCount(), static_cast<int>(weapons.size()));
    EXPECT_EQ(screen->defenseViewList->GetCount(),
              static_cast<int>(
                  GamePlayUtil::GetVehicleAttBtDataList(MAP_TYPE::MAIN, vehicle, ATT_GROUP::VEHICLE_GROUP).size()));
    // This query takes no vehicle, unlike the two above.
    EXPECT_EQ(screen->resourceViewList->GetCount(),
              static_cast<int>(GamePlayUtil::GetCommonAttBtDataList(MAP_TYPE::MAIN, ATT_GROUP::RESOURCE_GROUP).size()));
    auto* row = screen->equipmentViewList->GetItemCtrl(0);
    ASSERT_NE(row, nullptr);
    auto* price = row->Owner().GetComponentInChildren<ResourceButton>();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->type, RESOURCE_TYPE::COIN);
}

// Home runs at normal speed whatever speed the player chose for battles, also after a battle
// that could not start.
TEST_F(BattleFlowTest, AMissingMapLeavesHomeAtNormalSpeed) {
    User().progressData.curStage = 6;
    User().settingData.useGameSpeed = 2;
    views::test::ErrorLog errors;
    controller->StartMapMain();
    StepFor(2.5);
    ASSERT_FALSE(Cloud().IsShow());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST_F(BattleFlowTest, AutomaticModeClaimsOnTheFourthSightOfX4AndGoesStraightOn) {
    User().settingData.IsAuto = true;
    StartBattle();
    EndBattle(10);
    int frames = 0;
    // Values above 564 are in the x4 zone. At least two frames are stepped even if the roller
    // already reads a value there, and the limit of 2000 ends a sweep that never arrives.
    while (Result().roller->GetCurrentValue() <= 564 || frames < 2) {
        ASSERT_LT(++frames, 2000);
        Step();
    }
    // The sweep crosses x4 once a pass; the claim comes at the fourth refresh that sees it, in the
    // first pass since the indicator lingers there for many frames.
    StepFor(0.2);
    EXPECT_FALSE(controller->IsResultPending());
    EXPECT_TRUE(Cloud().IsShow()) << "the next battle's cloud, with no home in between";
    StepFor(0.3);
    // 10 x 4 = 40, read 0.5 s after the loop first saw x4.
    EXPECT_EQ(User().gold, 40) << "the reward lands 0.25 s after the claim";
    StepFor(2);
    EXPECT_EQ(homeShown, 0);
    EXPECT_EQ(User().gameStatistic.battleCount, 2);
    ASSERT_NE(Map(), nullptr);
    EXPECT_TRUE(Map()->isOnGoing);
}

TEST_F(BattleFlowTest, TheSecondBattleMarksTheFirstTutorialsDone) {
    // One battle is already counted, so StartBattle raises the count to 2, which is what marks the
    // tutorials done.
    User().gameStatistic.battleCount = 1;
    StartBattle();
    EXPECT_TRUE(GamePlayUtil::IsDoneTut(TUTORIAL::USE_COIN));
    EXPECT_TRUE(GamePlayUtil::IsDoneTut(TUTORIAL::USE_GOLD));
}

TEST_F(BattleFlowTest, TheSpeedButtonCyclesWithinWhatThePlayerOwns) {
    const GamePlayConfig& cfg = ConfigHelper::Config().gamePlayCfg;
    // Speed numbers start at 1 and the code below begins at iapGameSpeedIndex - 1, so the index
    // has to be at least 2.
    ASSERT_GE(cfg.iapGameSpeedIndex, 2);
    std::vector<int> seen;
    // One tap more than the highest free number, so that the last tap lands back on 1.
    for (int i = 0; i < cfg.maxFreeGameSpeedIndex + 1; ++i) {
        controller->ChangeGameSpeed();
        seen.push_back(User().settingData.useGameSpeed);
    }
    EXPECT_EQ(seen.back(), 1) << "past the free top it starts again";
    User().profile.ownedProducts.push_back(ProductCodeName::GAME_SPEED);
    User().settingData.useGameSpeed = cfg.iapGameSpeedIndex - 1;
    controller->ChangeGameSpeed();
    EXPECT_EQ(User().settingData.useGameSpeed, cfg.iapGameSpeedIndex);
    // Speed numbers count from 1 but the list from 0, hence the - 1.
    EXPECT_FLOAT_EQ(TimeScale(), cfg.listGameSpeed[cfg.iapGameSpeedIndex - 1].value);
    User().settingData.useGameSpeed = 99;
    // Asking for the speed also repairs it: 99 yields the first entry and is stored back as 1.
    EXPECT_EQ(GamePlayUtil::GetGameSpeedInfo().display, cfg.listGameSpeed[0].display);
    EXPECT_EQ(User().settingData.useGameSpeed, 1) << "a stored number outside the list is repaired";
}

TEST_F(BattleFlowTest, TheWayHomeChoosesAtMostOneThing) {
    std::vector<TUTORIAL> played;
    int equipPopups = 0;
    // Both hooks only record the call, so the choice can be checked without a tutorial or popup
    // opening.
    GameController::GetBattleSteps().playTut = [&played](TUTORIAL t) { played.push_back(t); };
    GameController::GetBattleSteps().showEquipmentPopup = [&equipPopups](const std::string&, bool) { ++equipPopups; };
    GamePlayUtil::FinishTut(TUTORIAL::USE_GOLD);
    GamePlayUtil::FinishTut(TUTORIAL::CARD);
    controller->pickupNewEquip = "W_Pistol";
    User().assetData.equipmentList.set("W_Pistol", {});
    User().assetData.equipmentList.set("B_Spike", {});
    EXPECT_TRUE(controller->CheckShowSpecialWhenBackHome());
    EXPECT_EQ(played, std::vector<TUTORIAL>{TUTORIAL::USE_EQUIP});
    // The pick-up is used up even though the tutorial won; otherwise its popup would follow on the
    // next way home.
    EXPECT_TRUE(controller->pickupNewEquip.empty());
    StepFor(3);
    EXPECT_EQ(equipPopups, 0) << "the tutorial, not the pick-up popup";

    controller->pickupNewEquip = "W_Pistol";
    User().assetData.equipmentList.set("W_Rifle", {});
    EXPECT_TRUE(controller->CheckShowSpecialWhenBackHome());
    // 2.4 s and then 2.6 s in total bracket the delay of 2.5 s.
    StepFor(2.4);
    EXPECT_EQ(equipPopups, 0);
    StepFor(0.2);
    EXPECT_EQ(equipPopups, 1) << "2.5 s later";

    // No pick-up is waiting now, so the best level brings up the review prompt. The save is marked
    // as reviewed without any answer, which is why the next call finds nothing to show.
    User().progressData.bestLevel = 10;
    EXPECT_TRUE(controller->CheckShowSpecialWhenBackHome());
    StepFor(2.6);
    EXPECT_TRUE(ConfirmPopup::Instance()->IsShow());
    EXPECT_TRUE(User().gameStatistic.isReviewed);
    EXPECT_FALSE(controller->CheckShowSpecialWhenBackHome()) << "the review prompt opens once per save";
}

// Leaving the in-battle settings by the close button or the back key resumes the battle; ending
// the battle leaves it paused for the end sequence.
TEST_F(BattleFlowTest, InBattleSettingsPauseAndEveryWayOutButTheEndResumes) {
    StartBattle();
    auto& settings = *SettingInSidePopup::Instance();
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        settings.Show();
        Step();
        EXPECT_FLOAT_EQ(TimeScale(), 0);
        if (way == 0) settings.resumeTx->Click();
        if (way == 1) settings.closeBt->Click();
        if (way == 2) Back();
        StepFor(0.4);
        EXPECT_FALSE(settings.IsShow());
        EXPECT_FLOAT_EQ(TimeScale(), 1);
    }
    // Switched on so that the check below can see ending the round switch it off.
    User().settingData.IsAuto = true;
    settings.Show();
    Step();
    settings.endRoundBt->Click();
    StepFor(0.4);
    EXPECT_FALSE(User().settingData.IsAuto) << "no next battle starts by itself";
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    EXPECT_TRUE(Result().IsShow());
}
