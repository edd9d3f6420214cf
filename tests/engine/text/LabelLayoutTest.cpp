/*
 * Checks line breaking, alignment, overflow and best fit of the label layout against numbers that
 * can be worked out by hand. Text is parsed into characters, laid out with a fixed measure in
 * place of real fonts, and compared either as strings per line or as glyph and line positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/LabelLayout.h"

using namespace engine;

namespace {

// Round numbers: at size 10 a Latin letter or space is 5 px, a CJK or hangul character 10 px, a
// combining mark nothing. Lines are 12 px apart and 10 px tall.
class FixedMeasure final : public TextMeasure {
public:
    // Face 1 stands for the wide scripts, which the test texts use from U+2E80 up; everything
    // below, accented Latin and the ellipsis included, is face 0.
    int FaceFor(char32_t c) override { return c >= 0x2E80 ? 1 : 0; }
    // Advances, kerning and metrics are fractions of the font size: 0.5 at size 10 is 5 px.
    float Advance(int face, char32_t c) override {
        if (c >= 0x300 && c <= 0x36F) return 0;
        return face == 1 ? 1.f : 0.5f;
    }
    float Kerning(int, char32_t a, char32_t b) override { return a == 'A' && b == 'V' ? -0.1f : 0.f; }
    FaceMetrics Metrics(int) override { return {0.8f, 0.2f, 1.2f}; }
};

// Turns each line's glyph range back into UTF-8. Spaces at the end of a line are dropped, so the
// expected strings need not say on which line the space at a break is kept.
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const LayoutLine& line : layout.lines) {
        std::u32string s;
        for (int g = line.begin; g < line.end; ++g) s.push_back(layout.glyphs[static_cast<std::size_t>(g)].c);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        out.push_back(Utf8::Encode(s));
    }
    return out;
}

TextLayout Lay(const std::string& text, LayoutSettings s) {
    FixedMeasure measure;
    const auto chars = RichText::Parse(text, false);
    return LabelLayout::Build(chars, measure, s);
}

// A height of 0 sets no limit, so such a box can overflow only in width.
LayoutSettings Box(float width, float height = 0) {
    LayoutSettings s;
    s.size = 10;
    s.box = {width, height};
    return s;
}

}  // namespace

TEST(LabelLayout, WrapsEachScriptWhereItMayBreak) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // Widths are chosen to force the break. In 30 px three Japanese characters fit, but the full
    // stop may not start a line, so the character before it moves down too: "気で", "す。". An opening
    // bracket likewise may not end a line. "Tiếng" with combining marks is still 25 px, as marks
    // have no width.
    const Case cases[] = {
        {"english at spaces", "the quick brown fox", 50, {"the quick", "brown fox"}},
        {"a word longer than the line", "abcdefghijkl", 50, {"abcdefghij", "kl"}},
        {"line breaks and empty lines", "ab\n\ncd", 50, {"ab", "", "cd"}},
        {"vietnamese, precomposed", "Tiếng Việt rất hay", 50, {"Tiếng Việt", "rất hay"}},
        {"vietnamese, combining marks",
         "Tie\u0302\u0301ng Vie\u0323\u0302t",
         25,
         {"Tie\u0302\u0301ng", "Vie\u0323\u0302t"}},
        {"a mark stays with its letter", "e\u0301e\u0301e\u0301", 10, {"e\u0301e\u0301", "e\u0301"}},
        {"chinese between characters", "我们今天去公园玩", 30, {"我们今", "天去公", "园玩"}},
        {"japanese: a full stop never starts a line", "今日は良い天気です。", 30, {"今日は", "良い天", "気で", "す。"}},
        {"japanese: brackets stay with their words", "ああ「いい」", 30, {"ああ", "「い", "い」"}},
        {"korean at spaces only", "안녕하세요 여러분 반갑습니다", 60, {"안녕하세요", "여러분", "반갑습니다"}},
        {"latin then chinese", "Hello世界", 30, {"Hello", "世界"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(Lay(c.text, Box(c.width))), c.lines) << c.what;
    // Without wrapping only line breaks start lines.
    LayoutSettings one = Box(20);
    one.wrap = false;
    EXPECT_EQ(Lines(Lay("the quick\nbrown", one)), (std::vector<std::string>{"the quick", "brown"}));
}

TEST(LabelLayout, MeasuresKernsAndAligns) {
    LayoutSettings s = Box(50, 50);
    const TextLayout left = Lay("AV a", s);
    ASSERT_EQ(left.lines.size(), 1u);
    // A advances 5 px, less 0.1 * 10 for the pair AV.
    EXPECT_FLOAT_EQ(left.glyphs[1].x, 4);  // kerned one px closer
    EXPECT_FLOAT_EQ(left.lines[0].width, 19);
    EXPECT_FLOAT_EQ(left.lines[0].baseline, 8);  // top aligned: the ascent
    EXPECT_FALSE(left.overflowed);

    s.horizontal = HorizontalAlign::Center;
    s.vertical = VerticalAlign::Middle;
    const TextLayout middle = Lay("abcde  ", s);  // trailing spaces take no room
    // Only "abcde" counts: (50 - 25) / 2.
    EXPECT_FLOAT_EQ(middle.lines[0].left, 12.5f);
    // One line is 10 px tall, so it starts at (50 - 10) / 2 = 20, and the ascent of 8 is added.
    EXPECT_FLOAT_EQ(middle.lines[0].baseline, 28);
    s.horizontal = HorizontalAlign::Right;
    s.vertical = VerticalAlign::Bottom;
    s.lineSpacing = 1.5f;
    const TextLayout bottom = Lay("ab\ncd", s);
    EXPECT_FLOAT_EQ(bottom.lines[0].left, 40);
    // Line distance is 12 * 1.5 = 18, so the block is 28 tall and starts at 22; the baselines are
    // at 30 and 48.
    EXPECT_FLOAT_EQ(bottom.lines[1].baseline, 48);
    EXPECT_FLOAT_EQ(bottom.extent.y, 28);  // 18 between the lines, 10 for the last
}

TEST(LabelLayout, CutsWithEllipsisOrTruncatesAndSaysItOverflowed) {
    LayoutSettings s = Box(40, 25);  // two lines of eight letters
    // Two lines need 12 + 10 = 22 px, three need 34. By default the third line is kept and only
    // reported as overflow.
    EXPECT_EQ(Lines(Lay("one two three four", s)), (std::vector<std::string>{"one two", "three", "four"}));
    EXPECT_TRUE(Lay("one two three four", s).overflowed);
    EXPECT_FALSE(Lay("one two three four", s).cut);

    s.overflow = TextOverflow::Ellipsis;
    const TextLayout cut = Lay("one two three four", s);
    EXPECT_EQ(Lines(cut), (std::vector<std::string>{"one two", "three\u2026"}));
    EXPECT_TRUE(cut.overflowed);
    EXPECT_TRUE(cut.cut);
    // The dots come from no character of the text, which source -1 marks.
    EXPECT_EQ(cut.glyphs.back().source, -1);

    LayoutSettings line = Box(30);
    line.wrap = false;
    line.overflow = TextOverflow::Ellipsis;
    // Six places of 5 px, one of them taken by the dots.
    EXPECT_EQ(Lines(Lay("abcdefghij", line)), (std::vector<std::string>{"abcde\u2026"}));
    LayoutSettings narrow = line;
    narrow.box.x = 25;
    // "abc" with a space and the dots would fill the 25 px exactly, yet the space is dropped.
    EXPECT_EQ(Lines(Lay("abc de fgh", narrow)), (std::vector<std::string>{"abc\u2026"}));  // no space before the dots
    line.overflow = TextOverflow::Truncate;
    EXPECT_EQ(Lines(Lay("abcdefghij", line)), (std::vector<std::string>{"abcdef"}));
    // Text that fits is never touched.
    EXPECT_EQ(Lines(Lay("abcdef", line)), (std::vector<std::string>{"abcdef"}));
    EXPECT_FALSE(Lay("abcdef", line).overflowed);
}

TEST(LabelLayout, BestFitIsTheLargestSizeThatFits) {
    FixedMeasure measure;
    const char* texts[] = {"the quick brown fox jumps over the lazy dog", "supercalifragilistic",
                           "今日は良い天気です。散歩に行きましょう", "a\nb\nc\nd"};
    const Vec2 boxes[] = {{300, 90}, {200, 40}, {120, 200}, {500, 100}};
    for (const char* text : texts)
        for (Vec2 box : boxes) {
            const auto chars = RichText::Parse(text, false);
            LayoutSettings s;
            s.size = 80;
            s.box = box;
            // The answer when no size fits: the smallest one allowed.
            int expected = 20;
            // Tries every whole size from the top down, so the first that fits is the largest.
            // This slow search is the reference for BestFit.
            for (int size = 80; size >= 20; --size) {
                s.size = float(size);
                if (!LabelLayout::Build(chars, measure, s).overflowed) {
                    expected = size;
                    break;
                }
            }
            // The search left its last size here; BestFit takes this field as its upper limit, so
            // it has to be 80 again.
            s.size = 80;
            EXPECT_EQ(LabelLayout::BestFit(chars, measure, s, 20), float(expected))
                << text << " in " << box.x << "x" << box.y;
        }
}
