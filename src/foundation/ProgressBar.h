#pragma once
// A bar whose length (or height) shows a value between a minimum and a maximum: hit points,
// loading, the idle reward filling up. It can label the value over the maximum, show a marker when
// full, change smoothly, and count a stored duration down on the game's clock.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

enum class PROBRESS_BAR_TYPE { HORIZONTAL = 0, VERTICAL = 1 };
BOOST_DESCRIBE_ENUM(PROBRESS_BAR_TYPE, HORIZONTAL, VERTICAL)

class ProgressBar : public engine::Component {
public:
    PROBRESS_BAR_TYPE type = PROBRESS_BAR_TYPE::HORIZONTAL;
    engine::Ref<engine::Label> valueTx;
    float minWidth = 0;
    float maxWidth = 100;
    float timeFx = 0.1f;
    engine::Ref<engine::SceneObject> fullAlert;
    engine::Ref<engine::RectTransform> barRec;

    void Init(int minValue, int maxValue) { Init(static_cast<float>(minValue), static_cast<float>(maxValue)); }
    void Init(float minValue, float maxValue) {
        minValue_ = minValue;
        maxValue_ = maxValue;
    }
    void UpdateValue(float value, bool isWithFx = false, std::function<void()> onFxDone = {});
    void UpdateValue(int value, bool isWithFx = false, std::function<void()> onFxDone = {}) {
        UpdateValue(static_cast<float>(value), isWithFx, std::move(onFxDone));
    }
    // Share of the range; below the minimum, and for a range with no width, the bar is empty.
    float ValueToProgress(float value) const;
    float ProgressToSize(float progress) const { return minWidth + (maxWidth - minWidth) * progress; }
    void SetBarSize(float size);
    float BarSize() const;
    void ForceSetFullNotice(bool isShow);
    // Durations in ticks of 100 ns.
    void SetCountDown(int64_t curTimeRemain, int64_t totalTime);
    void StopCountDown();

    float CurValue() const { return curValue_; }
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    bool CountingDown() const;

    void OnCreate() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ProgressBar>& f) {
        f.Add("type", &ProgressBar::type);
        f.Add("valueTx", &ProgressBar::valueTx);
        f.Add("minWidth", &ProgressBar::minWidth);
        f.Add("maxWidth", &ProgressBar::maxWidth);
        f.Add("timeFx", &ProgressBar::timeFx);
        f.Add("fullAlert", &ProgressBar::fullAlert);
        f.Add("barRec", &ProgressBar::barRec);
    }

private:
    void ShowLabel(float value);
    void StopFx();
    void CountDownTick();

    float minValue_ = 0;
    float maxValue_ = 1;
    float curValue_ = 0;
    engine::RoutineHandle updateTimeTask_;
    // The running smooth changes; a new value cancels them so an older one cannot end last.
    engine::RoutineHandle sizeFx_, labelFx_;
    int64_t curRemainTime_ = 0, totalTime_ = 0, startTime_ = 0;
};
