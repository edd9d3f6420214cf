/*
 * Starts, halts and reads the sweep of the roll's indicator. GameOverPopup calls Reset, then
 * StartRoll, reads the value while the sweep runs, and ends with StopRoll.
 */
#include "screens/GORewardRoller.h"

#include "engine/ui/RectTransform.h"

void GORewardRoller::OnCreate() { animator_ = GetComponent<engine::Animator>(); }

void GORewardRoller::Reset() {
    if (engine::SceneObject* indicator = rollerIndicator.Get())
        if (auto* rect = indicator->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {kRestX, kRestY};
}

void GORewardRoller::StartRoll() {
    if (auto* a = animator_.Get()) {
        a->SetEnabled(true);
        a->speed = 1;
    }
}

float GORewardRoller::StopRoll() {
    if (auto* a = animator_.Get()) {
        // The animator is halted before the position is read, so the value returned matches where
        // the indicator stays.
        a->speed = 0;
        a->SetEnabled(false);
    }
    return GetCurrentValue();
}

float GORewardRoller::GetCurrentValue() const {
    const engine::SceneObject* indicator = rollerIndicator.Get();
    const auto* rect = indicator ? indicator->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition.x : 0;
}
