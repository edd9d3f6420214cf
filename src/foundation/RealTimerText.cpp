/*
 * Keeps the end as a point in time and subtracts the clock from it on each refresh, so late
 * refreshes add no drift. CoroutineUtil drives the refreshes, and the handle in updateTask marks a
 * countdown as running. OnEnable must come first, as it finds the label that SetText writes to.
 */
#include "foundation/RealTimerText.h"

#include "data/GameUtil.h"
#include "data/LocalizationText.h"
#include "engine/core/SceneObject.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/FormatUtil.h"

void RealTimerText::OnEnable() {
    text = Owner().GetComponent<engine::Label>();
    localText = Owner().GetComponent<LocalizationText>();
}

void RealTimerText::SetText(const std::string& content) {
    if (auto* label = text.Get()) label->SetText(content);
}

void RealTimerText::SetCountDown(TimeSpan duration, const std::string& format, CustomTimeFormat timeFormat,
                                 std::function<void()> end) {
    // Replaces a running countdown without calling that one's end callback.
    StopCountDown();
    textFormat = format;
    indicationFormat = std::move(timeFormat);
    onEnd = std::move(end);
    const DateTime now = GameUtil::GetCurrentTime();
    if (duration.count() <= 0) {
        // Over already: the last second's text, then the end, once.
        endTime = now;
        SetText(TimeText(TimeSpan(0)));
        // Runs a copy, since the callback may call SetCountDown, which assigns onEnd while it
        // would still be executing.
        if (auto done = onEnd) done();
        return;
    }
    endTime = now + duration;
    engine::Ref<RealTimerText> self(this);
    auto refresh = [self] {
        if (auto* t = self.Get()) t->UpdateText();
    };
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner))
        updateTask = runner->ExecuteEachSecondRealTime(refresh, 0);
    else
        UpdateText();
}

std::string RealTimerText::TimeText(TimeSpan remaining) const {
    std::string time = indicationFormat ? indicationFormat(remaining) : FormatUtil::SimpleTimeFormat(remaining.count());
    if (textFormat.empty()) return time;
    std::string shown = textFormat;
    // Only the first "{0}" is replaced: "Free in {0}" with "01:30" reads "Free in 01:30". A format
    // without it is shown as it stands.
    if (auto at = shown.find("{0}"); at != std::string::npos) shown.replace(at, 3, time);
    return shown;
}

void RealTimerText::UpdateText() {
    const TimeSpan remaining = endTime - GameUtil::GetCurrentTime();
    // Exactly zero is still shown; the end waits for a refresh that finds the time below zero.
    if (remaining.count() >= 0) {
        SetText(TimeText(remaining));
        return;
    }
    // Stopped before the callback, so a callback that starts a new countdown keeps it.
    StopCountDown();
    if (auto done = onEnd) done();
}

void RealTimerText::StopCountDown() {
    if (!updateTask) return;
    CoroutineUtil::StopRunningCoroutine(updateTask);
    updateTask = {};
}
