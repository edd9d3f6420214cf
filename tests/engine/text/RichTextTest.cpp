#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {

std::string Plain(const std::vector<RichChar>& chars) {
    std::u32string s;
    for (const RichChar& c : chars) s.push_back(c.c);
    return Utf8::Encode(s);
}

}  // namespace

TEST(Utf8, DecodesGoodTextAndReplacesEachBadPart) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"Ti\xe1\xba\xbfng", U"Tiếng"},                     // three-byte Vietnamese letter
        {"\xf0\x9f\x98\x80!", U"\U0001F600!"},              // four bytes
        {"a\x80z", U"a\uFFFDz"},                            // stray continuation byte
        {"\xc0\xaf", U"\uFFFD\uFFFD"},                      // overlong slash: both bytes bad
        {"\xe0\x80\xaf", U"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate half
        {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"ab\xe1\xba", U"ab\uFFFD"},                        // cut off at the end
        {"\xe1\xba"
         "A",
         U"\uFFFDA"},                   // cut off before an ASCII letter
        {"\xff\xfe", U"\uFFFD\uFFFD"},  // never valid
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), c.expected) << c.bytes;
    // Round trip of everything valid, and a lone surrogate is never written out.
    const std::u32string wide = U"a\u00e9\u4e16\U0001F600";
    EXPECT_EQ(Utf8::Decode(Utf8::Encode(wide)), wide);
    EXPECT_EQ(Utf8::Encode(std::u32string(1, char32_t(0xD800))), "\xef\xbf\xbd");
}

TEST(RichText, ColourTagsTintTheirCharactersAndNest) {
    const auto chars = RichText::Parse("a<color=#ffc233>b<COLOR=\"#00f\">c</color>d</color>e<b>f</b>", true);
    EXPECT_EQ(Plain(chars), "abcdef");
    EXPECT_FALSE(chars[0].tinted);
    EXPECT_TRUE(chars[1].tinted);
    EXPECT_EQ(chars[1].color, Color::Rgb(0xffc233));
    EXPECT_EQ(chars[2].color, Color(0, 0, 1));
    EXPECT_EQ(chars[3].color, Color::Rgb(0xffc233));
    EXPECT_FALSE(chars[4].tinted);
    EXPECT_EQ(RichText::Parse("<color=#11223380>x", true)[0].color, Color::Rgb(0x112233, 128 / 255.f));
}

TEST(RichText, AnythingButAKnownTagShowsAsTyped) {
    const char* literal[] = {
        "<i>x</i>",         // unknown tags
        "<color=red>x",     // colours are hex only
        "<color=#12345>x",  // wrong number of digits
        "</color>x",        // a close with nothing open
        "a < b > c",        // plain comparison
        "<color=#fff",      // never closed
    };
    for (const char* text : literal) EXPECT_EQ(Plain(RichText::Parse(text, true)), text);
    // With tags off even good tags stay text: outside input cannot colour or hide itself.
    const std::string typed = "<color=#ff0000>boss</color><b>";
    const auto chars = RichText::Parse(typed, false);
    EXPECT_EQ(Plain(chars), typed);
    for (const RichChar& c : chars) EXPECT_FALSE(c.tinted);
}
