#pragma once
// Repeats a button's click while it is held, faster and faster: the first repeat after
// timeToTrigger, then every interval, the period shrinking by a fifth every fifteen clicks.
// Repeats stop while the button cannot be pressed, so the tutorial gate holds for them too.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

class HoldToClickButton : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    float timeToTrigger = 0.5f;
    float interval = 0.15f;
    std::function<void()> onStart;
    std::function<void(int)> onRelease;

    // Ends a hold from code, held or not.
    void PointerUp();
    void ResetState();

    int ClickCount() const { return clickCount_; }
    float CurrentInterval() const { return currentInterval_; }
    bool ButtonPressed() const { return buttonPressed_; }
    bool IsTriggered() const { return isTriggered_; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    static void Describe(engine::Fields<HoldToClickButton>& f) {
        f.Add("timeToTrigger", &HoldToClickButton::timeToTrigger);
        f.Add("interval", &HoldToClickButton::interval);
    }

private:
    bool Pressable() const;
    void EndHold();

    bool buttonPressed_ = false, isTriggered_ = false;
    double pressStartTime_ = 0, lastClickTime_ = 0;
    int clickCount_ = 0;
    float currentInterval_ = 0.15f;
    engine::Ref<engine::Button> button_;
};
