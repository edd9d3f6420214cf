/*
 * Turns a value into a bar size, a label and a full marker, either at once or through real-time
 * smooth changes run by CoroutineUtil. A count-down takes the same path: it sets the range to
 * 0..1, and each tick hands the share of time left to UpdateValue. Callbacks given to the runner
 * hold a Ref to the bar and do nothing once it is gone.
 */
#include "foundation/ProgressBar.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/FormatUtil.h"
#include "foundation/WidgetServices.h"

using namespace engine;

void ProgressBar::OnCreate() {
    if (!barRec) Log::Info("Error: {}", Owner().Name());
}

void ProgressBar::OnDestroy() {
    StopFx();
    StopCountDown();
}

// Not capped at the top; UpdateValue does that. In a range of 10 to 30, 15 gives 5 / 20 = 0.25 and
// 40 gives 1.5.
float ProgressBar::ValueToProgress(float value) const {
    if (value < minValue_) {
        Log::Info("Wrong value");
        return 0;
    }
    const float span = maxValue_ - minValue_;
    return span > 0 ? (value - minValue_) / span : 0;
}

void ProgressBar::SetBarSize(float size) {
    RectTransform* rect = barRec.Get();
    if (!rect) return;
    rect->SetSizeAxis(type == PROBRESS_BAR_TYPE::HORIZONTAL ? 0 : 1, size);
}

float ProgressBar::BarSize() const {
    const RectTransform* rect = barRec.Get();
    if (!rect) return 0;
    return type == PROBRESS_BAR_TYPE::HORIZONTAL ? rect->Size().x : rect->Size().y;
}

void ProgressBar::ForceSetFullNotice(bool isShow) {
    if (SceneObject* alert = fullAlert.Get()) alert->SetActive(isShow);
}

void ProgressBar::ShowLabel(float value) {
    if (Label* label = valueTx.Get())
        label->SetText(FormatUtil::FormatNumber(value, 3) + "/" + FormatUtil::FormatNumber(maxValue_, 3));
}

void ProgressBar::StopFx() {
    CoroutineUtil::StopRunningCoroutine(sizeFx_);
    CoroutineUtil::StopRunningCoroutine(labelFx_);
    sizeFx_ = labelFx_ = {};
}

// An inactive bar ignores the call: size, label and curValue_ stay as they were, and onFxDone is
// not run.
void ProgressBar::UpdateValue(float value, bool isWithFx, std::function<void()> onFxDone) {
    if (!Owner().ActiveInHierarchy()) return;
    const float progress = std::min(ValueToProgress(value), 1.f);
    ForceSetFullNotice(progress >= 1);
    // For widths 20 to 120, a progress of 0.25 gives 20 + 0.25 * 100 = 45.
    const float target = minWidth + progress * (maxWidth - minWidth);
    StopFx();
    Ref<CoroutineUtil> runner = CoroutineUtil::Instance();
    if (!isWithFx || !runner) {
        SetBarSize(target);
        curValue_ = value;
        ShowLabel(value);
        return;
    }
    Ref<ProgressBar> self(this);
    // Starts from the size on screen, so a change that cuts another short does not jump.
    sizeFx_ = runner->ExcuteSmoothChangeRealTime(
        [self](float size) {
            if (ProgressBar* bar = self.Get()) bar->SetBarSize(size);
        },
        BarSize(), target, timeFx,
        [self, value, onFxDone] {
            ProgressBar* bar = self.Get();
            if (!bar) return;
            bar->curValue_ = value;
            // Cleared before onFxDone, so a callback that starts another smooth change keeps the
            // new handle.
            bar->sizeFx_ = {};
            if (onFxDone) onFxDone();
        });
    if (valueTx) {
        labelFx_ = runner->ExcuteSmoothChangeRealTime(
            [self](float v) {
                if (ProgressBar* bar = self.Get()) bar->ShowLabel(v);
            },
            curValue_, value, timeFx, {});
    }
}

bool ProgressBar::CountingDown() const {
    return updateTimeTask_ && Engine::HasCurrent() && Engine::Current().GetRoutines().IsRunning(updateTimeTask_);
}

void ProgressBar::SetCountDown(int64_t curTimeRemain, int64_t totalTime) {
    Init(0.f, 1.f);
    if (curTimeRemain <= 0) {
        StopCountDown();  // an older count-down would refill the bar on its next tick
        UpdateValue(0.f);
        return;
    }
    if (totalTime <= 0) {
        Log::Error("Logic error");
        return;
    }
    // The old routine goes before the three times are replaced, so it cannot tick on a mix of old
    // and new ones.
    StopCountDown();
    curRemainTime_ = curTimeRemain;
    totalTime_ = totalTime;
    startTime_ = WidgetServices::CurrentTime();
    Ref<CoroutineUtil> runner = CoroutineUtil::Instance();
    if (!runner) return;
    Ref<ProgressBar> self(this);
    updateTimeTask_ = runner->ExecuteEachSecondRealTime(
        [self] {
            if (ProgressBar* bar = self.Get()) bar->CountDownTick();
        },
        0);
}

void ProgressBar::CountDownTick() {
    // Worked out from the start time on each tick, not counted down, so late ticks add no drift.
    const int64_t remain = curRemainTime_ - (WidgetServices::CurrentTime() - startTime_);
    if (remain >= 0) {
        // The cast comes before the division, as whole numbers would give 0 for any share below 1.
        // With 300 left of 600 at the start, 60 later the bar shows 240 / 600 = 0.4.
        UpdateValue(static_cast<float>(static_cast<double>(remain) / static_cast<double>(totalTime_)));
    } else {
        UpdateValue(0.f);
        StopCountDown();
    }
}

void ProgressBar::StopCountDown() {
    CoroutineUtil::StopRunningCoroutine(updateTimeTask_);
    updateTimeTask_ = {};
}
