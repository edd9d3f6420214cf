#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../render/RenderFixture.h"
#include "engine/animation/Animators.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigData.h"
#include "engine/animation/RigGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// One 16 px piece on a bone that slides 10 art pixels to the right over a second.
const char* kSlider = R"({
  "bones": [ {"name": "root"}, {"name": "body", "parent": "root"} ],
  "slots": [ {"name": "body", "bone": "body", "attachment": "body"} ],
  "skins": { "default": { "body": { "body": {"sprite": "test/red"} } } },
  "animations": { "slide": { "duration": 1,
      "bones": { "body": { "translate": [ {"time": 0, "value": [0, 0]}, {"time": 1, "value": [10, 0]} ] } } } } })";

// A rig inside the interface: its pieces become the graphic's quads around the rectangle's pivot,
// and the canvas is rebuilt as the rig moves.
struct RigGraphicFixture : rendertest::HeadlessFixture {
    UiSystem* ui = nullptr;
    Rig* rig = nullptr;
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine->AddService<Animators>();
        ui = &engine->AddService<UiSystem>();
        ui->SetViewport({0, 0, 1080, 1920});
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& panel = SceneObject::Create("Guide", &canvas);
        auto& rt = panel.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
        rt.anchoredPosition = {100, 0};
        rt.sizeDelta = {200, 200};
        rig = &panel.AddComponent<Rig>();
        rig->defaultMix = 0;
        std::vector<std::string> errors;
        rig->SetData(RigData::Parse(kSlider, "rigs/slider.json", errors));
        ASSERT_TRUE(errors.empty()) << errors.front();
        panel.AddComponent<RigGraphic>().scale = 2;
        ui->LayoutNow();
    }
    // The one quad's corners in target pixels.
    std::vector<Vec2> Corners() {
        std::vector<Vec2> out;
        for (const CanvasDraw& d : ui->BuildDraws())
            for (const auto& v : d.vertices) out.push_back(v.position);
        return out;
    }
};

TEST_F(RigGraphicFixture, PiecesSitAtThePivotAndFollowTheAnimation) {
    std::vector<Vec2> corners = Corners();
    ASSERT_EQ(corners.size(), 4u);
    // The rectangle's pivot is pixel (640, 960); a 16 px piece at scale 2 spans 32 canvas units.
    float left = corners[0].x, right = corners[0].x;
    for (Vec2 c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
    }
    EXPECT_FLOAT_EQ(left, 624);
    EXPECT_FLOAT_EQ(right, 656);

    rig->Play("slide", false);
    for (int i = 0; i < 12; ++i) Step(0.1);  // past the end: it holds the last pose
    corners = Corners();
    ASSERT_EQ(corners.size(), 4u);
    float moved = corners[0].x;
    for (Vec2 c : corners) moved = std::min(moved, c.x);
    EXPECT_NEAR(moved, 644, 0.01);  // 10 art pixels at scale 2
}

}  // namespace
