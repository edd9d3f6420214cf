#pragma once
// Timers the routine runner does not cover. GameScalableTimer is advanced by its owner once a step
// (battle units keep one per status effect); the others are small helpers kept for tools and tests.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

class GameScalableTimer {
public:
    float elapsedTime = 0;
    float duration = 0;
    float timeScale = 1;
    bool isInTime = false;
    std::function<void()> onEnd;

    // Arms the timer afresh; a pending end callback is dropped unrun.
    void Apply(float newDuration, std::function<void()> newOnEnd);
    void SetTimeScale(float scale) { timeScale = scale; }
    // Adds the engine's current step (frame or physics step, in game time) times the scale.
    void Update();
    bool IsRuning() const { return elapsedTime < duration; }
    void ForceEnd();
    void Reset();
};

class GameScalableTimerController {
public:
    std::vector<std::shared_ptr<GameScalableTimer>> listTimer;
    std::shared_ptr<GameScalableTimer> CreateTimer();
    std::shared_ptr<GameScalableTimer> CreateTimer(float duration, std::function<void()> onEnd, bool isOnceTime);
    void Update();
};

// Ends at an absolute game time.
class GameTimer {
public:
    float endTime = -std::numeric_limits<float>::infinity();
    std::function<void()> onEnd;
    void Apply(float time, std::function<void()> newOnEnd);
    void Update();
    bool IsRuning() const;
    void Reset() { endTime = -std::numeric_limits<float>::infinity(); }
    void ForceEnd() {
        Reset();
        Update();
    }
};

// Seconds of real time since it was started.
class RealTimer {
public:
    float value = 0;
    void StartTimer();
    float GetValue() const;
    void Reset() { StartTimer(); }
};

// A meter that grows with the game's server-corrected clock at speed units a second, up to a cap;
// once it reaches the cap it stays there until it is set again.
class RealTimeValue {
public:
    float value = 0;
    float speed = 0;
    float maxValue = 0;
    int64_t timeStamp = 0;  // ticks at which value was last fixed
    bool isMax = false;

    RealTimeValue() = default;
    RealTimeValue(float value, float speed, float maxValue);

    float GetValue();
    int GetFloorInt();
    float GetOddPart();
    void SetValue(float v);
    // A new cap; the meter grows on from where it was fixed.
    void SetMax(float max) {
        maxValue = max;
        isMax = false;
    }
    void SetSpeed(float s);
    // One unit every so many seconds.
    void SetInterval(float second) { SetSpeed(1 / second); }
    void Reduce(int n) { SetValue(GetValue() - static_cast<float>(n)); }
};
