#pragma once
// The step rules of a smooth value change, shared by the scene-wide runner and the per-object one:
// the value follows the elapsed fraction of its duration (game time each frame end, or wall-clock
// ticks every 0.01 s of real time), the step after the fraction passes 1 delivers the end value
// exactly and completes. Whole numbers are cut toward zero and saturate at their type's range, so
// a counter heading for the largest balance never flashes a negative number on the way.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "foundation/SafeMath.h"

namespace smooth {

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline int Lerp(int a, int b, float t) {
    const float v = t * (static_cast<float>(b) - static_cast<float>(a)) + static_cast<float>(a);
    // 2^31 is exact in a float and is the first value that does not fit.
    if (v >= 2147483648.f) return std::numeric_limits<int>::max();
    if (v < -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
inline int64_t Lerp(int64_t a, int64_t b, float t) {
    const float v = t * (static_cast<float>(b) - static_cast<float>(a)) + static_cast<float>(a);
    return SafeMath::FromDouble(static_cast<double>(v));
}

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr float kRealStep = 0.01f;

template <class V>
using Lerper = V (*)(V, V, float);

// The fraction that counts as past the end at once: a change of no length completes on its next step.
inline float Fraction(double elapsed, float duration) {
    if (duration <= 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(elapsed / duration);
}

template <class V>
engine::Routine InGameTime(std::function<void(V)> task, V from, V to, float duration, std::function<void()> complete,
                           Lerper<V> lerp) {
    if (!task) throw std::invalid_argument("a smooth change needs a value task");
    const double start = engine::Engine::Current().GetTime().gameTime;
    float p = Fraction(0, duration);
    task(lerp(from, to, std::clamp(p, 0.f, 1.f)));
    while (true) {
        auto wait = engine::EndOfFrame();
        co_await wait;
        if (p > 1) {
            task(to);
            if (complete) complete();
            co_return;
        }
        p = Fraction(engine::Engine::Current().GetTime().gameTime - start, duration);
        task(lerp(from, to, std::clamp(p, 0.f, 1.f)));
    }
}

template <class V>
engine::Routine InRealTime(std::function<void(V)> task, V from, V to, float duration, std::function<void()> complete,
                           Lerper<V> lerp) {
    if (!task) throw std::invalid_argument("a smooth change needs a value task");
    const int64_t start = engine::Engine::Current().WallTicks();
    auto fraction = [start, duration] {
        if (duration <= 0) return std::numeric_limits<float>::infinity();
        return static_cast<float>(engine::Engine::Current().WallTicks() - start) /
               (duration * static_cast<float>(kTicksPerSecond));
    };
    float p = fraction();
    task(lerp(from, to, std::clamp(p, 0.f, 1.f)));
    while (true) {
        auto wait = engine::WaitRealSeconds(kRealStep);
        co_await wait;
        if (p > 1) {
            task(to);
            if (complete) complete();
            co_return;
        }
        p = fraction();
        task(lerp(from, to, std::clamp(p, 0.f, 1.f)));
    }
}

// A task at once, then every period, for a count of runs (0: until stopped; below 0: once).
template <bool Real>
engine::Routine Repeat(std::function<void()> task, int times, double period) {
    int counter = 0;
    while (true) {
        if (task) task();
        ++counter;
        if (times != 0 && (counter >= times || times < 0)) co_return;
        if constexpr (Real) {
            auto wait = engine::WaitRealSeconds(period);
            co_await wait;
        } else {
            auto wait = engine::WaitSeconds(period);
            co_await wait;
        }
    }
}

}  // namespace smooth
