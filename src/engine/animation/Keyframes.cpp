/*
 * Finds the two keys around a time and blends their values with the earlier key's ease.
 */
#include "engine/animation/Keyframes.h"

#include <algorithm>

namespace engine {

void Keyframes::Sample(float t, float* out) const {
    if (keys.empty()) return;
    // The first key strictly later than t, so of several keys at one time the last wins from that
    // moment; the keys must be sorted.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    if (next == keys.begin() || next == keys.end()) {
        const Keyframe& k = next == keys.begin() ? keys.front() : keys.back();
        for (int i = 0; i < dims; ++i) out[i] = k.value[i];
        return;
    }
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float e = EaseValue(a.ease, span > 0 ? (t - a.time) / span : 1.f);
    for (int i = 0; i < dims; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * e;
}

}  // namespace engine
