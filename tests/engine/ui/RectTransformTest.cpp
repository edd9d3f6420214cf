/*
 * Builds small rectangle trees under the fixture's root canvas, lays them out and compares the
 * resulting canvas-space rectangles with fixed numbers. Tables of cases drive the anchor and
 * canvas scaler tests, while single scenarios cover resizing, rotation with scale, and safe-area
 * insets. Anchors, viewport and inset are set first and LayoutNow is called after them, because
 * the expectations describe the state after a layout pass. Canvas space has its origin at the
 * centre with y up, so the x and y of a Rect are its lower left corner.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/SafeArea.h"

using namespace engine;
using RectTransformTest = engine::test::UiFixture;

namespace {

// Compares with a tolerance of 0.01 units, since the rectangles come out of float arithmetic. The
// trace adds the case name to a failure, which would otherwise point only at these shared lines.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.w, expected.w, 0.01f);
    EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

// Position and size go into anchoredPosition and sizeDelta. On a stretched axis the size is
// therefore added to the anchor span: -20 across a parent 400 wide gives 380.
struct AnchorCase {
    const char* name;
    Vec2 parentPivot;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // canvas space
};

}  // namespace

// Take the bottom right corner case: the anchor lies at (200, -100), the offset (-5, 5) puts the
// child's pivot at (195, -95), and pivot (1, 0) makes that the lower right corner, so x is 195 -
// 50 = 145.
TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectangleInItsParent) {
    // The parent is 400 x 200 at the canvas centre: with a centred pivot it spans x -200..200, y -100..100.
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {"top left corner", {0.5f, 0.5f}, {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {-190, 30, 100, 50}},
        {"stretched with margins",
         {0.5f, 0.5f},
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -80, 380, 160}},
        {"stretched across only", {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 0}, {0, 30}, {-200, 0, 400, 30}},
        {"bottom right corner", {0.5f, 0.5f}, {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50}, {145, -95, 50, 50}},
        {"pivot at top right",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {1, 1},
         {0, 0},
         {100, 100},
         {-100, -100, 100, 100}},
        {"stretched, pivot bottom left, moved",
         {0.5f, 0.5f},
         {0, 0},
         {1, 1},
         {0, 0},
         {10, 10},
         {0, 0},
         {-190, -90, 400, 200}},
        {"parent pivot bottom left",
         {0, 0},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {150, 75, 100, 50}},
    };
    for (const AnchorCase& c : cases) {
        SceneObject& parent = Make("Parent", {}, {400, 200});
        // The parent stays positioned by its pivot, so a pivot of (0, 0) makes it span 0..400 by
        // 0..200. Its centre is then (200, 100), and a centred 100 x 50 child starts at (150, 75).
        parent.GetComponent<RectTransform>()->pivot = c.parentPivot;
        SceneObject& child = Make("Child", c.position, c.size, &parent);
        auto& rt = *child.GetComponent<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        ui.LayoutNow();
        ExpectRect(rt.CanvasRect(), c.expected, c.name);
        EXPECT_TRUE(rt.Contains(c.expected.Center())) << c.name;
        // Each case builds its own pair. The old one is destroyed and a frame is run before the
        // next pair is made.
        parent.Destroy();
        Step();
    }
}

// The child is stretched across x but not y. SetSize must reach 300 x 60 without touching the
// anchors, so sizeDelta becomes 300 - 400 = -100 across and plain 60 up.
TEST_F(RectTransformTest, SetSizeKeepsStretchedAnchorsAndRotationAndScaleReachTheCanvasRect) {
    SceneObject& parent = Make("Parent", {}, {400, 200});
    SceneObject& child = Make("Child", {}, {0, 0}, &parent);
    auto& rt = *child.GetComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 0};
    ui.LayoutNow();
    rt.SetSize({300, 60});
    ui.LayoutNow();
    EXPECT_EQ(rt.Size(), (Vec2{300, 60}));
    EXPECT_EQ(rt.sizeDelta, (Vec2{-100, 60}));

    // A quarter turn and a doubling: the rectangle's canvas box swaps and grows.
    child.SetLocalRotation(90);
    // No layout pass follows, so CanvasRect has to take in the new rotation and scale by itself.
    // The child's centre sits on the parent's bottom edge, at y -100, which doubles to -200. The
    // turned 60 x 300 box doubles to 120 x 600 around it, giving x -60 and y -500.
    parent.SetLocalScale({2, 2});
    ExpectRect(rt.CanvasRect(), {-60, -500, 120, 600}, "turned and scaled");
}

struct ScalerCase {
    Rect viewport;
    float match;
    float scale;
    Vec2 canvasSize;
};

// With match 0 the scale is width / 1080, with match 1 it is height / 1920. At 0.5 the ratios 1
// and 1.125 give sqrt(1.125) = 1.06066; a plain average of 1.0625 would fail the 1e-4 tolerance.
// The canvas size is the viewport divided by the scale.
TEST_F(RectTransformTest, ScalerFitsTheReferenceCanvasIntoTheViewport) {
    const ScalerCase cases[] = {
        {{0, 0, 1080, 1920}, 0, 1, {1080, 1920}},
        {{0, 0, 540, 960}, 0, 0.5f, {1080, 1920}},
        {{0, 0, 1080, 2520}, 0, 1, {1080, 2520}},            // 9:21, matching the width
        {{0, 0, 1080, 2520}, 1, 1.3125f, {822.857f, 1920}},  // the same, matching the height
        {{0, 0, 2160, 3840}, 0.5f, 2, {1080, 1920}},
        {{0, 0, 1080, 2160}, 0.5f, 1.06066f, {1018.23f, 2036.47f}},  // halfway in log space
    };
    auto& canvas = *root->GetComponent<Canvas>();
    for (const ScalerCase& c : cases) {
        ui.SetViewport(c.viewport);
        canvas.matchWidthOrHeight = c.match;
        ui.LayoutNow();
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas.CanvasSize().x, c.canvasSize.x, 0.05f);
        EXPECT_NEAR(canvas.CanvasSize().y, c.canvasSize.y, 0.05f);
        EXPECT_NEAR(root->GetComponent<RectTransform>()->Size().y, c.canvasSize.y, 0.05f);
    }
    // Bars beside the viewport: canvas space stays centred on the viewport.
    ui.SetViewport({100, 0, 1080, 1920});
    canvas.matchWidthOrHeight = 0;
    ui.LayoutNow();
    // The scale is 1 here, so the centre is 100 + 540 = 640 across. The viewport's left edge,
    // target x 100, maps back to canvas x -540, and target y 0 is the top, canvas y 960.
    EXPECT_EQ(canvas.CanvasToTarget({0, 0}), (Vec2{640, 960}));
    EXPECT_EQ(canvas.TargetToCanvas({100, 0}), (Vec2{-540, 960}));
}

TEST_F(RectTransformTest, SafeAreaAnchorsFollowTheInsetAtAnyScale) {
    // The position and size given here are deliberately unlike the canvas: the first check passes
    // only if SafeArea replaces them.
    SceneObject& safe = Make("Safe", {30, 30}, {10, 10});
    safe.AddComponent<SafeArea>();
    SceneObject& bar = Make("TopBar", {0, 0}, {0, 100}, &safe, {0.5f, 1});
    auto& barRt = *bar.GetComponent<RectTransform>();
    barRt.anchorMin = {0, 1};
    barRt.anchorMax = {1, 1};
    barRt.pivot = {0.5f, 1};

    ui.LayoutNow();  // no inset: the whole canvas
    ExpectRect(safe.GetComponent<RectTransform>()->CanvasRect(), {-540, -960, 1080, 1920}, "no inset");

    ui.SetSafeArea(Rect{0, 100, 1080, 1720});  // a notch at the top, a bar at the bottom
    ui.LayoutNow();
    ExpectRect(safe.GetComponent<RectTransform>()->CanvasRect(), {-540, -860, 1080, 1720}, "inset");
    ExpectRect(barRt.CanvasRect(), {-540, 760, 1080, 100}, "bar below the notch");

    // Viewport and inset are both halved in pixels, so the scale of 0.5 brings the inset back to
    // the same canvas rectangle as before.
    ui.SetViewport({0, 0, 540, 960});
    ui.SetSafeArea(Rect{0, 50, 540, 860});
    ui.LayoutNow();
    ExpectRect(safe.GetComponent<RectTransform>()->CanvasRect(), {-540, -860, 1080, 1720}, "half scale");
}
