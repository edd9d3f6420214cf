// The battle camera's fitting, focus, pin, zoom and shake, and the anchor it rides on.
#include <gtest/gtest.h>

#include "battle/AnchorUnit.h"
#include "battle/CameraController.h"
#include "battle/ParallaxLayer.h"
#include "data/ConfigHelper.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "foundation/CoroutineUtil.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Drives a CameraController through whole engine frames and compares the results with values
// worked out by hand. The controller and an AnchorUnit sit on a rig, with the engine camera on its
// child: the rig's position answers for focus and pin, the child's local position for shake and
// the look ahead. A test calls Fit before it uses the camera, because Init works from the
// rectangles set there, then Step for whatever takes time. The anchor test at the end leaves the
// camera alone and moves two plain objects.
struct CameraFixture : ::testing::Test {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::UiSystem& ui = engine.AddService<engine::UiSystem>();
    engine::Tweens& tweens = engine.AddService<engine::Tweens>();
    // Copied while the fixture is built, before SetUp overwrites the shared configuration, so that
    // TearDown can keep this map from reaching later tests.
    Others savedOthers = ConfigHelper::Config().gamePlayCfg.others;
    CameraController* camera = nullptr;
    engine::Camera* view = nullptr;

    void SetUp() override {
        engine.SetFixedStep(1.f / 60);
        SceneObject::Create("Runner").AddComponent<CoroutineUtil>();
        Others& others = ConfigHelper::Config().gamePlayCfg.others;
        others.screenRefRatio = 1.5f;
        others.mapWidth = 10;
        others.mapHeight = 10;
        others.topHubOffset = 0.1f;
        others.bottomHubOffset = 0.3f;
        SceneObject& rig = SceneObject::Create("CameraRig");
        rig.AddComponent<AnchorUnit>();
        SceneObject& child = SceneObject::Create("Camera", &rig);
        view = &child.AddComponent<engine::Camera>();
        camera = &rig.AddComponent<CameraController>();
    }
    void TearDown() override { ConfigHelper::Config().gamePlayCfg.others = savedOthers; }

    // Both rectangles are in pixels, with y counted from the top, and have to be set before Init
    // derives the fit from them.
    void Fit(float w, float h, engine::Rect safe) {
        ui.SetViewport({0, 0, w, h});
        ui.SetSafeArea(safe);
        camera->Init();
    }
    void Step(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        engine.Frame();
    }
};

TEST_F(CameraFixture, FitsTheMapWidthOrTheReferenceHeight) {
    struct Case {
        float w, h, viewRatio, originSize, pixelPerUnit;
    };
    // Tall enough: the map's width fills the screen. Wider than the reference: a fixed height.
    for (const Case& c : {Case{1000, 2000, 1, 10, 100}, Case{1500, 2000, 1.125f, 7.5f, 133.333f}}) {
        // At 1000 x 2000 the height is 2 widths, over the 1.5 reference, so 10 units span 1000
        // pixels: 100 pixels a unit and a half-height of 10. At 1500 x 2000 it is only 1.33, so
        // the height is held at 10 x 1.5 = 15 units: size 7.5, 133.333 pixels a unit and 11.25
        // units of width, 1.125 maps.
        Fit(c.w, c.h, {0, 0, c.w, c.h});
        EXPECT_NEAR(camera->mapViewRatio, c.viewRatio, 1e-4) << c.w;
        EXPECT_NEAR(camera->originSize, c.originSize, 1e-4) << c.w;
        EXPECT_NEAR(camera->pixelPerUnit, c.pixelPerUnit, 1e-3) << c.w;
    }
}

TEST_F(CameraFixture, LeavesRoomForTheTopBarAndTheNotch) {
    // 1000 x 2000 with a 52-pixel notch at the top; the canvas scale is min(2000/1920, 1000/1080).
    Fit(1000, 2000, {0, 52, 1000, 1948});
    const float scale = 1000.f / 1080.f;
    EXPECT_NEAR(camera->uiScaleFactor, scale, 1e-5);
    // The bar's 148 canvas units come to about 137 pixels and the notch adds 52: 189 pixels, or
    // 1.89 units at 100 pixels a unit. The offset is then 1.89 - 1 + 5 - 10 = -4.11, and
    // mapBotFromTop is 1.89 + 6 = 7.89.
    const float topBar = (148 * scale + 52) / 100.f;
    EXPECT_NEAR(camera->originOffsetY, topBar - 0.1f * 10 + 5 - 10, 1e-4);
    EXPECT_NEAR(camera->mapBotFromTop, topBar + 10 * (1 - 0.1f - 0.3f), 1e-4);
}

TEST_F(CameraFixture, ZoomScalesTheOffsetAndKeepsTheFocus) {
    Fit(1000, 2000, {0, 0, 1000, 2000});
    camera->SetZoomPer(1, false);
    camera->SetFocusPos({3, 1});
    // The size goes from 10 to 12.5 and the offset grows by the same 1 / 0.8 = 1.25. The rig has
    // to move with it at once, as no frame is stepped, or the focus (3, 1) would slide on the
    // screen.
    camera->SetZoomPer(0.8f, false);
    EXPECT_NEAR(view->size, camera->originSize / 0.8f, 1e-4);
    EXPECT_NEAR(camera->cameraOffsetY, camera->originOffsetY * 1.25f, 1e-4);
    const Vec3 at = camera->Owner().Position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_NEAR(at.y, 1 + camera->cameraOffsetY, 1e-4);
}

TEST_F(CameraFixture, ZoomWhilePinnedMovesTheOffsetOnTheVehicle) {
    Fit(1000, 2000, {0, 0, 1000, 2000});
    camera->SetZoomPer(1, false);
    SceneObject& vehicle = SceneObject::Create("Vehicle");
    vehicle.SetPosition(Vec3{20, 0.5f, 7});
    camera->PinToObject(&vehicle);
    camera->SetZoomPer(0.8f, true);
    // One frame of 0.1 s catches the animated zoom part of the way; the 30 frames after it, half a
    // second, are enough to finish it.
    Step(0.1);
    const float midway = view->size;
    EXPECT_GT(midway, camera->originSize);
    EXPECT_LT(midway, camera->originSize / 0.8f);
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_NEAR(view->size, camera->originSize / 0.8f, 1e-4);
    vehicle.SetPosition(Vec3{25, 0.5f, 7});
    Step();
    const Vec3 at = camera->Owner().Position();
    EXPECT_FLOAT_EQ(at.x, 25);
    EXPECT_NEAR(at.y, 0.5f + camera->originOffsetY * 1.25f, 1e-4);
    EXPECT_FLOAT_EQ(at.z, 0);  // the camera keeps its own depth

    camera->ReleasePinFromVehicle();
    vehicle.SetPosition(Vec3{40, 0.5f, 7});
    Step();
    EXPECT_FLOAT_EQ(camera->Owner().Position().x, 25);
}

TEST_F(CameraFixture, AShakeEndsWithTheViewBackInPlace) {
    Fit(1000, 2000, {0, 0, 1000, 2000});
    camera->CameraShake(true);
    camera->CameraShake(false);  // two at once each end by putting the view back
    Step(0.05);
    EXPECT_NE(view->Owner().LocalPosition(), Vec3{});
    for (int i = 0; i < 30; ++i) Step();
    // Compared exactly: the view has to be put back on its resting place, as offsets that merely
    // cancelled out could leave a rounding remainder.
    EXPECT_EQ(view->Owner().LocalPosition(), Vec3{});
}

TEST_F(CameraFixture, TheViewStandsAheadByAShareOfItsWidthAtEveryZoom) {
    camera->viewAhead = 0.2f;
    Fit(1000, 2000, {0, 0, 1000, 2000});
    for (float percent : {1.f, 0.8f}) {
        // At a width-to-height ratio of 0.5 the view shows 10 units at zoom 1 and 12.5 at 0.8, so
        // it stands 2 and then 2.5 units ahead.
        camera->SetZoomPer(percent, false);
        // The visible width is twice the size times the screen's width over its height.
        EXPECT_NEAR(view->Owner().LocalPosition().x, 0.2f * 2 * view->size * 0.5f, 1e-4) << percent;
    }
    const Vec3 rest = view->Owner().LocalPosition();
    camera->CameraShake(false);
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(view->Owner().LocalPosition(), rest);
}

// Makes a far layer from inside a frame's update, as the battle's map is made.
struct LayerMaker : engine::Component {
    engine::Ref<SceneObject> made;
    void OnUpdate() override {
        if (made) return;
        SceneObject& layer = SceneObject::Create("Layer");
        layer.SetLocalPosition(Vec3{-16, 0, 0});
        layer.AddComponent<ParallaxLayer>().follow = 0.5f;
        made = &layer;
    }
};

TEST_F(CameraFixture, AFarLayerMadeMidFrameKeepsItsPlaceAgainstTheView) {
    camera->viewAhead = 0.2f;
    Fit(1000, 2000, {0, 0, 1000, 2000});
    camera->SetZoomPer(1, false);
    camera->SetFocusPos({10, 0});
    auto& maker = SceneObject::Create("Maker").AddComponent<LayerMaker>();
    for (int i = 0; i < 3; ++i) Step();
    // Half the view's travel from where the template put it: once, not twice.
    ASSERT_TRUE(maker.made);
    // For a view centred at x 12 the layer belongs at -16 + 6 = -10; counting the travel twice
    // would give -4.
    EXPECT_NEAR(maker.made->Position().x, -16 + 0.5f * camera->ViewCentreX(), 1e-4);
}

TEST_F(CameraFixture, AnAnchorFollowsInEachOfItsForms) {
    SceneObject& leader = SceneObject::Create("Leader");
    leader.SetPosition(Vec3{1, 2, 3});
    SceneObject& follower = SceneObject::Create("Follower");
    follower.SetPosition(Vec3{4, 4, 9});
    auto& anchor = follower.AddComponent<AnchorUnit>();

    // The difference kept is (3, 2, 6), so a leader at (2, 2, 4) puts the follower at (5, 4, 10).
    anchor.SetAnchorUnit(&leader);  // keeps the present difference, depth included
    leader.SetPosition(Vec3{2, 2, 4});
    Step();
    EXPECT_EQ(follower.Position(), (Vec3{5, 4, 10}));

    anchor.SetAnchorUnit(&leader, Vec2{1, 1});  // depth frozen where it is
    leader.SetPosition(Vec3{3, 3, -5});
    Step();
    EXPECT_EQ(follower.Position(), (Vec3{4, 4, 10}));
    anchor.UpdateAnchor({0, -1});
    Step();
    EXPECT_EQ(follower.Position(), (Vec3{3, 2, 10}));

    anchor.SetAnchorUnit(&leader, Vec3{30, 0, 0});  // depth follows too
    Step();
    EXPECT_EQ(follower.Position(), (Vec3{33, 3, -5}));

    // Placed at once, with no frame stepped, and not followed afterwards: the leader's later move
    // leaves the follower where it is.
    anchor.SetAnchorUnitOneTime(&leader, {1, 0});
    EXPECT_EQ(follower.Position(), (Vec3{4, 3, -5}));
    leader.SetPosition(Vec3{50, 50, 0});
    Step();
    EXPECT_EQ(follower.Position(), (Vec3{4, 3, -5}));

    anchor.SetAnchorUnit(&leader, Vec3{1, 0, 0});
    leader.Destroy();
    Step();
    Step();
    EXPECT_FALSE(anchor.IsFollowing());
}

}  // namespace
