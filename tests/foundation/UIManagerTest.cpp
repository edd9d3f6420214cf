/*
 * Drives the UI manager and its screens, popups and panels through showing, hiding and the back
 * key, then reads their canvases for layer, order and input. Which view takes input follows from
 * the popup stack, while the bars, the background and the sleep setting follow from the current
 * screen. Views are reached through static Instance() handles, so a test and the manager act on
 * the same objects. Later tests cover the refusal of second copies and the list of observers told
 * after a save, including changes made to it while it is being told.
 */
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "data/UserDataChangeObserver.h"
#include "engine/ui/Button.h"
#include "foundation/ScreenSaveAreaDectector.h"
#include "platform/SleepSwitch.h"
#include "screens/TutorialPanel.h"

using namespace views::test;
using engine::Canvas;

namespace {

// Needs a Canvas on the view's object, since the result is dereferenced at once.
Canvas& CanvasOf(const engine::Component& view) { return *view.Owner().GetComponent<Canvas>(); }
bool Input(const engine::Component& view) { return CanvasOf(view).receivesInput; }

}  // namespace

TEST_F(ViewFixture, InitMakesEveryViewHiddenWithItsLayer) {
    // Asserted and not merely expected, because the checks below dereference these handles.
    ASSERT_TRUE(HomeScreen::Instance());
    ASSERT_TRUE(FirstPopup::Instance());
    ASSERT_TRUE(BottomTabs::Instance());
    EXPECT_FALSE(HomeScreen::Instance()->Owner().ActiveSelf());
    EXPECT_FALSE(FirstPopup::Instance()->Owner().ActiveSelf());
    EXPECT_EQ(CanvasOf(*HomeScreen::Instance()).sortingLayer, "Screen");
    EXPECT_EQ(CanvasOf(*FirstPopup::Instance()).sortingLayer, "Popup");
    EXPECT_EQ(CanvasOf(*TopResourceBar::Instance()).sortingLayer, "Panel");
    EXPECT_EQ(CanvasOf(*TutorialPanel::Instance()).sortingLayer, "Tut");
    // Panels stay active; the default-shown one counts as shown but draws nothing yet.
    EXPECT_TRUE(BottomTabs::Instance()->Owner().ActiveSelf());
    EXPECT_TRUE(BottomTabs::Instance()->IsShow());
    EXPECT_FALSE(CanvasOf(*BottomTabs::Instance()).Enabled());
    // Existing is not enough to be inited: this bar has been made but not yet shown.
    EXPECT_FALSE(TopResourceBar::Instance()->IsInited());
    EXPECT_FALSE(manager->CurScreen());
    EXPECT_TRUE(manager->PopupStack().empty());
    // A second Init makes nothing more.
    const int popups = manager->popupCanvas->ChildCount();
    manager->Init();
    EXPECT_EQ(manager->popupCanvas->ChildCount(), popups);
}

TEST_F(ViewFixture, PopupsStackFrom101AndOnlyTheTopTakesInput) {
    HomeScreen::Instance()->Show();
    auto& home = *HomeScreen::Instance();
    auto& first = *FirstPopup::Instance();
    auto& second = *SecondPopup::Instance();
    EXPECT_TRUE(Input(home));

    first.Show();
    EXPECT_EQ(first.GetSortingOrder(), 101);
    // Input moves up to the popup, and the screen loses it for as long as it is covered.
    EXPECT_TRUE(Input(first));
    EXPECT_FALSE(Input(home));

    second.Show();
    EXPECT_EQ(second.GetSortingOrder(), 102);
    EXPECT_TRUE(Input(second));
    EXPECT_FALSE(Input(first));

    // Shown again: not pushed twice, keeps its place, goes one above the top.
    first.Show();
    // The top order was 102, so first goes to 103, yet second stays last in the stack. Sorting
    // order and stack position can therefore differ, and the back of the stack is not always the
    // highest order.
    EXPECT_EQ(first.GetSortingOrder(), 103);
    ASSERT_EQ(manager->PopupStack().size(), 2u);
    EXPECT_EQ(manager->PopupStack().back().Get(), &second);

    second.Hide();
    EXPECT_TRUE(Input(first));
    EXPECT_FALSE(Input(home));
    // Only first is left, at 103, so the next popup goes to 104. The numbers start from 101 again
    // only once the stack has emptied.
    SecondPopup::Instance()->Show();
    EXPECT_EQ(second.GetSortingOrder(), 104);
    second.Hide();
    first.Hide();
    EXPECT_TRUE(Input(home));
    EXPECT_TRUE(manager->PopupStack().empty());

    // After the top one closes, the next popup goes where it was.
    first.Show();
    second.Show();
    // This leaves first on top at 101, so second returns to 102 instead of climbing to 103.
    second.Hide();
    second.Show();
    EXPECT_EQ(second.GetSortingOrder(), 102);
}

TEST_F(ViewFixture, APopupThatIgnoresRaysLeavesTheScreenItsInput) {
    HomeScreen::Instance()->Show();
    ToastLikePopup::Instance()->Show();
    EXPECT_TRUE(Input(*HomeScreen::Instance()));
    // With false, popups that ignore rays are left out; with true they count. The same stack
    // therefore gives both answers.
    EXPECT_FALSE(manager->IsHavePopup(false));
    EXPECT_TRUE(manager->IsHavePopup(true));
    // Neither does it take input away from a popup below it.
    ToastLikePopup::Instance()->Hide();
    FirstPopup::Instance()->Show();
    ToastLikePopup::Instance()->Show();
    EXPECT_TRUE(Input(*FirstPopup::Instance()));
}

TEST_F(ViewFixture, TheBackKeyClosesTheTopPopupUnlessItOrATutorialSaysNo) {
    HomeScreen::Instance()->Show();
    FirstPopup::Instance()->Show();
    StickyPopup::Instance()->Show();
    Back();
    EXPECT_EQ(manager->PopupStack().size(), 2u) << "the sticky popup on top ignores the key";

    StickyPopup::Instance()->Hide();
    bool tutorial = true;
    // The check is asked on each press, so changing the local below is enough to lift the block.
    manager->SetTutorialCheck([&tutorial] { return tutorial; });
    Back();
    EXPECT_EQ(manager->PopupStack().size(), 1u) << "nothing closes during a tutorial";
    tutorial = false;
    Back();
    EXPECT_TRUE(manager->PopupStack().empty());

    // A close button that is switched off keeps the popup open.
    FirstPopup::Instance()->Show();
    FirstPopup::Instance()->closeBt->Owner().SetActive(false);
    Back();
    EXPECT_EQ(manager->PopupStack().size(), 1u);
    Back();  // the screen's own close does nothing, and nothing breaks with no popup either

    // What covers every view (a full-screen advert) takes the key before any popup.
    FirstPopup::Instance()->closeBt->Owner().SetActive(true);
    // With the close button usable again, only this cover can be what keeps the popup open.
    UIManager::backKeyCover = [] { return true; };
    Back();
    EXPECT_EQ(manager->PopupStack().size(), 1u);
    UIManager::backKeyCover = [] { return false; };
    Back();
    // The cover is a static hook, so it is emptied here and not left for the next test.
    UIManager::backKeyCover = {};
    EXPECT_TRUE(manager->PopupStack().empty());
}

TEST_F(ViewFixture, TheBattleScreenHidesTheBarsAndKeepsTheDeviceAwake) {
    HomeScreen::Instance()->Show();
    // The state the battle screen must give back when it is left: background and bars shown, and
    // the device free to sleep.
    EXPECT_TRUE(bgMain->ActiveSelf());
    EXPECT_FALSE(platform::SleepSwitch::IsPreventingSleep());
    EXPECT_TRUE(CanvasOf(*BottomTabs::Instance()).Enabled());
    EXPECT_TRUE(TopResourceBar::Instance()->IsShow());

    GamePlayScreen::Instance()->Show();
    // The screen being left is remembered as the previous one, which is where GoBackScreen returns
    // below.
    EXPECT_EQ(manager->PreviousScreen().Get(), HomeScreen::Instance().Get());
    EXPECT_FALSE(HomeScreen::Instance()->Owner().ActiveSelf());
    EXPECT_FALSE(bgMain->ActiveSelf());
    EXPECT_TRUE(platform::SleepSwitch::IsPreventingSleep());
    EXPECT_FALSE(BottomTabs::Instance()->IsShow());
    EXPECT_FALSE(TopResourceBar::Instance()->IsShow());

    // A popup must not undo what the screen beneath it has set: the device is kept awake until the
    // battle screen itself is left.
    FirstPopup::Instance()->Show();
    FirstPopup::Instance()->Hide();
    EXPECT_TRUE(platform::SleepSwitch::IsPreventingSleep()) << "a popup closing over the battle";

    manager->GoBackScreen();
    EXPECT_EQ(manager->CurScreen().Get(), HomeScreen::Instance().Get());
    EXPECT_FALSE(platform::SleepSwitch::IsPreventingSleep());
    EXPECT_TRUE(bgMain->ActiveSelf());
    EXPECT_TRUE(BottomTabs::Instance()->IsShow());
}

TEST_F(ViewFixture, TheSafeAreaAnchorsTheMainScreensAndTheTopBarOnly) {
    // On a screen 2340 high this leaves 132 free at the top and 2340 - 132 - 2076 = 132 at the
    // bottom. The anchors become 132 / 2340 = 0.0564 and 2208 / 2340 = 0.9436.
    ui.SetSafeArea(engine::Rect{0, 132, 1080, 2076});
    Step();
    for (engine::Component* view : std::initializer_list<engine::Component*>{
             HomeScreen::Instance().Get(), GarageScreen::Instance().Get(), GamePlayScreen::Instance().Get(),
             TopResourceBar::Instance().Get()}) {
        auto* rect = view->Owner().GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->anchorMin.x, 0);
        EXPECT_NEAR(rect->anchorMin.y, 0.0564f, 1e-4);
        EXPECT_FLOAT_EQ(rect->anchorMax.x, 1);
        EXPECT_NEAR(rect->anchorMax.y, 0.9436f, 1e-4);
    }
    auto* tabs = BottomTabs::Instance()->Owner().GetComponent<engine::RectTransform>();
    // The bottom bar is not fitted to the safe area, so its lower anchor keeps 0.5.
    EXPECT_FLOAT_EQ(tabs->anchorMin.y, 0.5f);
    // Measured from the bottom: a notch at the top lowers the upper anchor only.
    ui.SetSafeArea(engine::Rect{0, 100, 1080, 2240});
    Step();
    auto* home = HomeScreen::Instance()->Owner().GetComponent<engine::RectTransform>();
    // The rectangle's y counts down from the top while anchors count up from the bottom. It
    // reaches 100 + 2240 = 2340, the lower edge, so the lower anchor is 0 and the upper one is
    // (2340 - 100) / 2340.
    EXPECT_FLOAT_EQ(home->anchorMin.y, 0);
    EXPECT_NEAR(home->anchorMax.y, 2240.f / 2340, 1e-5);
}

TEST_F(ViewFixture, HidingAllPopupsEmptiesTheStackBeforeAnyHides) {
    HomeScreen::Instance()->Show();
    FirstPopup::Instance()->Show();
    SecondPopup::Instance()->Show();
    ToastLikePopup::Instance()->Show();
    // One call clears all three popups, the one that ignores rays included, and hands input back
    // to the screen.
    manager->HideAllPopup();
    EXPECT_TRUE(manager->PopupStack().empty());
    EXPECT_FALSE(FirstPopup::Instance()->IsShow());
    EXPECT_FALSE(SecondPopup::Instance()->IsShow());
    EXPECT_TRUE(Input(*HomeScreen::Instance()));
}

TEST_F(ViewFixture, HidingAViewNeverShownIsAnErrorThatChangesNothing) {
    ErrorLog log;
    // Init made these views, but a view counts as inited only once it has been shown, so each Hide
    // logs the message of its kind and does no more.
    FirstPopup::Instance()->Hide();
    HomeScreen::Instance()->Hide();
    TopResourceBar::Instance()->Hide();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"UI Popup has not been inited", "UI Screen has not been inited",
                                                   "UI Panel has not been inited"}));
}

TEST_F(ViewFixture, ASaveRefillsTheOpenScreenAndPopupsOnly) {
    HomeScreen::Instance()->Show();
    FirstPopup::Instance()->Show();
    // Read after showing, so any refresh that showing itself causes is left out and only the one
    // from Notify is measured.
    const int home = HomeScreen::Instance()->refreshes, first = FirstPopup::Instance()->refreshes;
    UserDataChangeListeners::Notify();
    EXPECT_EQ(HomeScreen::Instance()->refreshes, home + 1);
    EXPECT_EQ(FirstPopup::Instance()->refreshes, first + 1);
    EXPECT_EQ(GarageScreen::Instance()->refreshes, 0);
    EXPECT_EQ(SecondPopup::Instance()->refreshes, 0);
}

// Each kind of view refuses a second copy with its own message and keeps the first.
TEST_F(ViewFixture, ASecondCopyOfAViewIsRefused) {
    struct Case {
        const char* path;
        std::string message;
    };
    const Case cases[] = {
        {"ui/popups/FirstPopup", "An instance of this singleton already exists: FirstPopup"},
        {"ui/screens/HomeScreen", "An instance of this singleton already exists: /Canvas/Screens/HomeScreen"},
        {"ui/panels/BottomTabs", "An instance of this singleton already exists."},
    };
    for (const Case& c : cases) {
        // A fresh log for each case, so that the comparison sees this copy's message alone.
        ErrorLog log;
        // All three copies go under Screens, whatever their kind; the screen's message carries
        // that path.
        engine::SceneObject* copy = templates.Instantiate(c.path, canvas->Find("Screens"));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(log.lines, std::vector<std::string>{c.message}) << c.path;
        // The refused component is removed by the time a frame has run, so the components are
        // counted after one.
        Step();
        EXPECT_EQ(copy->Components().size(), 2u) << c.path << ": the view component is gone, its object stays";
    }
    EXPECT_EQ(HomeScreen::Instance()->Owner().Parent()->Name(), "Screens");
    // A copy refused before its view step: the default-shown panel copy never showed.
    EXPECT_FALSE(CanvasOf(*BottomTabs::Instance()).Enabled());

    ErrorLog log;
    engine::SceneObject::Create("Second").AddComponent<UIManager>();
    // The path in the message is not that of the refused object, which is called Second. The
    // handle still gives the first manager.
    EXPECT_EQ(log.lines, std::vector<std::string>{"An instance of this singleton already exists /UIManager"});
    EXPECT_EQ(UIManager::Instance().Get(), manager);
}

TEST(ViewSingleton, IsAbsentUntilMadeAndAfterItsObjectGoes) {
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    EXPECT_FALSE(views::test::GarageScreen::Instance());
    auto& o = engine::SceneObject::Create("Garage");
    o.AddComponent<views::test::GarageScreen>();
    EXPECT_TRUE(views::test::GarageScreen::Instance());
    o.Destroy();
    // Destroy takes full effect with a frame, so one is run before the handle is expected to be
    // empty.
    clock.Advance(0.1);
    engine.Frame();
    EXPECT_FALSE(views::test::GarageScreen::Instance());
    ErrorLog log;
    // The destroyed screen no longer counts as an existing instance, so a new one is accepted
    // without the error a second copy would log.
    engine::SceneObject::Create("Again").AddComponent<views::test::GarageScreen>();
    EXPECT_TRUE(views::test::GarageScreen::Instance());
    EXPECT_TRUE(log.lines.empty());
}

namespace {
// Counts the call before running onChange, so a call in which the observer removes itself is still
// counted.
struct Observer : UserDataChangeObserver {
    std::function<void()> onChange;
    int told = 0;
    void OnUserDataChange() override {
        ++told;
        if (onChange) onChange();
    }
};
}  // namespace

TEST(UserDataChangeListeners, ChangesWhileTellingAffectTheNextRoundOnly) {
    // The list is static and outlasts a single test, so it is emptied both here and at the end.
    UserDataChangeListeners::Clear();
    Observer a, b, c;
    UserDataChangeListeners::Add(a);
    // Adding the same observer twice keeps one entry, so the count is 2 and not 3.
    UserDataChangeListeners::Add(a);
    UserDataChangeListeners::Add(b);
    EXPECT_EQ(UserDataChangeListeners::Count(), 2);
    // When told, a leaves and c joins. The first round still goes to those present at its start, a
    // and b. The second goes to b and c, which leaves the counts at 1, 2 and 1.
    a.onChange = [&] {
        UserDataChangeListeners::Remove(a);
        UserDataChangeListeners::Add(c);
    };
    UserDataChangeListeners::Notify();
    EXPECT_EQ(a.told, 1);
    EXPECT_EQ(b.told, 1);
    EXPECT_EQ(c.told, 0);
    UserDataChangeListeners::Notify();
    EXPECT_EQ(a.told, 1);
    EXPECT_EQ(b.told, 2);
    EXPECT_EQ(c.told, 1);
    UserDataChangeListeners::Clear();
    EXPECT_EQ(UserDataChangeListeners::Count(), 0);
}

TEST_F(ViewFixture, AnObserverDestroyedWithoutLeavingIsSkipped) {
    // The manager's object goes without its component being told to unregister first.
    EXPECT_TRUE(UserDataChangeListeners::Contains(*manager));
    manager->Owner().Destroy();
    Step();
    // Once a frame has completed the destruction, the manager no longer counts, and telling an
    // empty list must simply return.
    EXPECT_EQ(UserDataChangeListeners::Count(), 0);
    UserDataChangeListeners::Notify();
}
