// The tutorial script's starts and stops, and the first battle's two tutorials driven step by step
// over the shipped tutorial panel and battle screen.
#include <gtest/gtest.h>

#include "../screens/TutorialFixture.h"
#include "data/EnumName.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ResourceButton.h"
#include "foundation/SimpleList.h"
#include "foundation/TabGroup.h"
#include "screens/GamePlayScreen.h"

using namespace tuttest;

namespace {

// The battle screen with upgrade rows whose price buttons take coins: each purchase pays the price
// and doubles it.
struct CoinLesson : TutorialFixture {
    // The lesson's own purse. It is separate from the battle's coins, and the price buttons learn
    // of it only through SetCoins.
    int64_t coins = 0;
    int purchases = 0;

    GamePlayScreen& Screen() { return *GamePlayScreen::Instance(); }
    SimpleList& List() { return *Screen().equipmentViewList; }
    ResourceButton& Price(int row = 0) {
        return *List().GetItemCtrl(row)->Owner().GetComponentInChildren<ResourceButton>(true);
    }
    engine::ScrollView& Scroll() { return *List().Owner().GetComponentInParent<engine::ScrollView>(); }
    engine::Button& FirstTab() { return *Screen().tabGroup->Tabs().front()->GetComponent<engine::Button>(); }

    // The base goes first, since the row is built under its canvas. The row is a template: it is
    // complete and inactive before the list is given it, and SetCount comes after itemPrefab
    // because the list needs the template to make its rows.
    void SetUp() override {
        TutorialFixture::SetUp();
        Screen().Show();
        auto& row = engine::SceneObject::Create("Row", canvas);
        row.AddComponent<engine::RectTransform>();
        row.AddComponent<SimpleListItem>();
        auto& price = engine::SceneObject::Create("Price", &row);
        price.AddComponent<engine::RectTransform>().sizeDelta = {200, 90};
        price.AddComponent<engine::Image>();
        price.AddComponent<engine::Button>();
        price.AddComponent<ButtonUtilities>();
        price.AddComponent<ResourceButton>().type = RESOURCE_TYPE::COIN;
        row.SetActive(false);
        List().itemPrefab = &row;
        List().SetCount(2);
        for (int i = 0; i < 2; ++i) {
            ResourceButton& button = Price(i);
            button.SetPice(100 * (i + 1));
            // The old price is paid before it is doubled, and the buttons hear the new amount
            // last, so they judge it against the new price. With 350 coins and a price of 100, a
            // click leaves 250 against a price of 200.
            button.onBtClick.Add(button, [this, &button] {
                coins -= button.Price();
                ++purchases;
                button.SetPice(button.Price() * 2);
                SetCoins(coins);
            });
        }
        Step();
    }
    // Calls the buttons directly instead of changing a balance through the rules, so the test
    // decides exactly when an upgrade becomes affordable.
    void SetCoins(int64_t amount) {
        coins = amount;
        for (int i = 0; i < 2; ++i) Price(i).OnResourceChange(RESOURCE_TYPE::COIN, amount);
    }
    // From the end of the opening to the point where the lesson points at the price.
    void ReachThePointing() {
        // 5.1 s passes the lesson's opening wait of 5 s, and 150 coins cover the first row's 100
        // but not the second row's 200. A failed ASSERT leaves only this helper, so the calling
        // test goes on and its own checks fail too.
        script->PlayTut(TUTORIAL::USE_COIN);
        StepFor(5.1);
        SetCoins(150);
        StepFor(0.1);
        ASSERT_TRUE(Paused());
        TapThroughTalk();
    }
};

}  // namespace

TEST_F(TutorialFixture, StartsReportOverlapsAndTheMenuTutorialsWaitForTheirScripts) {
    views::test::ErrorLog errors;
    script->PlayTut(TUTORIAL::OPEN_SCENE);
    EXPECT_TRUE(Panel().IsInTut(TUTORIAL::OPEN_SCENE));
    EXPECT_TRUE(Panel().IsShow());
    EXPECT_TRUE(script->tutTasks.contains(TUTORIAL::OPEN_SCENE));

    // Starting a tutorial over a running one is reported as an error but not refused: the newcomer
    // takes over the panel.
    script->PlayTut(TUTORIAL::USE_COIN);
    ASSERT_FALSE(errors.lines.empty());
    EXPECT_EQ(errors.lines.back(), "Overlap Tut: OPEN_SCENE|USE_COIN");
    EXPECT_TRUE(Panel().IsInTut(TUTORIAL::USE_COIN));

    // NONE only starts the panel; a menu tutorial, whose routine is not there yet, leaves the panel
    // and the buttons alone.
    script->PlayTut(TUTORIAL::NONE);
    EXPECT_TRUE(Panel().IsInTut(TUTORIAL::NONE));
    EXPECT_FALSE(script->tutTasks.contains(TUTORIAL::NONE));
    // Clears the panel first; otherwise the checks in the loop would see NONE still running and
    // prove nothing about the menu tutorials.
    Panel().FinishTut(TUTORIAL::NONE);
    for (TUTORIAL tut : {TUTORIAL::USE_GOLD, TUTORIAL::USE_EQUIP, TUTORIAL::CARD}) {
        script->PlayTut(tut);
        EXPECT_FALSE(Panel().IsInTut()) << EnumName(tut);
        EXPECT_FALSE(script->tutTasks.contains(tut));
    }
    // The game controller reaches the script and the panel through its hooks.
    GameController::BattleSteps& steps = GameController::GetBattleSteps();
    ASSERT_TRUE(steps.playTut && steps.forceStopTut && steps.isInTut);
    steps.playTut(TUTORIAL::OPEN_SCENE);
    // The hook says yes for TEST while OPEN_SCENE runs, so TEST is not compared with the tutorial
    // in progress.
    EXPECT_TRUE(steps.isInTut(TUTORIAL::TEST));
}

TEST_F(TutorialFixture, TheOpeningWaitsForZadavuTalksPausedAndEndsWithTheCatch) {
    script->PlayTut(TUTORIAL::OPEN_SCENE);
    StepFor(1);
    EXPECT_FALSE(Panel().IsNpcShowing()) << "nothing happens before Zadavu sees the truck";

    script->zadavuSeeVehicle = true;
    // Still silent at 0.3 s and talking by 0.55 s, so the script leaves a short pause between the
    // sighting and the first talk.
    StepFor(0.3);
    EXPECT_FALSE(Panel().IsNpcShowing());
    StepFor(0.25);
    ASSERT_TRUE(Left().IsShowing());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(RigAnimation(Left()), "car");
    EXPECT_EQ(Left().npcNameTx->Text(), "Zade");
    TapThroughTalk();
    ASSERT_TRUE(Right().IsShowing()) << "Zadavu answers at once";
    EXPECT_EQ(Right().npcNameTx->Text(), "Zadavu");
    EXPECT_TRUE(Paused());
    TapThroughTalk();
    // The end of the talk lifts the pause but does not finish the tutorial; that waits for the
    // catch.
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(GamePlayUtil::IsDoneTut(TUTORIAL::OPEN_SCENE));

    script->catchZadavu = true;
    StepFor(0.1);
    EXPECT_TRUE(GamePlayUtil::IsDoneTut(TUTORIAL::OPEN_SCENE));
    EXPECT_TRUE(Panel().IsInTut(TUTORIAL::USE_COIN)) << "the upgrade lesson follows";
}

TEST_F(TutorialFixture, LeavingBeforeTheCatchFinishesOnlyTheOpening) {
    script->PlayTut(TUTORIAL::OPEN_SCENE);
    script->zadavuSeeVehicle = true;
    // Long enough to be inside the first talk, so the stop arrives while the script holds the game
    // paused.
    StepFor(0.6);
    ASSERT_TRUE(Paused());
    script->ForceStopTut(TUTORIAL::OPEN_SCENE, true);
    EXPECT_FALSE(Paused()) << "the stopped talk's pause is lifted";
    EXPECT_TRUE(GamePlayUtil::IsDoneTut(TUTORIAL::OPEN_SCENE));
    EXPECT_FALSE(Panel().IsInTut());
    // The flag that normally finishes the opening and starts the coin lesson must have no effect
    // now, which shows that the stopped routine does not carry on.
    script->catchZadavu = true;
    StepFor(1);
    EXPECT_FALSE(Panel().IsInTut());
    EXPECT_FALSE(GamePlayUtil::IsDoneTut(TUTORIAL::USE_COIN));

    // A stop of a tutorial the panel no longer runs marks nothing.
    script->ForceStopTut(TUTORIAL::USE_COIN, true);
    EXPECT_FALSE(GamePlayUtil::IsDoneTut(TUTORIAL::USE_COIN));
}

TEST_F(CoinLesson, WaitsForCoinsThenPointsAtThePriceUntilItIsOutOfReach) {
    script->PlayTut(TUTORIAL::USE_COIN);
    // 4.9 s and 5.1 s lie on either side of the 5 s wait. Once it is over the list stops
    // scrolling, though the battle is not paused yet.
    StepFor(4.9);
    EXPECT_TRUE(Scroll().Enabled()) << "nothing before 5 s";
    StepFor(0.2);
    EXPECT_FALSE(Scroll().Enabled());
    EXPECT_FALSE(Panel().IsNpcShowing()) << "the battle goes on until the first upgrade is affordable";
    EXPECT_TRUE(Screen().settingBt->IsInteractable());

    // Enough for exactly two purchases: 350 - 100 leaves 250, which covers 200, and 250 - 200
    // leaves 50, short of the next price of 400, so the lesson ends there.
    SetCoins(350);
    StepFor(0.1);
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(Left().IsShowing());
    TapThroughTalk();
    ASSERT_EQ(Panel().CurTarget(), &Price().Owner()) << "the first tab shows, so it points at the price";
    EXPECT_FALSE(script->isNeedChangeTab);
    // While the lesson points, the other ways out are locked, including the second row's price;
    // ending the lesson has to unlock them again.
    EXPECT_FALSE(Screen().settingBt->IsInteractable());
    EXPECT_FALSE(Price(1).mainBt->IsInteractable());

    // 350 buys the 100 upgrade and leaves enough for the next at 200: the lesson waits on.
    Price().mainBt->Click();
    StepFor(0.1);
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(Panel().IsInTut(TUTORIAL::USE_COIN));
    Price().mainBt->Click();
    StepFor(0.1);
    EXPECT_EQ(purchases, 2);
    EXPECT_FALSE(Panel().IsInTut());
    EXPECT_TRUE(GamePlayUtil::IsDoneTut(TUTORIAL::USE_COIN));
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Scroll().Enabled());
    EXPECT_TRUE(Screen().settingBt->IsInteractable());
}

TEST_F(CoinLesson, AnotherTabFirstSendsThePlayerToTheFirstTab) {
    // Done before the lesson starts, so the price is out of sight by the time the script wants to
    // point at it.
    Screen().tabGroup->SelectTab(2);
    ReachThePointing();
    EXPECT_TRUE(script->isNeedChangeTab);
    engine::SceneObject& firstTab = Screen().tabGroup->Tabs().front()->Owner();
    ASSERT_EQ(Panel().CurTarget(), &firstTab);
    // The price stays locked until the first tab is chosen; only then does the pointer move on to
    // it.
    EXPECT_FALSE(Price().mainBt->IsInteractable());
    FirstTab().Click();
    StepFor(0.1);
    EXPECT_EQ(Screen().tabGroup->GetCurIndex(), 0);
    EXPECT_EQ(Panel().CurTarget(), &Price().Owner());
}

TEST_F(CoinLesson, AnUpgradeThatCanNoLongerBeBoughtEndsTheLesson) {
    ReachThePointing();
    ASSERT_EQ(Panel().CurTarget(), &Price().Owner());
    // The 150 coins still cover the price of 100, so it is the disabled button, not a lack of
    // coins, that ends the lesson.
    Price().SetEnable(false);  // the upgrade reached its top level
    StepFor(0.1);
    EXPECT_TRUE(GamePlayUtil::IsDoneTut(TUTORIAL::USE_COIN));
    EXPECT_TRUE(Screen().settingBt->IsInteractable());
}

TEST_F(CoinLesson, GoingHomeMidLessonFinishesItAndGivesTheListBack) {
    ReachThePointing();
    // Nothing has been bought and the price is still affordable, so the stop alone has to mark the
    // lesson done and undo the pause, the scroll lock and the button locks.
    script->ForceStopTut(TUTORIAL::USE_COIN, true);
    EXPECT_TRUE(GamePlayUtil::IsDoneTut(TUTORIAL::USE_COIN));
    EXPECT_TRUE(Scroll().Enabled());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Screen().settingBt->IsInteractable());
}

TEST_F(CoinLesson, WithoutTheBattleScreenTheLessonStaysOpen) {
    Screen().Hide();
    StepFor(1);
    script->PlayTut(TUTORIAL::USE_COIN);
    // Past the 5 s wait, and the 1000 coins that follow cover both rows, so only the hidden screen
    // can be holding the lesson back. It stays open without talking, locking the list or being
    // marked done.
    StepFor(5.5);
    SetCoins(1000);
    StepFor(0.5);
    EXPECT_FALSE(Panel().IsNpcShowing());
    EXPECT_TRUE(Panel().IsInTut(TUTORIAL::USE_COIN));
    EXPECT_FALSE(GamePlayUtil::IsDoneTut(TUTORIAL::USE_COIN));
    EXPECT_TRUE(Scroll().Enabled());
}
