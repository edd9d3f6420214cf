/*
 * Plane and space helpers without state, apart from the table in which Rotate keeps its results by
 * vector and angle. That table lasts for the whole run and nothing here removes entries, so it
 * grows with each new pair. Angles go in and come out in degrees and are turned into radians only
 * around the trigonometric calls.
 */
#include "foundation/LbVector.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

using engine::Vec2;
using engine::Vec3;

namespace {
struct RotateInfoHash {
    std::size_t operator()(const RotateInfo& k) const {
        uint32_t a, b, c;
        std::memcpy(&a, &k.v.x, 4);
        std::memcpy(&b, &k.v.y, 4);
        std::memcpy(&c, &k.degrees, 4);
        return (static_cast<std::size_t>(a) * 73856093u) ^ (static_cast<std::size_t>(b) * 19349663u) ^
               (static_cast<std::size_t>(c) * 83492791u);
    }
};
std::unordered_map<RotateInfo, Vec2, RotateInfoHash>& RotateCache() {
    static std::unordered_map<RotateInfo, Vec2, RotateInfoHash> cache;
    return cache;
}

Vec2 NormalizedOrZero(Vec2 v) {
    const float length = v.Length();
    return length > 0.00001f ? v / length : Vec2{};
}
}  // namespace

Vec2 LbVector::Rotate(Vec2 v, float degrees) {
    // Trivial turns and vectors shorter than about 0.00001 return unchanged, before they can take
    // up a cache entry.
    if (degrees == 0) return v;
    if (v.LengthSquared() < 1e-10f) return v;
    const RotateInfo key{v, degrees};
    auto& cache = RotateCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const float r = degrees * 0.017453292f;
    const float c = std::cos(r), s = std::sin(r);
    // Positive degrees turn from +x toward +y: (1, 0) by 90 gives about (0, 1).
    const Vec2 rotated{v.x * c - v.y * s, v.x * s + v.y * c};
    cache.emplace(key, rotated);
    return rotated;
}

std::size_t LbVector::RotateCacheSize() { return RotateCache().size(); }

float LbVector::GetAngleWithHorizontal(Vec2 startPoin, Vec2 endPoint) {
    return std::atan2(endPoint.y - startPoin.y, endPoint.x - startPoin.x) * 57.29578f;
}

Vec3 LbVector::MoveTo(Vec3 v, Vec3 target, float speed, float time) {
    const Vec3 d = target - v;
    const float length = d.Length();
    if (length <= 0) return target;
    // The share of the way covered: speed 4 for 0.5 over a distance of 10 gives 0.2, a step of 2.
    // A negative speed clamps to 0 and stays put.
    const float k = std::clamp(speed * time / length, 0.f, 1.f);
    return v + d * k;
}

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
Vec2 LbVector::RoundToInt(Vec2 v) { return {std::nearbyint(v.x), std::nearbyint(v.y)}; }

bool LbVector::IsPointInSector(Vec2 center, Vec2 directionPos, Vec2 checkTarget, float angle, float r) {
    const Vec2 a = NormalizedOrZero(directionPos - center);
    const Vec2 b = NormalizedOrZero(checkTarget - center);
    if ((checkTarget - center).Length() > r) return false;
    const float denominator = std::sqrt(a.LengthSquared() * b.LengthSquared());
    float between = 0;
    // Rounding can push the cosine just past 1, where acos would give NaN, hence the clamp. With a
    // zero direction the angle stays 0, so a target on the centre counts as inside.
    if (denominator >= 1e-15f) between = std::acos(std::clamp(Vec2::Dot(a, b) / denominator, -1.f, 1.f)) * 57.29578f;
    // The angle is the sector's full width: 90 admits 45 degrees to either side of the direction.
    return between <= angle / 2;
}
