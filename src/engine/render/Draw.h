#pragma once
// What every drawing module hands to the renderer: triangles in target pixels (y down), with a
// texture, a blend, a sorting key and an optional clip. The renderer sorts them by sorting layer,
// order, depth and submission, culls what falls outside, and batches runs that share texture,
// blend and clip into one SDL_RenderGeometry call.
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct TextureId {
    uint32_t value = 0;  // 0: no texture (plain colour)
    constexpr bool operator==(const TextureId&) const = default;
    constexpr explicit operator bool() const { return value != 0; }
};

// Textures hold premultiplied alpha. Normal blends premultiplied colour; Additive adds it.
enum class Blend : uint8_t { Normal, Additive };
BOOST_DESCRIBE_ENUM(Blend, Normal, Additive)

// A picture inside an atlas page, as the bake step packed it.
struct SpriteFrame {
    std::string name;
    TextureId texture;
    Rect uv;                 // in 0..1 of the page, y down
    Vec2 size;               // in pixels at the art's own scale
    Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom left
    // Nine-slice borders in pixels: left, right, top, bottom. All 0 for a plain picture.
    float borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    // The same shape in plain white, for hit flashes; empty when the bake made none.
    TextureId silhouette;
    Rect silhouetteUv;
};

struct Vertex {
    Vec2 position;  // target pixels, y down
    Color color;    // straight alpha; the renderer premultiplies
    Vec2 uv;
};

struct DrawKey {
    int layer = 0;    // index of the sorting layer (Renderer::SortingLayer)
    int order = 0;    // order within the layer
    float depth = 0;  // ties broken by depth (greater is farther, drawn first), then by submission
    // A sorting group draws as one item: its members share the group's layer, order and depth, carry
    // the group's id here, and sort among themselves by innerLayer and innerOrder.
    uint32_t group = 0;
    int innerLayer = 0;
    int innerOrder = 0;
};

struct ClipRect {
    bool enabled = false;
    Rect rect;  // target pixels, y down
};

}  // namespace engine
