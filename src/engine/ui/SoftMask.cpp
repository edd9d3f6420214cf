#include "engine/ui/SoftMask.h"

namespace engine {

float SoftMask::FadeAt(Vec2 p, const Rect& r) const {
    auto band = [](float inside, float width) {
        return width > 0 ? Clamp01(inside / width) : (inside >= 0 ? 1.f : 0.f);
    };
    const float fx = band(std::min(p.x - r.x, r.x + r.w - p.x), softness.x);
    const float fy = band(std::min(p.y - r.y, r.y + r.h - p.y), softness.y);
    return fx * fy;
}

}  // namespace engine
