/*
 * Turns a held pointer into repeated clicks of the Button on the same object. Pointer down starts
 * the count, OnUpdate waits out timeToTrigger and then emits a click whenever the current interval
 * has passed, and EndHold reports the clicks and resets. Times are real seconds, so the game's
 * speed does not matter.
 */
#include "foundation/HoldToClickButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
double RealNow() { return Engine::Current().GetClock().RealSeconds(); }
}  // namespace

void HoldToClickButton::OnCreate() {
    button_ = GetComponent<Button>();
    currentInterval_ = interval;
    if (!button_) {
        Log::Error("HoldToClickButton requires a Button component!");
        SetEnabled(false);
    }
}

bool HoldToClickButton::Pressable() const {
    const Button* b = button_.Get();
    // Disabled by the tutorial gate counts as not pressable.
    return b && b->IsInteractable();
}

void HoldToClickButton::OnPointerDown(PointerEvent&) {
    if (!Pressable()) return;
    buttonPressed_ = true;
    isTriggered_ = false;
    // Both start at the press, so with the defaults the interval has long passed at the trigger
    // and the first repeat comes in that same update.
    pressStartTime_ = lastClickTime_ = RealNow();
    clickCount_ = 0;
    currentInterval_ = interval;
}

void HoldToClickButton::OnUpdate() {
    if (!buttonPressed_) return;
    const double t = RealNow();
    if (!isTriggered_) {
        if (t - pressStartTime_ <= timeToTrigger) return;
        isTriggered_ = true;
        if (onStart) onStart();
        // onStart may have ended the hold through PointerUp.
        if (!buttonPressed_) return;
    }
    if (t - lastClickTime_ > currentInterval_ && Pressable()) {
        button_->onClick.Emit();
        ++clickCount_;
        lastClickTime_ = RealNow();
        // Cuts come at clicks 15, 30 and so on to 135, nine in all: 0.15 s falls to 0.12 and at
        // last to about 0.02.
        if (clickCount_ < 150 && clickCount_ % 15 == 0) currentInterval_ *= 0.8f;
    }
}

void HoldToClickButton::EndHold() {
    buttonPressed_ = false;
    isTriggered_ = false;
    if (onRelease) onRelease(clickCount_);
    ResetState();
}

void HoldToClickButton::OnPointerUp(PointerEvent&) {
    if (buttonPressed_) EndHold();
}

void HoldToClickButton::OnDisable() {
    if (buttonPressed_) EndHold();
}

void HoldToClickButton::PointerUp() { EndHold(); }

void HoldToClickButton::ResetState() {
    clickCount_ = 0;
    currentInterval_ = interval;
}
