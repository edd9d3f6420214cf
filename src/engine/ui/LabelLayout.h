#pragma once
// Puts a label's characters into lines: wrapping, line spacing, alignment, ellipsis, and the
// search for the largest size that fits. It is pure arithmetic on measures, so it runs the same
// with or without a screen and can be checked with made-up measures.
#include <span>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class HorizontalAlign : uint8_t { Left, Center, Right };
BOOST_DESCRIBE_ENUM(HorizontalAlign, Left, Center, Right)
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };
BOOST_DESCRIBE_ENUM(VerticalAlign, Top, Middle, Bottom)
// What happens to text that does not fit its rectangle: drawn beyond it, cut with "…", or cut.
enum class TextOverflow : uint8_t { Overflow, Ellipsis, Truncate };
BOOST_DESCRIBE_ENUM(TextOverflow, Overflow, Ellipsis, Truncate)

// What layout asks of the fonts, in units of the font size. Labels answer through the font library.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int FaceFor(char32_t c) = 0;
    virtual float Advance(int face, char32_t c) = 0;
    virtual float Kerning(int face, char32_t a, char32_t b) = 0;
    virtual FaceMetrics Metrics(int face) = 0;
};

struct LayoutSettings {
    float size = 40;
    float lineSpacing = 1;  // times the face's line height
    bool wrap = true;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    TextOverflow overflow = TextOverflow::Overflow;
    Vec2 box;  // the rectangle's size; 0 along an axis means no limit there
};

struct PlacedGlyph {
    char32_t c = 0;
    int face = 0;
    int source = -1;  // index into the characters laid out; -1 for an added ellipsis
    float x = 0;      // pen position from the box's left edge
    float advance = 0;
    bool tinted = false;
    Color color;
};

struct LayoutLine {
    int begin = 0, end = 0;  // glyphs of the line (trailing spaces included)
    int sourceEnd = 0;       // the source index just past the line
    float left = 0;          // where the line starts, from the box's left edge
    float width = 0;         // without trailing spaces
    float baseline = 0;      // from the box's top edge, downward
};

struct TextLayout {
    float size = 0;
    std::vector<PlacedGlyph> glyphs;
    std::vector<LayoutLine> lines;
    Vec2 extent;              // width and height the whole text needs at this size, before any cut
    bool overflowed = false;  // the text needs more room than the box gives
    bool cut = false;         // characters were left out (ellipsis or truncate)
    FaceMetrics metrics;      // the tallest of the faces used, in units of the size
};

class LabelLayout {
public:
    static TextLayout Build(std::span<const RichChar> chars, TextMeasure& measure, const LayoutSettings& settings);
    // The largest whole size from minSize to settings.size at which the text fits the box; minSize
    // when none does.
    static float BestFit(std::span<const RichChar> chars, TextMeasure& measure, const LayoutSettings& settings,
                         float minSize);
    // Where a line may start before character i (i > 0), by the characters around it.
    static bool BreakBefore(char32_t previous, char32_t c);
};

}  // namespace engine
