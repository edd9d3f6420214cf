/*
 * Several ways to measure time, differing in their clock. GameScalableTimer adds up engine steps
 * and so moves only when Update is called, by its owner or through the controller; GameTimer
 * compares game time with a fixed end, and RealTimer subtracts its start from real time.
 * RealTimeValue needs no updates: it works out its value from the ticks passed since it was last
 * fixed.
 */
#include "foundation/GameScalableTimer.h"

#include <cmath>

#include "data/DateTime.h"
#include "data/GameUtil.h"
#include "engine/core/Engine.h"

namespace {
const engine::Time& Now() { return engine::Engine::Current().GetTime(); }
float StepLength() {
    const engine::Time& t = Now();
    // Chosen at each call, so one timer counts rightly whether it is updated from a physics step
    // or from a frame.
    return t.inFixedStep ? t.fixedStep : t.deltaTime;
}
}  // namespace

void GameScalableTimer::Apply(float newDuration, std::function<void()> newOnEnd) {
    onEnd = std::move(newOnEnd);
    duration = newDuration;
    elapsedTime = 0;
    isInTime = true;
}

void GameScalableTimer::Update() {
    if (!isInTime) return;
    elapsedTime += StepLength() * timeScale;
    if (elapsedTime < duration) return;
    isInTime = false;
    // Taken out before it runs: a callback that re-arms this timer loses its new callback, as the
    // battle's status effects expect.
    auto callback = onEnd;
    if (callback) callback();
    onEnd = nullptr;
}

// The callback is taken out and the member cleared before it runs, so here, unlike in Update, a
// callback that arms the timer again keeps its new one.
void GameScalableTimer::ForceEnd() {
    auto callback = std::move(onEnd);
    onEnd = nullptr;
    if (callback) callback();
}

void GameScalableTimer::Reset() {
    elapsedTime = 0;
    isInTime = true;
}

std::shared_ptr<GameScalableTimer> GameScalableTimerController::CreateTimer() {
    listTimer.push_back(std::make_shared<GameScalableTimer>());
    return listTimer.back();
}

std::shared_ptr<GameScalableTimer> GameScalableTimerController::CreateTimer(float duration, std::function<void()> onEnd,
                                                                            bool /*isOnceTime*/) {
    auto timer = CreateTimer();
    timer->Apply(duration, std::move(onEnd));
    return timer;
}

void GameScalableTimerController::Update() {
    // A callback may create a timer and so make the list reallocate; walking a copy stays valid,
    // and the new timer gets its first step at the next update.
    const auto copy = listTimer;
    for (const auto& timer : copy) timer->Update();
}

void GameTimer::Apply(float time, std::function<void()> newOnEnd) {
    onEnd = std::move(newOnEnd);
    endTime = static_cast<float>(Now().gameTime) + time;
}

void GameTimer::Update() {
    // ForceEnd sets endTime to minus infinity, which makes this test pass at once if a callback is
    // waiting.
    if (onEnd && static_cast<float>(Now().gameTime) >= endTime) {
        auto callback = std::move(onEnd);
        onEnd = nullptr;
        callback();
    }
}

bool GameTimer::IsRuning() const { return static_cast<float>(Now().gameTime) < endTime; }

void RealTimer::StartTimer() { value = static_cast<float>(Now().realTime); }

float RealTimer::GetValue() const { return static_cast<float>(Now().realTime) - value; }

namespace {
int64_t ClockTicks() { return GameUtil::GetCurrentTime().Ticks(); }
}  // namespace

RealTimeValue::RealTimeValue(float v, float s, float max)
    : value(v), speed(s), maxValue(max), timeStamp(ClockTicks()) {}

float RealTimeValue::GetValue() {
    if (isMax) return maxValue;
    const double seconds = static_cast<double>(ClockTicks() - timeStamp) / DateTime::kTicksPerSecond;
    // From 10 at 0.5 a second, 20 seconds later the value is 20; with a cap of 15 it is 15.
    const float v = value + speed * static_cast<float>(seconds);
    if (v <= maxValue) return v;
    // Fixed at the cap and at this moment, so that a higher cap from SetMax grows on from here.
    value = maxValue;
    timeStamp = ClockTicks();
    isMax = true;
    return maxValue;
}

int RealTimeValue::GetFloorInt() {
    const float v = std::floor(GetValue());
    // 2^31 is exact in a float and is the first value that does not fit.
    if (v >= 2147483648.f) return std::numeric_limits<int>::max();
    if (v < -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

float RealTimeValue::GetOddPart() {
    const float v = GetValue();
    // Lies from 0 up to 1 for negative values too: -0.25 gives 0.75.
    return v - std::floor(v);
}

void RealTimeValue::SetValue(float v) {
    value = v;
    isMax = false;
    timeStamp = ClockTicks();
}

void RealTimeValue::SetSpeed(float s) {
    // The time so far is settled at the old speed first; otherwise it would be counted again at
    // the new one.
    value = GetValue();
    timeStamp = ClockTicks();
    speed = s;
}
