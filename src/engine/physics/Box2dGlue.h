#pragma once
// Conversions between our types and Box2D's, for the physics sources only.
#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// Box2D's user data holds the id of the component a body or fixture belongs to.
static_assert(sizeof(uintptr_t) >= 8, "an object id needs 64 bits of user data");
inline uintptr_t PackId(ObjectId id) { return (uintptr_t(id.index) << 32) | id.generation; }
inline ObjectId UnpackId(uintptr_t packed) {
    return {static_cast<uint32_t>(packed >> 32), static_cast<uint32_t>(packed & 0xffffffffu)};
}

// The world box of a fixture: our shapes are unrotated boxes, so their vertices bound them.
inline Rect FixtureBox(const b2Fixture& fixture) {
    const auto& shape = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    Vec2 lo = FromB2(shape.m_vertices[0]), hi = lo;
    for (int i = 1; i < shape.m_count; ++i) {
        lo = {std::min(lo.x, shape.m_vertices[i].x), std::min(lo.y, shape.m_vertices[i].y)};
        hi = {std::max(hi.x, shape.m_vertices[i].x), std::max(hi.y, shape.m_vertices[i].y)};
    }
    const Vec2 at = FromB2(fixture.GetBody()->GetPosition());
    return {at.x + lo.x, at.y + lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
