#pragma once
// Text as a label shows it: UTF-8 decoded into characters, each with the colour its tags gave it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

namespace Utf8 {
constexpr char32_t kReplacement = 0xFFFD;
// Decodes UTF-8. A malformed sequence (stray continuation byte, overlong form, surrogate, value past
// U+10FFFF, cut-off end) becomes one U+FFFD for each maximal bad part, so broken input shows as
// marks and never stops the text.
std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t c);
std::string Encode(std::u32string_view text);
}  // namespace Utf8

struct RichChar {
    char32_t c = 0;
    bool tinted = false;  // a colour tag applies; otherwise the label's colour
    Color color;
};

// The characters of a label after its tags are read. Only <color=#rgb|#rrggbb|#rrggbbaa> ...
// </color> (nesting) and <b> </b> (dropped: the game's one font is already bold) count as tags;
// anything else, and any tag when tags are off, shows as typed. Text from outside the game (names,
// input) is always read with tags off so a player cannot colour or hide parts of it.
class RichText {
public:
    static std::vector<RichChar> Parse(std::string_view utf8, bool readTags);
};

}  // namespace engine
