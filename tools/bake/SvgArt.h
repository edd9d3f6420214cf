#pragma once
// Turns one SVG file into pictures at the art's own scale (1 SVG pixel = 1 canvas pixel on the
// 1080 x 1920 canvas, times the sidecar's scale).
//
// A file is one sprite, unless its root holds groups with an id: then each such group is a piece
// of its own (a rig's head, arm, leg), cropped to what it draws, and the file's other top-level
// elements are ignored. Settings come from an optional sidecar NAME.sprite.json:
//
//   { "pivot": [0.5, 0.1], "border": [l, r, t, b], "scale": 1,
//     "pieces": { "arm": { "pivot": [0.5, 0.9] }, "head": { "pivotAt": [540, 300] } } }
//
// pivot is 0..1 from the bottom left; pivotAt is a point in the SVG's own coordinates (handy for
// a joint); border is the nine-slice border in baked pixels. "whole": true keeps a file with
// top-level groups one sprite (an editor's layers are such groups too).
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Image.h"

namespace bake {

struct PieceSettings {
    std::optional<std::array<double, 2>> pivot;
    std::optional<std::array<double, 2>> pivotAt;
    std::optional<std::array<double, 4>> border;
};

struct SpriteSettings {
    double scale = 1;
    bool wholeFile = false;  // one sprite even when the root holds groups with an id
    PieceSettings whole;
    std::vector<std::pair<std::string, PieceSettings>> pieces;  // by piece id
};

// Reads a sidecar's text; nothing with the reason on a mistake.
std::optional<SpriteSettings> ParseSpriteSettings(const std::string& text, std::string& error);

struct RenderedPiece {
    std::string id;  // empty for a whole-file sprite
    Image image;
    std::array<double, 2> pivot{0.5, 0.5};
    std::array<double, 4> border{0, 0, 0, 0};
};

// The ids of the groups directly under the root element, in document order.
std::optional<std::vector<std::string>> TopLevelGroupIds(const std::string& svgText, std::string& error);

// Renders every sprite of one file; nothing with the reason when the SVG cannot be read or
// drawn, or the settings name a piece that is not there.
std::optional<std::vector<RenderedPiece>> RenderSvg(const std::string& svgText, const SpriteSettings& settings,
                                                    std::string& error);

}  // namespace bake
