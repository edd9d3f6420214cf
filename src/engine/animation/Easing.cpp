/*
 * Turns a fraction of time into a fraction of the way along a named curve. EaseValue clamps its
 * input and picks the formula; the In and InOut forms of elastic and bounce are mirrored from the
 * two Out helpers, so a change to a helper shows in all three forms. EaseFromName goes from text
 * to the enum, and nothing here keeps state.
 */
#include "engine/animation/Easing.h"

#include <boost/describe/enum_from_string.hpp>

#include <cmath>
#include <string>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// The usual overshoot of back curves: about 10 % past the end.
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The ends are returned exactly, since the formula would give about 1.0005 at t = 1.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            return 1 - OutElastic(1 - t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            // Each half runs the curve at double speed and half height: t = 0.25 gives (1 -
            // OutElastic(0.5)) / 2.
            return t < 0.5f ? (1 - OutElastic(1 - 2 * t)) / 2 : (1 + OutElastic(2 * t - 1)) / 2;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Step:
            return t >= 1 ? 1.f : 0.f;
    }
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    Ease e{};
    // Copied because a string_view need not end in a null character, which the lookup by C string
    // relies on.
    const std::string text(name);
    if (boost::describe::enum_from_string(text.c_str(), e)) return e;
    return std::nullopt;
}

}  // namespace engine
