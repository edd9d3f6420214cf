#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// A 600 x 800 view over a column of 20 rows of 100, each row a button: the content can move
// from 0 (top row at the top) to 1200 (bottom row at the bottom).
struct ScrollViewTest : engine::test::UiFixture {
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    Button* firstRow = nullptr;
    int clicks = 0;

    void SetUp() override {
        UiFixture::SetUp();
        SceneObject& viewObject = Make("View", {}, {600, 800});
        viewObject.AddComponent<Image>();
        viewObject.AddComponent<RectMask>();
        view = &viewObject.AddComponent<ScrollView>();
        SceneObject& list = Make("Content", {}, {600, 0}, &viewObject, {0.5f, 1});
        content = list.GetComponent<RectTransform>();
        content->pivot = {0.5f, 1};
        list.AddComponent<ColumnLayout>();
        list.AddComponent<ContentSizeFitter>();
        for (int i = 0; i < 20; ++i) {
            SceneObject& row = Make("Row", {}, {600, 100}, &list);
            row.AddComponent<Image>();
            auto& b = row.AddComponent<Button>();
            b.onClick.Add([this] { ++clicks; });
            if (i == 0) firstRow = &b;
        }
        view->content = content;
        Step();
    }
    float Y() const { return content->anchoredPosition.y; }
    void Wheel(float steps) {
        Push(InputKind::PointerMove, At(0, 0));  // the wheel turns where the pointer is
        InputEvent e;
        e.kind = InputKind::Wheel;
        e.wheel = {0, steps};
        input.Push(e);
        Step();
    }
};

}  // namespace

TEST_F(ScrollViewTest, AFlingGlidesOnSlowsDownAndSettles) {
    DragTo(At(0, 0), At(0, 100), 5, false);
    EXPECT_NEAR(Y(), 100, 0.01f);  // the content follows the finger from where it was pressed
    EXPECT_GT(view->Velocity().y, 0);
    Push(InputKind::PointerUp, At(0, 100));
    Step();
    const float released = Y();
    EXPECT_GT(Y(), 100);
    float last = Y();
    for (int i = 0; i < 600 && view->Velocity().y != 0; ++i) {
        Step();
        EXPECT_GE(Y(), last);
        last = Y();
    }
    EXPECT_EQ(view->Velocity().y, 0);
    EXPECT_GT(Y(), released + 100);
    EXPECT_LT(Y(), 1200);
    Steps(5);
    EXPECT_EQ(Y(), last);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, PulledPastAnEndItStretchesThenSpringsBack) {
    DragTo(At(0, 0), At(0, -300), 5, false);
    // Held 300 units past the top, it gives less than the finger moved.
    EXPECT_LT(Y(), -50);
    EXPECT_GT(Y(), -300);
    Push(InputKind::PointerUp, At(0, -300));
    Step();
    for (int i = 0; i < 60; ++i) {
        Step();
        EXPECT_LE(Y(), 0.001f);  // springs back without overshooting
    }
    EXPECT_NEAR(Y(), 0, 0.5f);
    EXPECT_EQ(view->Velocity().y, 0);

    // Flung hard toward the bottom end, it stops there.
    DragTo(At(0, -400), At(0, 400), 4);
    Steps(240);
    EXPECT_NEAR(Y(), 1200, 0.5f);
    EXPECT_EQ(view->Velocity().y, 0);

    // Clamped, it never leaves its bounds.
    view->movement = ScrollMovement::Clamped;
    DragTo(At(0, 0), At(0, -300), 5, false);
    EXPECT_LE(Y(), 1200);
    EXPECT_NEAR(Y(), 900, 0.01f);
    Push(InputKind::PointerUp, At(0, -300));
    Steps(10);
    DragTo(At(0, -300), At(0, -400), 2);
    Steps(120);
    EXPECT_GE(Y(), 0);
    EXPECT_LE(Y(), 1200);
}

TEST_F(ScrollViewTest, WheelNormalizedPositionAndScrollBarAgree) {
    Wheel(-2);  // down two steps
    EXPECT_FLOAT_EQ(Y(), 120);
    Wheel(5);  // up past the top stops at the top
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 1);

    view->SetVerticalNormalized(0);
    EXPECT_FLOAT_EQ(Y(), 1200);
    view->SetVerticalNormalized(0.25f);
    EXPECT_FLOAT_EQ(Y(), 900);

    SceneObject& barObject = Make("Bar", {320, 0}, {20, 800});
    SceneObject& handle = Make("Handle", {}, {}, &barObject);
    auto& bar = barObject.AddComponent<ScrollBar>();
    bar.handleRect = handle.GetComponent<RectTransform>();
    view->verticalScrollbar = &bar;
    view->Owner().GetComponent<ScrollView>()->SetEnabled(false);
    view->SetEnabled(true);  // joins the bar
    Step();
    EXPECT_FLOAT_EQ(bar.size, 800.f / 2000);
    EXPECT_FLOAT_EQ(bar.value, 0.25f);
    // The handle fills its share of the track, a quarter of the travel from the bottom.
    EXPECT_NEAR(handle.GetComponent<RectTransform>()->CanvasRect().y, -400 + 0.25f * 480, 0.01f);

    bar.SetValue(0.5f);
    EXPECT_FLOAT_EQ(Y(), 600);
}

TEST_F(ScrollViewTest, ADragThatStartsOnARowScrollsAndATapClicks) {
    const Vec2 onFirstRow = At(0, 350);
    Tap(onFirstRow);
    EXPECT_EQ(clicks, 1);
    DragTo(onFirstRow, onFirstRow + Vec2{0, -200}, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(Y(), 150);
    EXPECT_NE(firstRow->State(), SelectState::Pressed);
}
