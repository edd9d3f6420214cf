#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SoftMask.h"

using namespace engine;
using CanvasDrawTest = engine::test::UiFixture;

TEST_F(CanvasDrawTest, VerticesReachTargetPixelsWithGroupAlphaTintAndClip) {
    ui.SetViewport({0, 0, 540, 960});  // half scale: canvas (0, 0) is pixel (270, 480)
    SceneObject& group = Make("Group", {}, {1080, 1920});
    group.AddComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& inner = Make("Inner", {}, {1080, 1920}, &group);
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& clip = Make("Clip", {0, 0}, {400, 400}, &inner);
    clip.AddComponent<RectMask>();
    SceneObject& picture = Make("Picture", {100, 200}, {200, 100}, &clip);
    auto& image = picture.AddComponent<Image>();
    image.color = Color{1, 0, 0, 0.8f};
    image.tint = Color{0.5f, 1, 1, 1};
    ui.LayoutNow();

    const std::vector<CanvasDraw> draws = ui.BuildDraws();
    ASSERT_EQ(draws.size(), 1u);
    const CanvasDraw& d = draws[0];
    ASSERT_EQ(d.vertices.size(), 4u);
    // Canvas (0, 150)..(200, 250) at half scale, y down.
    EXPECT_EQ(d.vertices[0].position, (Vec2{270, 405}));  // bottom left
    EXPECT_EQ(d.vertices[2].position, (Vec2{370, 355}));  // top right
    EXPECT_FLOAT_EQ(d.vertices[0].color.r, 0.5f);
    EXPECT_FLOAT_EQ(d.vertices[0].color.a, 0.8f * 0.25f);
    EXPECT_TRUE(d.clip.enabled);
    EXPECT_EQ(d.clip.rect, (Rect{170, 380, 200, 200}));

    // Nothing is drawn for a group at zero alpha, though it still takes rays.
    group.GetComponent<CanvasGroup>()->alpha = 0;
    EXPECT_TRUE(ui.BuildDraws().empty());
    EXPECT_EQ(ui.ObjectAt({320, 380}), &picture);
}

TEST_F(CanvasDrawTest, DrawKeysFollowSortingAndHierarchyOrder) {
    ui.SetSortingLayerNames({"Screen", "Popup"});
    Make("First", {}, {10, 10}).AddComponent<Image>();
    SceneObject& popup = Make("Popup", {}, {10, 10});
    auto& canvas = popup.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingLayer = "Popup";
    canvas.sortingOrder = 102;
    popup.AddComponent<Image>();
    Make("InPopup", {}, {10, 10}, &popup).AddComponent<Image>();
    Make("Last", {}, {10, 10}).AddComponent<Image>();
    Make("Off", {}, {10, 10}).SetActive(false);
    ui.LayoutNow();
    const std::vector<CanvasDraw> draws = ui.BuildDraws();
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].key.layer, 0);
    EXPECT_EQ(draws[1].key.layer, 1);
    EXPECT_EQ(draws[1].key.order, 102);
    EXPECT_EQ(draws[2].key.order, 102);
    EXPECT_EQ(draws[3].key.order, 0);
    // The renderer draws greater depth first, so later graphics in the hierarchy carry smaller depths.
    for (std::size_t i = 1; i < draws.size(); ++i) EXPECT_LT(draws[i].key.depth, draws[i - 1].key.depth);
}

TEST_F(CanvasDrawTest, SoftMaskFadesVerticesNearItsEdges) {
    SceneObject& mask = Make("Mask", {}, {400, 400});
    mask.AddComponent<SoftMask>().softness = {0, 50};
    // A row from 25 units below the top edge up to the edge.
    SceneObject& row = Make("Row", {0, 187.5f}, {400, 25}, &mask);
    row.AddComponent<Image>();
    // A marker wider than the mask, on the axis without a band: clipped, never faded away.
    Make("Wide", {}, {600, 25}, &mask).AddComponent<Image>();
    ui.LayoutNow();
    const std::vector<CanvasDraw> draws = ui.BuildDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_FLOAT_EQ(draws[0].vertices[0].color.a, 0.5f);  // bottom, halfway into the band
    EXPECT_FLOAT_EQ(draws[0].vertices[3].color.a, 0);     // top, at the edge
    EXPECT_TRUE(draws[0].clip.enabled);
    for (const Vertex& v : draws[1].vertices) EXPECT_FLOAT_EQ(v.color.a, 1);
    EXPECT_TRUE(draws[1].clip.enabled);
}

TEST_F(CanvasDrawTest, AWorldCanvasHangsAtItsObjectThroughTheCameraAndFollowsIt) {
    ui.SetSortingLayerNames({"Default", "YSortingLayer", "Effect", "Screen"});
    // A camera of 100 target pixels per world unit centred on the world origin of a 1080 x 1920 view.
    ui.SetWorldToTargetSource([] { return Affine{100, 0, 0, -100, 540, 960}; });
    SceneObject& unit = SceneObject::Create("Unit");
    unit.SetLocalPosition(Vec2{2, -3});
    SceneObject& barObject = SceneObject::Create("Bar", &unit);
    barObject.SetLocalPosition(Vec2{0, 1.5f});
    auto& canvas = barObject.AddComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::World;
    canvas.pixelsPerUnit = 50;  // 100 canvas units are 2 world units
    canvas.sortingLayer = "Effect";
    canvas.sortingOrder = 7;
    barObject.GetComponent<RectTransform>()->sizeDelta = {100, 20};
    SceneObject& fill = Make("Fill", {0, 0}, {0, 0}, &barObject);
    auto& fillRect = *fill.GetComponent<RectTransform>();
    fillRect.anchorMin = {0, 0};
    fillRect.anchorMax = {0.5f, 1};  // the left half
    fill.AddComponent<Image>();
    ui.LayoutNow();

    // The bar keeps its place above the unit and the size set on it.
    EXPECT_EQ(barObject.LocalPosition().XY(), (Vec2{0, 1.5f}));
    EXPECT_EQ(canvas.CanvasSize(), (Vec2{100, 20}));
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2);
    std::vector<CanvasDraw> draws = ui.BuildDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].key.layer, 2);
    EXPECT_EQ(draws[0].key.order, 7);
    // The bar spans world x 1..3 around y -1.5 (0.4 high); its left half is x 1..2.
    EXPECT_EQ(draws[0].vertices[0].position, (Vec2{640, 1130}));  // bottom left: world (1, -1.7)
    EXPECT_EQ(draws[0].vertices[2].position, (Vec2{740, 1090}));  // top right: world (2, -1.3)

    // It follows its unit, and the camera, up to the moment it is drawn; a tap finds it there.
    unit.SetLocalPosition(Vec2{0, 0});
    draws = ui.BuildDraws();
    EXPECT_EQ(draws[0].vertices[0].position, (Vec2{440, 830}));
    EXPECT_EQ(ui.ObjectAt({490, 810}), &fill);
    EXPECT_EQ(ui.ObjectAt({590, 810}), nullptr);  // the right half has no graphic
    // A screen canvas is laid out as before beside it.
    EXPECT_EQ(root->GetComponent<Canvas>()->CanvasSize(), (Vec2{1080, 1920}));
}
