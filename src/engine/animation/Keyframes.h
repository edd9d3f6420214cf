#pragma once
// A keyed value of up to four floats: what animator clips and rig animations are made of. Each
// key's ease shapes the way from it to the next key.
#include <vector>

#include "engine/animation/Easing.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value[4]{};
    Ease ease = Ease::Linear;
};

struct Keyframes {
    int dims = 1;
    std::vector<Keyframe> keys;  // by time

    bool Empty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0.f : keys.back().time; }
    // The value at time t: held before the first key and after the last.
    void Sample(float t, float* out) const;
};

}  // namespace engine
