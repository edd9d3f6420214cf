#pragma once
// Small vector helpers the battle shares: rotation (cached, since spawners turn the same unit
// vector by whole degrees over and over), angles, bounded moves and sector tests.
#include "engine/core/Math.h"

struct RotateInfo {
    engine::Vec2 v;
    float degrees = 0;
    bool operator==(const RotateInfo&) const = default;
};

class LbVector {
public:
    static engine::Vec2 Rotate(engine::Vec2 v, float degrees);
    // Direction from start to end in degrees, -180..180, 0 along +x.
    static float GetAngleWithHorizontal(engine::Vec2 startPoin, engine::Vec2 endPoint);
    // At most speed * time toward the target, never past it.
    static engine::Vec3 MoveTo(engine::Vec3 v, engine::Vec3 target, float speed, float time);
    static engine::Vec2 RoundToInt(engine::Vec2 v);
    static bool IsPointInSector(engine::Vec2 center, engine::Vec2 directionPos, engine::Vec2 checkTarget, float angle,
                                float r);
    static std::size_t RotateCacheSize();
};
