/*
 * Checks buttons, toggles and sliders by sending pointer events at canvas positions, running
 * frames, and reading back the control and the graphics it changes. Queued pointer events need a
 * Step to take effect, while SetIsOn and SetValue update the linked graphic at once. Each control
 * sits on an object that also has an image.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using ControlsTest = engine::test::UiFixture;

TEST_F(ControlsTest, ButtonsTintTheirGraphicAndSquashWhilePressed) {
    SceneObject& o = Make("Button", {}, {300, 100});
    auto& image = o.AddComponent<Image>();
    auto& button = o.AddComponent<Button>();
    button.pressScale = 0.9f;
    Step();
    EXPECT_EQ(image.tint, button.normalColor);
    Push(InputKind::PointerDown, At(0, 0));
    // Twenty frames give the tint and the squash time to reach their end values, which are then
    // compared exactly.
    Steps(20);
    EXPECT_EQ(button.State(), SelectState::Pressed);
    EXPECT_EQ(image.tint, button.pressedColor);
    EXPECT_FLOAT_EQ(o.LocalScale().x, 0.9f);
    Push(InputKind::PointerUp, At(0, 0));
    Steps(20);
    EXPECT_EQ(image.tint, button.normalColor);
    EXPECT_EQ(o.LocalScale(), (Vec2{1, 1}));
    button.interactable = false;
    Steps(20);
    EXPECT_EQ(image.tint, button.disabledColor);
}

TEST_F(ControlsTest, ATapFlipsAToggleAndShowsItsMark) {
    SceneObject& o = Make("Sound", {}, {200, 100});
    o.AddComponent<Image>();
    auto& mark = Make("Mark", {}, {50, 50}, &o).AddComponent<Image>();
    auto& toggle = o.AddComponent<Toggle>();
    toggle.graphic = &mark;
    std::vector<bool> told;
    toggle.onValueChanged.Add([&told](bool on) { told.push_back(on); });
    toggle.SetIsOn(true, false);  // showing a stored setting says nothing
    EXPECT_TRUE(mark.Enabled());
    Step();
    Tap(At(0, 0));
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(mark.Enabled());
    Tap(At(0, 0));
    // The silent call left the toggle on, so the first tap reports false and the second true.
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST_F(ControlsTest, ASliderFollowsThePointerAlongItsTrack) {
    SceneObject& o = Make("Volume", {}, {400, 40});
    o.AddComponent<Image>();
    auto& slider = o.AddComponent<Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    SceneObject& fill = Make("Fill", {}, {}, &o);
    slider.fillRect = fill.GetComponent<RectTransform>();
    ui.LayoutNow();
    Push(InputKind::PointerDown, At(-100, 0));  // a quarter of the way along
    Step();
    EXPECT_EQ(slider.value, 3);                // 2.5 rounds up
    Push(InputKind::PointerMove, At(300, 0));  // beyond the end
    Push(InputKind::PointerUp, At(300, 0));
    Step();
    // The track ends at 200, so a pointer at 300 is held to maxValue.
    EXPECT_EQ(slider.value, 10);
    EXPECT_EQ(fill.GetComponent<RectTransform>()->anchorMax, (Vec2{1, 1}));
    slider.direction = SlideDirection::RightToLeft;
    slider.SetValue(2);
    // A value of 2 out of 10 fills a fifth of the track; measured from the right, that part starts
    // at 0.8.
    EXPECT_EQ(fill.GetComponent<RectTransform>()->anchorMin, (Vec2{0.8f, 0}));
}
