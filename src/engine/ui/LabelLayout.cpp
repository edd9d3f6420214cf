/*
 * Breaks a run of characters into lines and places each glyph, with x from the line's left and
 * baselines measured down from the top of the box. Build measures the characters once in em, lets
 * Wrap choose the line ranges, records the size the whole text wants, trims what does not fit if
 * asked to, and then places the rest. BestFit calls Build at several sizes and reads only the
 * overflow flag. Wrap, Width and the placing loop add up advances and kerning by the same rule and
 * must stay in step.
 */
#include "engine/ui/LabelLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

constexpr char32_t kEllipsis = 0x2026;
// Without it, a box made exactly as wide as the measured text could wrap or overflow through float
// rounding alone.
constexpr float kSlack = 0.01f;  // rounding room, in pixels

// The no-break space is not listed, so it gives no chance to break a line.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
bool IsCombining(char32_t c) { return (c >= 0x300 && c <= 0x36F) || c == 0x3099 || c == 0x309A; }

// Scripts written without spaces, where a line may break between any two characters. Hangul is not
// among them: Korean puts spaces between words and reads best broken there.
bool BreaksAnywhere(char32_t c) {
    // The second range starts at 0x3001 because 0x3000, the ideographic space, is handled by
    // IsSpace.
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3001 && c <= 0x303F) || (c >= 0x3040 && c <= 0x30FF) ||
           (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF01 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing marks and small kana never start a line; opening marks never end one.
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view set =
        U"、。，．・：；？！ー」』）】〕〉》〙〗ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        U"！），．：；？］｝～…‥,.!?:;)]}%’”";
    return set.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c) {
    static constexpr std::u32string_view set = U"「『（【〔〈《〘〖（［｛([{‘“";
    return set.find(c) != std::u32string_view::npos;
}

// Values are per em, so a width at any font size is the sum times that size. Advances of 0.5 and
// 0.5 with a kern of -0.05 give 38 pixels at size 40.
struct Measured {
    std::vector<int> face;
    std::vector<float> advance;  // em
    std::vector<float> kern;     // em, against the previous character of the same paragraph and face
};

Measured MeasureAll(std::span<const RichChar> chars, TextMeasure& measure) {
    Measured m;
    const std::size_t n = chars.size();
    m.face.resize(n);
    m.advance.resize(n);
    m.kern.assign(n, 0.f);
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = chars[i].c;
        m.face[i] = measure.FaceFor(c);
        // A newline only ends a paragraph and is never placed, so it has no width. Kerning pairs
        // exist within one face, so a change of face leaves the value at 0.
        m.advance[i] = c == '\n' ? 0.f : measure.Advance(m.face[i], c);
        if (i > 0 && chars[i - 1].c != '\n' && m.face[i - 1] == m.face[i])
            m.kern[i] = measure.Kerning(m.face[i], chars[i - 1].c, c);
    }
    return m;
}

struct Range {
    int begin, end;
};

// Width in pixels of characters [begin, end) set on one line, trailing spaces left out.
float Width(std::span<const RichChar> chars, const Measured& m, int begin, int end, float size) {
    while (end > begin && IsSpace(chars[static_cast<std::size_t>(end - 1)].c)) --end;
    float w = 0;
    for (int i = begin; i < end; ++i) {
        const auto k = static_cast<std::size_t>(i);
        w += m.advance[k] + (i > begin ? m.kern[k] : 0.f);
    }
    return w * size;
}

std::vector<Range> Wrap(std::span<const RichChar> chars, const Measured& m, const LayoutSettings& s) {
    std::vector<Range> lines;
    const int n = static_cast<int>(chars.size());
    const bool limit = s.wrap && s.box.x > 0;
    int p = 0;
    // Running up to and including n gives a trailing newline its own empty line: "a" plus a
    // newline yields the ranges [0,1) and [2,2).
    while (p <= n) {
        int pe = p;
        while (pe < n && chars[static_cast<std::size_t>(pe)].c != '\n') ++pe;
        int lineStart = p, lastBreak = -1;
        float x = 0;
        for (int i = p; i < pe; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const char32_t c = chars[k].c;
            if (i > lineStart && LabelLayout::BreakBefore(chars[k - 1].c, c)) lastBreak = i;
            float adv = (m.advance[k] + (i > lineStart ? m.kern[k] : 0.f)) * s.size;
            // Spaces never trigger a wrap and may hang over the edge. Requiring i > lineStart
            // leaves at least one character on each line, so a box narrower than a letter still
            // ends the loop. With 30 pixels per character and a box of 100, "ab cde" reaches "c"
            // at 90, breaks at index 3 and carries on with "c" at 0.
            while (limit && !IsSpace(c) && i > lineStart && x + adv > s.box.x + kSlack) {
                int brk = lastBreak > lineStart ? lastBreak : i;
                // A word longer than the line is cut, but never between a letter and its mark.
                while (brk > lineStart + 1 && IsCombining(chars[static_cast<std::size_t>(brk)].c)) --brk;
                lines.push_back({lineStart, brk});
                lineStart = brk;
                lastBreak = -1;
                x = 0;
                // The characters moved to the new line are summed again because the first of them
                // loses its kerning. The carried part plus the current character may still be too
                // wide, in which case the loop cuts once more.
                for (int j = lineStart; j < i; ++j)
                    x += (m.advance[static_cast<std::size_t>(j)] +
                          (j > lineStart ? m.kern[static_cast<std::size_t>(j)] : 0.f)) *
                         s.size;
                adv = (m.advance[k] + (i > lineStart ? m.kern[k] : 0.f)) * s.size;
            }
            x += adv;
        }
        lines.push_back({lineStart, pe});
        p = pe + 1;
    }
    return lines;
}

}  // namespace

bool LabelLayout::BreakBefore(char32_t previous, char32_t c) {
    // The order of the tests matters. Spaces stay with the line before them, and after a space a
    // break is allowed whatever follows, even a closing mark. Two neighbours from scripts with
    // spaces never break, so the sets of forbidden marks only count when at least one side can
    // break anywhere.
    if (IsCombining(c) || IsSpace(c)) return false;
    if (IsSpace(previous)) return true;
    if (!BreaksAnywhere(previous) && !BreaksAnywhere(c)) return false;
    return !NoLineStart(c) && !NoLineEnd(previous);
}

TextLayout LabelLayout::Build(std::span<const RichChar> chars, TextMeasure& measure, const LayoutSettings& s) {
    TextLayout out;
    out.size = s.size;
    const Measured m = MeasureAll(chars, measure);
    // Lines make room for the tallest face they use: CJK faces stand taller than the Latin one.
    out.metrics = measure.Metrics(measure.FaceFor(' '));
    // The starting value matches no face index, so the first character is always looked up; after
    // that, runs in the same face are skipped. Empty text keeps the metrics of the space's face,
    // which gives a caret its height.
    for (std::size_t i = 0, last = std::size_t(-1); i < chars.size(); ++i) {
        const auto face = static_cast<std::size_t>(m.face[i]);
        if (face == last) continue;
        last = face;
        const FaceMetrics f = measure.Metrics(m.face[i]);
        out.metrics.ascent = std::max(out.metrics.ascent, f.ascent);
        out.metrics.descent = std::max(out.metrics.descent, f.descent);
        out.metrics.lineHeight = std::max(out.metrics.lineHeight, f.lineHeight);
    }
    std::vector<Range> ranges = chars.empty() ? std::vector<Range>{} : Wrap(chars, m, s);

    const float lineAdvance = out.metrics.lineHeight * s.size * s.lineSpacing;
    const float lineBox = (out.metrics.ascent + out.metrics.descent) * s.size;
    // Line spacing counts only between lines. With a line advance of 72 and a line box of 48,
    // three lines take 2 * 72 + 48 = 192.
    auto heightOf = [&](std::size_t count) { return count == 0 ? 0.f : float(count - 1) * lineAdvance + lineBox; };

    std::vector<float> widths;
    for (const Range& r : ranges) widths.push_back(Width(chars, m, r.begin, r.end, s.size));
    const float maxWidth = widths.empty() ? 0.f : *std::max_element(widths.begin(), widths.end());
    // Taken before trimming, so callers learn the room the whole text wants even when part of it
    // is cut. A box side of 0 sets no limit in that direction.
    out.extent = {maxWidth, heightOf(ranges.size())};
    const bool tooWide = s.box.x > 0 && maxWidth > s.box.x + kSlack;
    const bool tooTall = s.box.y > 0 && out.extent.y > s.box.y + kSlack;
    out.overflowed = tooWide || tooTall;

    // Which characters of each line stay, and whether it ends in an ellipsis.
    struct Kept {
        Range range;
        bool ellipsis;
    };
    std::vector<Kept> kept;
    for (const Range& r : ranges) kept.push_back({r, false});
    if (out.overflowed && s.overflow != TextOverflow::Overflow) {
        out.cut = true;
        if (tooTall) {
            // At least one line stays, however low the box. With the 72 and 48 from above and a
            // box of 130, floor(82 / 72) + 1 keeps two lines, which take 120.
            std::size_t fit = 1;
            if (lineAdvance > 0)
                fit = std::size_t(std::max(0.f, std::floor((s.box.y - lineBox + kSlack) / lineAdvance))) + 1;
            fit = std::max<std::size_t>(1, std::min(fit, kept.size()));
            if (fit < kept.size()) {
                kept.resize(fit);
                kept.back().ellipsis = s.overflow == TextOverflow::Ellipsis;
            }
        }
        const int ellipsisFace = measure.FaceFor(kEllipsis);
        const float ellipsisWidth = measure.Advance(ellipsisFace, kEllipsis) * s.size;
        for (Kept& k : kept) {
            const float room = s.box.x > 0 ? s.box.x : 1e30f;
            // A line is trimmed if it is too wide, or if it is the last one kept and must show
            // that more follows. In ellipsis mode the sign's width comes off the room first: 200
            // with a sign of 30 leaves 170 for text.
            const bool wide = Width(chars, m, k.range.begin, k.range.end, s.size) > room + kSlack;
            if (!wide && !k.ellipsis) continue;
            if (s.overflow == TextOverflow::Ellipsis) k.ellipsis = true;
            const float need = room - (k.ellipsis ? ellipsisWidth : 0.f) + kSlack;
            while (k.range.end > k.range.begin && Width(chars, m, k.range.begin, k.range.end, s.size) > need)
                --k.range.end;
            // Here end points at the first dropped character. If that is a combining mark, its
            // letter goes too, so no letter is shown without its accent.
            while (k.range.end > k.range.begin && IsCombining(chars[static_cast<std::size_t>(k.range.end)].c))
                --k.range.end;
            if (k.ellipsis)
                while (k.range.end > k.range.begin && IsSpace(chars[static_cast<std::size_t>(k.range.end - 1)].c))
                    --k.range.end;
        }
    }

    const float height = heightOf(kept.size());
    float top = 0;
    if (s.box.y > 0) {
        // The height is that of the lines kept. Text taller than the box gives a negative top and
        // sticks out equally at both ends: height 140 in a box of 100 starts at -20.
        if (s.vertical == VerticalAlign::Middle) top = (s.box.y - height) / 2;
        if (s.vertical == VerticalAlign::Bottom) top = s.box.y - height;
    }
    const float boxWidth = s.box.x > 0 ? s.box.x : maxWidth;
    for (std::size_t li = 0; li < kept.size(); ++li) {
        const Kept& k = kept[li];
        LayoutLine line;
        line.begin = static_cast<int>(out.glyphs.size());
        line.baseline = top + out.metrics.ascent * s.size + float(li) * lineAdvance;
        // Only lines at the end are dropped, so the index still matches ranges. The untrimmed end
        // is stored so that the caret can find this line for characters that were cut from it.
        line.sourceEnd = ranges[li].end;
        float x = 0;
        Color last;
        bool lastTinted = false;
        for (int i = k.range.begin; i < k.range.end; ++i) {
            const auto idx = static_cast<std::size_t>(i);
            if (i > k.range.begin) x += m.kern[idx] * s.size;
            PlacedGlyph g;
            // A tab is drawn as a space but keeps the advance measured for the tab itself.
            g.c = chars[idx].c == '\t' ? U' ' : chars[idx].c;
            g.face = m.face[idx];
            g.source = i;
            g.x = x;
            g.advance = m.advance[idx] * s.size;
            g.tinted = chars[idx].tinted;
            g.color = chars[idx].color;
            last = g.color;
            lastTinted = g.tinted;
            out.glyphs.push_back(g);
            x += g.advance;
        }
        // Trailing spaces have glyphs, so a caret can move past them, but they are left out of the
        // width and do not shift centred or right-aligned text.
        line.width = Width(chars, m, k.range.begin, k.range.end, s.size);
        if (k.ellipsis) {
            PlacedGlyph g;
            g.c = kEllipsis;
            g.face = measure.FaceFor(kEllipsis);
            g.x = line.width;
            g.advance = measure.Advance(g.face, kEllipsis) * s.size;
            // The sign takes the tint of the last character kept; if none was kept it stays
            // untinted and gets the label's colour.
            g.tinted = lastTinted;
            g.color = last;
            out.glyphs.push_back(g);
            line.width += g.advance;
        }
        line.end = static_cast<int>(out.glyphs.size());
        // Negative when the line is wider than the box: a width of 240 in 200 gives a left of -20
        // when centred and -40 when right-aligned.
        const float spare = boxWidth - line.width;
        if (s.horizontal == HorizontalAlign::Center) line.left = spare / 2;
        if (s.horizontal == HorizontalAlign::Right) line.left = spare;
        out.lines.push_back(line);
    }
    return out;
}

float LabelLayout::BestFit(std::span<const RichChar> chars, TextMeasure& measure, const LayoutSettings& settings,
                           float minSize) {
    // Measures scale with the size, so whether the text fits changes only once along the sizes
    // and a halving search finds the boundary.
    LayoutSettings s = settings;
    // The overflow flag is the same in each mode, so the trimming is skipped while searching.
    s.overflow = TextOverflow::Overflow;
    auto fits = [&](float size) {
        s.size = size;
        return !Build(chars, measure, s).overflowed;
    };
    if (fits(settings.size)) return settings.size;
    int lo = static_cast<int>(std::ceil(minSize)), hi = static_cast<int>(std::floor(settings.size));
    // When even the smallest size is too big it is returned anyway, and the caller's overflow mode
    // deals with the rest.
    if (hi <= lo || !fits(float(lo))) return minSize;
    // fits(lo) holds, fits(hi) does not.
    while (hi - lo > 1) {
        // From 30 to 40 with 36 as the largest fit, the search tries 35 (fits), 37 (does not) and
        // 36 (fits), then returns 36. Sizes found this way are whole numbers.
        const int mid = (lo + hi) / 2;
        (fits(float(mid)) ? lo : hi) = mid;
    }
    return float(lo);
}

}  // namespace engine
