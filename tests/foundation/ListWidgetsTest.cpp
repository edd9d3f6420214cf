/*
 * Checks widgets that turn a vector of data into child objects: a plain list, a selection group
 * and page dots built on it, a scroll helper and a grid that recycles its cells. SetData makes or
 * reuses children from a template and hands each one its element, and the small row and cell
 * classes here record what arrives. The list then announces its new count, which the fixture
 * collects and the page dots follow. Layout-dependent values are read after a step or an explicit
 * layout pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ScrollHelpers.h"
#include "foundation/ScrollViewController.h"
#include "foundation/SimpleList.h"

using namespace engine;

namespace {

// A row that remembers what it was shown.
class TextRow : public SimpleListItem {
public:
    std::string shown;
    bool selected = false;
    // Counts Init calls, so that a test can tell a row set up once from one set up at each reuse.
    int inits = 0;
    void Init() override {
        SimpleListItem::Init();
        ++inits;
    }
    // The cast needs exactly std::string and throws std::bad_any_cast for anything else. A bare
    // literal in a std::any would be a const char*, which is why UpdateItem is given
    // std::string("y").
    void SetData(const std::any& data) override { shown = std::any_cast<std::string>(data); }
    void SetSelect(bool isSelect) override { selected = isSelect; }
};

class TextCell : public ScrollViewItem {
public:
    // -1 means nothing shown yet, as the test data starts at 0.
    int shown = -1;
    void SetData(const std::any& data) override { shown = std::any_cast<int>(data); }
};

// Holds a list whose template, empty-state object and count listener are already connected. The
// pointers are filled in by SetUp, anew for each test.
struct ListTest : WidgetFixture {
    SceneObject* listObject = nullptr;
    SimpleList* list = nullptr;
    SceneObject* prefab = nullptr;
    SceneObject* empty = nullptr;
    std::vector<int> counts;

    void SetUp() override {
        WidgetFixture::SetUp();
        ComponentTypes::Register<TextRow>("TestTextRow");
        ComponentTypes::Register<TextCell>("TestTextCell");
        prefab = &Make("RowTemplate");
        prefab->AddComponent<TextRow>();
        // The template itself is inactive, so a row that counts as active must have been switched
        // on by the list.
        prefab->SetActive(false);
        empty = &Make("Empty");
        listObject = &Make("List");
        list = &listObject->AddComponent<SimpleList>();
        list->itemPrefab = prefab;
        list->empltyGroup = empty;
        // Collects the counts in the order they are announced; an empty vector means that no
        // announcement was made.
        list->OnListQuantityChange.Add([this](int n) { counts.push_back(n); });
    }
    static std::vector<std::string> Words(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back("w" + std::to_string(i));
        return out;
    }
    // There is no check here: the index must be below ChildCount and the child must carry a
    // TextRow.
    TextRow& Row(int i) const { return *listObject->Child(i).GetComponent<TextRow>(); }
    int ActiveRows() const {
        int n = 0;
        // ActiveSelf is the child's own flag, so the state of its parents plays no part in the
        // count.
        for (int i = 0; i < listObject->ChildCount(); ++i) n += listObject->Child(i).ActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(ListTest, RowsAreReusedByPositionHiddenWhenSurplusAndMadeOnlyWhenMissing) {
    list->SetData(Words(5));
    ASSERT_EQ(listObject->ChildCount(), 5);
    EXPECT_EQ(Row(4).shown, "w4");
    EXPECT_EQ(Row(0).inits, 1);  // set up before its first data
    const SceneObject* firstRow = &listObject->Child(0);

    // Going from five to three hides the last two rows but keeps them as children. The unchanged
    // address of row 0 shows that the others were kept too, not rebuilt.
    list->SetData(Words(3));
    EXPECT_EQ(listObject->ChildCount(), 5);
    EXPECT_EQ(ActiveRows(), 3);
    EXPECT_EQ(&listObject->Child(0), firstRow);
    EXPECT_FALSE(empty->ActiveSelf());

    // Of the seven rows, five exist already, two of them hidden; two more are made from the
    // template.
    list->SetData(Words(7));
    EXPECT_EQ(listObject->ChildCount(), 7);
    EXPECT_EQ(ActiveRows(), 7);
    EXPECT_EQ(Row(6).shown, "w6");
    EXPECT_EQ(Row(6).Owner().LocalScale(), (Vec2{1, 1}));

    list->SetData(std::vector<std::string>{});
    EXPECT_EQ(ActiveRows(), 0);
    EXPECT_TRUE(empty->ActiveSelf());
    // Each SetData announces its count once, the empty one included.
    EXPECT_EQ(counts, (std::vector<int>{5, 3, 7, 0}));
    // GetCount follows the data, while GetItemCtrl returns the rows made so far, so 0 and 7 are
    // both right here.
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->GetItemCtrl().size(), 7u);  // hidden rows too
}

TEST_F(ListTest, WithoutATemplateTheFirstRowIsCopiedAndBadIndexesDoNothing) {
    list->itemPrefab.Reset();
    list->SetData(Words(2));  // no rows and no template: nothing at all
    EXPECT_EQ(listObject->ChildCount(), 0);
    EXPECT_TRUE(counts.empty());

    // This child now serves as the model: it becomes row 0 and two copies follow it.
    Make("Row0", {}, {100, 100}, listObject).AddComponent<TextRow>();
    list->SetData(Words(3));
    ASSERT_EQ(listObject->ChildCount(), 3);
    EXPECT_EQ(Row(2).shown, "w2");

    list->UpdateItem(-1, std::string("x"));
    list->UpdateItem(1, std::string("y"));
    EXPECT_EQ(Row(1).shown, "y");
    // An index past the end gives a null pointer, so callers must test the result.
    EXPECT_EQ(list->GetItemCtrl(99), nullptr);
    list->Clear();
    EXPECT_EQ(ActiveRows(), 0);
    // Clear hides the rows but leaves the count of the last data, so the count does not say how
    // many rows are visible.
    EXPECT_EQ(list->GetCount(), 3);
}

TEST_F(ListTest, ASelectGroupMovesTheSelectedLookAndHearsClicksTwice) {
    auto& group = listObject->AddComponent<SimpleSelectGroup>();
    std::vector<int> clicks;
    group.SetData(Words(5), [&](int i) { clicks.push_back(i); });
    // A negative index is ignored and the selection stays at its starting value of -1.
    group.SelectItem(-1);
    EXPECT_EQ(group.curSelectIndex, -1);
    group.SelectItem(2);
    group.SelectItem(4);
    EXPECT_FALSE(Row(2).selected);
    EXPECT_TRUE(Row(4).selected);
    // Drops whatever the selections above reported, so that what follows comes from the one click.
    clicks.clear();
    Row(1).OnItemClick();
    // One click reaches the callback twice with the same index, so a callback must put up with the
    // repeat.
    EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
    EXPECT_TRUE(Row(1).selected);
}

TEST_F(ListTest, PageDotsFollowThePageCountAndMarkOneDot) {
    SceneObject& dotPrefab = Make("DotTemplate");
    auto& dot = dotPrefab.AddComponent<GaraDotScroll>();
    SceneObject& fill = Make("Fill", {}, {20, 20}, &dotPrefab);
    fill.AddComponent<Image>();
    // The reference points at a child inside the template. Each copy needs its own fill, which the
    // different scales of dots 1 and 2 confirm below.
    dot.inImg = fill.GetComponent<Image>();
    dotPrefab.SetActive(false);
    // The bar subscribes at creation, so it is made inactive and its fields set first.
    SceneObject& barObject = Make("DotBar");
    auto& dotsOfPages = barObject.AddComponent<SimpleList>();
    dotsOfPages.itemPrefab = &dotPrefab;
    barObject.SetActive(false);
    auto& dotBar = barObject.AddComponent<DotScrollBar>();
    dotBar.contentListHolder = listObject;
    barObject.SetActive(true);

    // Nothing fills the dot list directly: the page list announces 4 and the bar answers with four
    // dots.
    list->SetData(Words(4));
    ASSERT_EQ(barObject.ChildCount(), 4);
    dotBar.SetSelection(1);
    // The second selection comes before any frame has run, so the first dot loses its mark while
    // its tween has barely begun.
    dotBar.SetSelection(2);
    Steps(15);  // 0.25 s: the 0.2 s tweens are over
    for (int k = 0; k < 4; ++k) EXPECT_EQ(barObject.Child(k).GetComponent<GaraDotScroll>()->IsSelect(), k == 2);
    auto fillScale = [&](int k) {
        return barObject.Child(k).GetComponent<GaraDotScroll>()->inImg->Owner().LocalScale().x;
    };
    EXPECT_FLOAT_EQ(fillScale(1), 0);  // shrunk away when it lost the mark
    EXPECT_FLOAT_EQ(fillScale(2), 1);
}

TEST_F(ListTest, ScrollToBringsARowFullyIntoTheViewport) {
    // A 400-high viewport over 2000 of content: rows of 100 from the top.
    SceneObject& viewObject = Make("View", {}, {400, 400});
    auto& view = viewObject.AddComponent<ScrollView>();
    SceneObject& content = Make("Content", {}, {400, 2000}, &viewObject);
    auto& contentRect = *content.GetComponent<RectTransform>();
    contentRect.anchorMin = {0, 1};
    // The x anchors stretch across the parent, so a sizeDelta of 0 keeps its width; the y anchors
    // meet at the top, so 2000 is the whole height.
    contentRect.anchorMax = {1, 1};
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {0, 2000};
    view.content = &contentRect;
    view.movement = ScrollMovement::Clamped;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 20; ++i) {
        // Row 0 is centred at -50 and row 19 at -1950, so the last row ends at -2000, the bottom
        // of the content.
        SceneObject& row = Make("Row", {0, -50.f - 100.f * static_cast<float>(i)}, {400, 100}, &content);
        auto* rt = row.GetComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.5f, 1};
        rows.push_back(rt);
    }
    auto& scroller = viewObject.AddComponent<ScrollToItem>();
    scroller.scrollRect = &view;
    scroller.content = &contentRect;
    // No frame is stepped in this test, so layout is run by hand before positions are read and
    // after they change.
    ui.LayoutNow();
    view.SetVerticalNormalized(1);  // showing the top
    ui.LayoutNow();

    auto inside = [&](const RectTransform& row) {
        // Compares both edges in canvas space, with 0.01 of slack for float rounding.
        const Rect r = row.CanvasRect(), v = viewObject.GetComponent<RectTransform>()->CanvasRect();
        return r.y >= v.y - 0.01f && r.y + r.h <= v.y + v.h + 0.01f;
    };
    const float before = view.NormalizedPosition().y;
    // At the top the viewport shows rows 0 to 3, so asking for row 2 must not scroll.
    scroller.ScrollTo(*rows[2]);  // already in view
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, before);

    // The order covers scrolling down, the last row, the way back to the first and a row in
    // between. The range check afterwards catches a scroll beyond either end.
    for (int target : {12, 19, 0, 7}) {
        scroller.ScrollTo(*rows[static_cast<std::size_t>(target)]);
        ui.LayoutNow();
        EXPECT_TRUE(inside(*rows[static_cast<std::size_t>(target)])) << target;
        const float v = view.NormalizedPosition().y;
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 1);
    }
}

TEST_F(ListTest, TheRecyclingGridShowsTheVisibleLinesAndSnapsHalvesToEven) {
    SceneObject& cellPrefab = Make("Cell", {}, {100, 100});
    cellPrefab.AddComponent<TextCell>();
    cellPrefab.SetActive(false);
    SceneObject& second = Make("Grid2", {}, {300, 300});
    // The object stays inactive until the controller has its viewport, content and cell template,
    // and is switched on after that.
    second.SetActive(false);
    auto& view2 = second.AddComponent<ScrollView>();
    view2.horizontal = false;
    SceneObject& port2 = Make("Port", {}, {300, 300}, &second);
    SceneObject& content2 = Make("Content", {}, {300, 0}, &port2);
    auto& grid2 = content2.AddComponent<GridLayout>();
    grid2.cellSize = {100, 100};
    grid2.constraint = GridConstraint::FixedColumns;
    grid2.constraintCount = 3;
    // A child left over from before. It has to be cleared away, because with the twelve cells it
    // would make thirteen and break the last check.
    Make("Stale", {}, {10, 10}, &content2);
    view2.content = content2.GetComponent<RectTransform>();
    auto& grid2Controller = second.AddComponent<ScrollViewController>();
    grid2Controller.viewPort = &port2;
    grid2Controller.content = &content2;
    grid2Controller.itemPrf = &cellPrefab;
    second.SetActive(true);
    Step();

    EXPECT_EQ(grid2Controller.ScrollType(), SCROLL_TYPE::VERTICAL);
    // The layout supplies cell size and column count, but it is switched off so that it does not
    // move the cells the controller places.
    EXPECT_FALSE(grid2.Enabled());
    // The 300-high port shows three lines of 100, and one spare line covers those partly visible
    // while scrolling: 3 columns times 4 lines is 12.
    EXPECT_EQ(grid2Controller.VisibleItemCount(), 3 * (3 + 1));
    std::vector<int> data;
    for (int i = 0; i < 30; ++i) data.push_back(i);
    grid2Controller.SetData(data);
    // 30 items in 3 columns are 10 lines of 100.
    EXPECT_FLOAT_EQ(content2.GetComponent<RectTransform>()->Size().y, 1000);
    ASSERT_EQ(grid2Controller.Cells().size(), 12u);
    EXPECT_EQ(grid2Controller.GetItemPos(4), (Vec2{100, -100}));

    content2.GetComponent<RectTransform>()->anchoredPosition.y = 250;  // 2.5 row pitches
    grid2Controller.UpdateList();
    // Two whole lines have scrolled off, so the first index is 2 * 3 = 6.
    EXPECT_EQ(grid2Controller.StartIndex(), 6);
    EXPECT_EQ(grid2Controller.Cells().begin()->first, 6);
    EXPECT_EQ(grid2Controller.Cells().begin()->second->Owner().GetComponent<TextCell>()->shown, 6);
    EXPECT_EQ(grid2Controller.GetNearestIndex(), 2);
    EXPECT_LE(content2.ChildCount(), 12);  // cells were handed on, not made anew
}

}  // namespace
