#include "engine/ui/SoftMask.h"

namespace engine {

float SoftMask::FadeAt(Vec2 p, const Rect& r) const {
    auto band = [](float inside, float width) {
        // No band means no fade on that axis: the mask's clip rectangle already trims what sticks
        // out, and judging the corners alone would blank a whole quad that merely overhangs.
        return width > 0 ? Clamp01(inside / width) : 1.f;
    };
    const float fx = band(std::min(p.x - r.x, r.x + r.w - p.x), softness.x);
    const float fy = band(std::min(p.y - r.y, r.y + r.h - p.y), softness.y);
    return fx * fy;
}

}  // namespace engine
