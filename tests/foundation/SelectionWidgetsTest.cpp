/*
 * Drives tab groups, a snapping swipe list, a toggle and a drop-down menu through engine frames
 * and checks the state they end in. The fixtures for tabs, swiping and the menu build their
 * objects under an inactive root, fill in the widget's fields and only then activate the root, so
 * the widget starts with everything wired. Listeners append to vectors, which lets a test compare
 * the exact number and order of notices, including those that must not come. Frames stepped
 * between an action and its check matter, because snapping and folding settle over frames and not
 * inside the calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollBar.h"
#include "foundation/DropDownMenu.h"
#include "foundation/SwipeList.h"
#include "foundation/TabGroup.h"
#include "foundation/ToggleButton.h"

using namespace engine;

namespace {

// Records what the group tells a tab instead of drawing it, so a test can ask for the last index
// each tab heard.
class CountingTab : public TabButton {
public:
    std::vector<int> indexChanges;
    std::vector<bool> looks;
    void SetUI(bool isOn) override { looks.push_back(isOn); }
    void OnIndexChange(int curIndex) override { indexChanges.push_back(curIndex); }
};

struct TabTest : WidgetFixture {
    SceneObject* groupObject = nullptr;
    std::vector<CountingTab*> tabs;
    std::vector<TabContent*> pages;
    std::vector<int> selected;

    // Tabs and pages are made first; the group gathers them when it is created.
    TabGroup& Build(int tabCount, int pageCount, int defaultIndex) {
        groupObject = &Make("Tabs");
        // Kept inactive until the bar, the pages, the default index and the listener are set. The
        // default selection is announced on activation, so after Build(4, 4, 0) the list already
        // holds 0 with no frame run.
        groupObject->SetActive(false);
        SceneObject& bar = Make("Bar", {}, {1000, 100}, groupObject);
        SceneObject& content = Make("Pages", {}, {1000, 1000}, groupObject);
        for (int i = 0; i < tabCount; ++i) {
            SceneObject& t = Make("Tab", {}, {100, 100}, &bar);
            t.AddComponent<Image>();
            t.AddComponent<Button>();
            tabs.push_back(&t.AddComponent<CountingTab>());
        }
        for (int i = 0; i < pageCount; ++i)
            pages.push_back(&Make("Page", {}, {10, 10}, &content).AddComponent<TabContent>());
        auto& group = groupObject->AddComponent<TabGroup>();
        group.tabGroup = &bar;
        group.contentGroup = &content;
        group.defaultSelectIndex = defaultIndex;
        group.OnTabSlect.Add([this](int i) { selected.push_back(i); });
        groupObject->SetActive(true);
        return group;
    }
    // A page counts as shown only with a canvas group at full alpha that also blocks raycasts; a
    // page without a group counts as hidden.
    bool PageShown(int i) const {
        const CanvasGroup* g = pages[static_cast<std::size_t>(i)]->GetComponent<CanvasGroup>();
        return g && g->alpha == 1 && g->blocksRaycasts;
    }
};

TEST_F(TabTest, TheDefaultTabShowsItsPageAndSelectionsObeyForceAndRange) {
    TabGroup& group = Build(4, 4, 0);
    EXPECT_EQ(selected, (std::vector<int>{0}));
    EXPECT_TRUE(PageShown(0));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(PageShown(i));

    // None of these three may change anything: 0 is already selected and not forced, while -1 and
    // 4 lie outside 0 to 3.
    group.SelectTab(0, false);
    group.SelectTab(-1);
    group.SelectTab(4);
    EXPECT_EQ(selected, (std::vector<int>{0}));

    // Forcing announces the current tab again, so the list becomes {0, 0}.
    group.SelectTab(0, true);
    EXPECT_EQ(selected, (std::vector<int>{0, 0}));
    for (CountingTab* t : tabs) EXPECT_EQ(t->indexChanges.back(), 0);

    group.SelectTab(2);
    EXPECT_TRUE(PageShown(2));
    EXPECT_FALSE(PageShown(0));
    EXPECT_FALSE(tabs[0]->State());
    EXPECT_TRUE(tabs[2]->State());
    EXPECT_EQ(group.GetCurIndex(), 2);
}

TEST_F(TabTest, APreSelectRuleRefusesTapsButNotCode) {
    // A default of -1 selects nothing, so no notice is sent and the index stays -1 until a tap
    // gets through.
    TabGroup& group = Build(4, 4, -1);
    EXPECT_TRUE(selected.empty());
    group.preSelectTab = [](int i) { return i != 3; };
    Step();  // tabs take their buttons on their first frame
    // The rule turns down only 3, so this tap leaves the index at -1 and the tap on 1 passes.
    // SelectTab(3) below does not ask the rule.
    tabs[3]->GetComponent<Button>()->Click();
    EXPECT_EQ(group.GetCurIndex(), -1);
    tabs[1]->GetComponent<Button>()->Click();
    EXPECT_EQ(group.GetCurIndex(), 1);
    group.SelectTab(3);
    EXPECT_EQ(group.GetCurIndex(), 3);
}

TEST_F(TabTest, MismatchedTabsAndPagesLeaveTheBarInert) {
    // Three tabs against two pages: neither the default 0 nor the later SelectTab(1) takes effect,
    // although both sides have an item at those indexes.
    TabGroup& group = Build(3, 2, 0);
    EXPECT_TRUE(selected.empty());
    group.SelectTab(1);
    EXPECT_EQ(group.GetCurIndex(), -1);
}

struct SwipeTest : WidgetFixture {
    SwipeList* swipe = nullptr;
    ScrollBar* scroll = nullptr;
    SceneObject* items = nullptr;
    std::vector<int> centres;

    void Build(int count) {
        SceneObject& o = Make("Swipe");
        o.SetActive(false);
        items = &Make("Items", {}, {1000, 200}, &o);
        for (int i = 0; i < count; ++i) Make("Item", {}, {100, 100}, items);
        SceneObject& barObject = Make("Bar", {}, {400, 20}, &o);
        scroll = &barObject.AddComponent<ScrollBar>();
        swipe = &o.AddComponent<SwipeList>();
        swipe->scrollBar = scroll;
        swipe->viewContent = items->GetComponent<RectTransform>();
        swipe->OnCenterItemChange.Add([this](int i) { centres.push_back(i); });
        o.SetActive(true);
        Step();
    }
    // Imitates a drag let go at the given bar value. The frame between begin and end lets the list
    // see the moved bar while still held; the snap itself comes on a later frame, so callers step
    // again before reading the centre.
    void ReleaseAt(float value) {
        PointerEvent e;
        swipe->OnBeginDrag(e);
        scroll->SetValue(value);
        Step();
        swipe->OnEndDrag(e);
    }
};

TEST_F(SwipeTest, StopsAreEvenAndADragSnapsToTheItemUnderIt) {
    Build(5);
    // Stops run from 0 to 1 in steps of 1 / (count - 1), here 1 / 4. A release at 0.6 is 0.1 away
    // from 0.5 and 0.15 away from 0.75, so item 2 wins.
    EXPECT_EQ(swipe->Stops(), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    ReleaseAt(0.6f);
    Step();
    EXPECT_EQ(swipe->CenterIndex(), 2);
    EXPECT_EQ(centres, (std::vector<int>{2}));
    // The centre index changes at once, but the bar and the item scales ease towards their
    // targets, so they are measured only after many frames and with a tolerance.
    Steps(120);
    EXPECT_NEAR(scroll->value, 0.5f, 1e-3);
    EXPECT_NEAR(items->Child(2).LocalScale().x, 1, 1e-3);
    EXPECT_NEAR(items->Child(0).LocalScale().x, 0.8f, 1e-3);

    // The last index is 4, so 5 is ignored and not clamped: the centre stays at 2.
    swipe->SetViewIndex(5);
    EXPECT_EQ(swipe->CenterIndex(), 2);
    swipe->SetViewIndex(4);
    // Cleared after the jump to 4 so that only later changes are counted. The release at 0.1 below
    // is nearest to stop 0, so a snap that was not overruled would show up as a notice.
    centres.clear();
    // Next at the last item changes nothing, yet still wins over a drag that ends this frame.
    ReleaseAt(0.1f);
    swipe->Next();
    Step();
    EXPECT_EQ(swipe->CenterIndex(), 4);
    EXPECT_TRUE(centres.empty());
    Steps(3);  // nor a frame later
    EXPECT_EQ(swipe->CenterIndex(), 4);
    EXPECT_TRUE(centres.empty());
}

TEST_F(SwipeTest, TheCentreStaysWithinTheItemsWhenTheyGoAway) {
    Build(5);
    swipe->SetViewIndex(4);
    // Leaves items 0 and 1 active. Stops are made for active items only, so the centre drops from
    // 4 to the last one left, whose stop is at 1.
    for (int i = 4; i >= 2; --i) items->Child(i).SetActive(false);
    Step();
    EXPECT_EQ(swipe->Stops().size(), 2u);
    EXPECT_EQ(swipe->CenterIndex(), 1);
    Steps(60);
    EXPECT_NEAR(scroll->value, 1, 1e-3);

    items->Child(1).SetActive(false);
    Step();
    EXPECT_EQ(swipe->CenterIndex(), 0);
    Steps(60);
    EXPECT_NEAR(items->Child(0).LocalScale().x, 1, 1e-3);  // a single item is always the centre
    // With no active item left, both the frames and a jump to index 0 must still run through.
    items->Child(0).SetActive(false);
    Steps(3);
    swipe->SetViewIndex(0);
    EXPECT_TRUE(swipe->Stops().empty());
}

TEST_F(WidgetFixture, AToggleSaysNothingWhenSetAndFlipsOnATap) {
    SceneObject& o = Make("Sound", {}, {100, 100});
    auto& image = o.AddComponent<Image>();
    auto& button = o.AddComponent<Button>();
    auto& toggle = o.AddComponent<ToggleButton>();
    toggle.onImge = "ui/toggle_on";
    toggle.offImage = "ui/toggle_off";
    std::vector<bool> told;
    toggle.OnToggle.Add([&](bool on) { told.push_back(on); });
    toggle.SetState(true);
    EXPECT_EQ(image.sprite, "ui/toggle_on");
    EXPECT_TRUE(told.empty());
    // No frame has run since the toggle was added, so it must already be listening to its button,
    // unlike the tabs above. The state was true, so the tap reports false.
    button.Click();
    EXPECT_EQ(told, (std::vector<bool>{false}));
    EXPECT_EQ(image.sprite, "ui/toggle_off");
}

struct MenuTest : WidgetFixture {
    DropDownMenu* menu = nullptr;
    SceneObject* content = nullptr;
    std::vector<bool> states;
    // The base setup runs first because Make relies on the fixture being ready. The closing 30
    // frames let the menu come to rest before a test touches it.
    void SetUp() override {
        WidgetFixture::SetUp();
        SceneObject& o = Make("Menu", {0, 500}, {200, 100});
        o.SetActive(false);
        SceneObject& button = Make("Main", {}, {200, 100}, &o);
        button.AddComponent<Image>();
        // The content hangs at 500 - 300 = 200, so a tap at 250 falls inside it once unfolded.
        content = &Make("Content", {0, -300}, {400, 300}, &o);
        content->AddComponent<Image>();
        menu = &o.AddComponent<DropDownMenu>();
        menu->mainBt = &button.AddComponent<Button>();
        menu->dropDownContent = content;
        menu->openSprite = "ui/open";
        menu->closeSprite = "ui/closed";
        menu->openSize = 300;
        menu->onStateChanged.Add([this](bool open) { states.push_back(open); });
        o.SetActive(true);
        Steps(30);
    }
};

TEST_F(MenuTest, ItFoldsOpenAndATouchOutsideFoldsIt) {
    Tap(At(0, 500));
    EXPECT_TRUE(menu->IsOpen());
    // IsOpen flips at once, while the height grows over frames to openSize, hence the wait before
    // measuring.
    Steps(30);
    EXPECT_NEAR(content->GetComponent<RectTransform>()->Size().y, 300, 1e-3);
    EXPECT_EQ(menu->mainBt->GetComponent<Image>()->sprite, "ui/open");
    Tap(At(0, 250));  // inside the open content: stays open
    EXPECT_TRUE(menu->IsOpen());
    Tap(At(400, -600));
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(MenuTest, ATouchOnItsButtonWhileOpenClosesItOnce) {
    menu->SwitchState();
    Steps(30);
    // The press alone closes the menu, a frame before the release completes a click. If that click
    // counted too, the menu would open again and the states would hold a third entry.
    Push(InputKind::PointerDown, At(0, 500));
    Step();
    EXPECT_FALSE(menu->IsOpen());
    Push(InputKind::PointerUp, At(0, 500));
    Step();  // the button's click lands inside the fold and is ignored
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

}  // namespace
