#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine;
using LayoutTest = engine::test::UiFixture;

namespace {

// Stands in for a label: 300 units of text that wraps into lines of 30 at the width it is given.
class FakeText : public Component, public LayoutElement {
public:
    Vec2 PreferredSize(float width) const override {
        if (width <= 0 || width >= 300) return {300, 30};
        return {width, 30 * std::ceil(300 / width)};
    }
};

Rect RectOf(SceneObject& o) { return o.GetComponent<RectTransform>()->CanvasRect(); }

}  // namespace

TEST_F(LayoutTest, RowPlacesChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        Align align;
        float firstX;           // the first child's left edge
        float secondY, thirdY;  // bottoms of the 60- and 20-high children
    };
    // Parent 500 x 100 at the centre (x -250..250, y -50..50), padding 10/10/5/5, spacing 20: the
    // children take 270 of the inner 480 x 90.
    const Case cases[] = {
        {Align::Left, -240, -30, -10},   {Align::Center, -135, -30, -10},     {Align::Right, -30, -30, -10},
        {Align::TopLeft, -240, -15, 25}, {Align::BottomRight, -30, -45, -45},
    };
    for (const Case& c : cases) {
        SceneObject& row = Make("Row", {}, {500, 100});
        auto& layout = row.AddComponent<RowLayout>();
        layout.padding = {10, 10, 5, 5};
        layout.spacing = 20;
        layout.childAlignment = c.align;
        SceneObject& a = Make("A", {}, {100, 40}, &row);
        SceneObject& b = Make("B", {}, {50, 60}, &row);
        Make("Hidden", {}, {999, 999}, &row).SetActive(false);
        SceneObject& d = Make("C", {}, {80, 20}, &row);
        ui.LayoutNow();
        SCOPED_TRACE(static_cast<int>(c.align));
        EXPECT_FLOAT_EQ(RectOf(a).x, c.firstX);
        EXPECT_FLOAT_EQ(RectOf(b).x, c.firstX + 120);
        EXPECT_FLOAT_EQ(RectOf(d).x, c.firstX + 190);
        EXPECT_FLOAT_EQ(RectOf(b).y, c.secondY);
        EXPECT_FLOAT_EQ(RectOf(d).y, c.thirdY);
        EXPECT_EQ(RectOf(d).Size(), (Vec2{80, 20}));
        row.Destroy();
        Step();
    }
}

TEST_F(LayoutTest, ColumnControlsAndExpandsChildSizes) {
    SceneObject& column = Make("Column", {}, {200, 400});
    auto& layout = column.AddComponent<ColumnLayout>();
    layout.spacing = 10;
    layout.expandChildWidth = true;
    layout.controlChildHeight = true;
    SceneObject& text = Make("Text", {}, {10, 10}, &column);
    text.AddComponent<FakeText>();
    SceneObject& box = Make("Box", {}, {50, 70}, &column);
    ui.LayoutNow();
    // Given the full width of 200, the text wraps into two lines.
    EXPECT_EQ(RectOf(text), (Rect{-100, 140, 200, 60}));
    EXPECT_EQ(RectOf(box), (Rect{-100, 60, 200, 70}));

    // Expanding along the column shares out the height left over.
    layout.expandChildHeight = true;
    layout.controlChildHeight = false;
    ui.LayoutNow();
    EXPECT_FLOAT_EQ(RectOf(text).h + RectOf(box).h + 10, 400);
    EXPECT_FLOAT_EQ(RectOf(box).y, -200);
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
    struct Case {
        GridConstraint constraint;
        int count;
        int columns;
    };
    const Case cases[] = {
        {GridConstraint::FixedColumns, 3, 3},
        {GridConstraint::Flexible, 0, 3},   // 400 wide holds three cells of 100 with spacing 10
        {GridConstraint::FixedRows, 3, 3},  // seven children in three rows
    };
    for (const Case& c : cases) {
        SceneObject& grid = Make("Grid", {}, {400, 400});
        auto& layout = grid.AddComponent<GridLayout>();
        layout.constraint = c.constraint;
        layout.constraintCount = c.count;
        layout.cellSize = {100, 100};
        layout.spacing = {10, 10};
        layout.padding = {5, 0, 5, 0};
        std::vector<SceneObject*> cells;
        for (int i = 0; i < 7; ++i) cells.push_back(&Make("Cell", {}, {1, 1}, &grid));
        ui.LayoutNow();
        SCOPED_TRACE(static_cast<int>(c.constraint));
        for (int i = 0; i < 7; ++i) {
            const int col = i % c.columns, row = i / c.columns;
            EXPECT_EQ(RectOf(*cells[static_cast<std::size_t>(i)]),
                      (Rect{-195.f + col * 110, 95.f - row * 110, 100, 100}))
                << "cell " << i;
        }
        grid.Destroy();
        Step();
    }
}

TEST_F(LayoutTest, ContentSizeFitterTakesThePreferredSizeOfGroupsAndElements) {
    // A list that grows downward from its top edge.
    SceneObject& list = Make("List", {0, 500}, {300, 10});
    list.GetComponent<RectTransform>()->pivot = {0.5f, 1};
    auto& column = list.AddComponent<ColumnLayout>();
    column.padding = {0, 0, 20, 20};
    column.spacing = 10;
    list.AddComponent<ContentSizeFitter>();
    for (int i = 0; i < 3; ++i) Make("Row", {}, {300, 50}, &list);
    ui.LayoutNow();
    EXPECT_EQ(RectOf(list), (Rect{-150, 290, 300, 210}));

    // A grid with a fixed column count asks for its whole block.
    SceneObject& grid = Make("Grid", {}, {10, 10});
    auto& g = grid.AddComponent<GridLayout>();
    g.constraint = GridConstraint::FixedColumns;
    g.constraintCount = 3;
    g.spacing = {10, 10};
    g.padding = {5, 0, 5, 0};
    auto& fit = grid.AddComponent<ContentSizeFitter>();
    fit.fitWidth = true;
    for (int i = 0; i < 7; ++i) Make("Cell", {}, {1, 1}, &grid);
    ui.LayoutNow();
    EXPECT_EQ(RectOf(grid).Size(), (Vec2{325, 325}));

    // A label-like element fitted both ways takes its natural width, then wraps once narrowed.
    SceneObject& label = Make("Label", {}, {10, 10});
    label.AddComponent<FakeText>();
    auto& labelFit = label.AddComponent<ContentSizeFitter>();
    labelFit.fitWidth = true;
    ui.LayoutNow();
    EXPECT_EQ(RectOf(label).Size(), (Vec2{300, 30}));
    labelFit.fitWidth = false;  // fitted in height only, it wraps at its own width
    label.GetComponent<RectTransform>()->sizeDelta.x = 100;
    ui.LayoutNow();
    EXPECT_EQ(RectOf(label).Size(), (Vec2{100, 90}));
}
