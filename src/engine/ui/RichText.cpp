/*
 * Converts between UTF-8 and code points, and turns a label's text into coloured characters. Parse
 * decodes the whole string first, then walks it once with a stack of open colours; a recognised
 * tag changes the stack or is dropped, and what remains is emitted with the colour on top. Tags
 * are read after decoding, so their lengths count characters, not bytes. Bad input raises no
 * error: malformed bytes become U+FFFD and malformed tags stay as text.
 */
#include "engine/ui/RichText.h"

#include <optional>

namespace engine {

namespace Utf8 {

// Each pass consumes at least one byte and emits one character, so reserving text.size() is
// enough. The bytes E2 82 AC take c through 0x2, 0x82 and 0x20AC.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t c = 0;
        // The bounds of the second byte exclude overlong forms, surrogates and values past U+10FFFF,
        // so a bad sequence is caught at its first wrong byte.
        unsigned char lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            c = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            c = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            const unsigned char lower = k == 0 ? lo : 0x80, upper = k == 0 ? hi : 0xBF;
            if (j >= n || p[j] < lower || p[j] > upper) {
                ok = false;
                break;
            }
            c = (c << 6) | (p[j] & 0x3F);
        }
        out.push_back(ok ? c : kReplacement);
        // After a failure j stands on the offending byte, not past it, so that byte is read again
        // as a possible start: E2 82 41 gives U+FFFD and then 'A'.
        i = j;
    }
    return out;
}

// Values that UTF-8 cannot carry are replaced first, so Decode can read the output back. U+00E9
// takes the two byte branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
void Append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) Append(out, c);
    return out;
}

}  // namespace Utf8

namespace {

char32_t Lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    return -1;
}

// The length check comes first, so at most eight digits are shifted in and v cannot overflow.
// Three digits are each divided by 15: f80 gives 1, 8/15 and 0. With eight, the last two are the
// alpha: ff800080 splits into ff8000 and 128/255.
std::optional<Color> ParseHex(std::u32string_view s) {
    if (s.size() != 3 && s.size() != 6 && s.size() != 8) return std::nullopt;
    uint32_t v = 0;
    for (char32_t c : s) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    if (s.size() == 3) return Color(((v >> 8) & 0xF) / 15.f, ((v >> 4) & 0xF) / 15.f, (v & 0xF) / 15.f);
    if (s.size() == 6) return Color::Rgb(v);
    return Color::Rgb(v >> 8, (v & 0xFF) / 255.f);
}

// Only s is lowered, so prefix must be given in lower case.
bool StartsWith(std::u32string_view s, std::u32string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(s[i]) != prefix[i]) return false;
    return true;
}

}  // namespace

std::vector<RichChar> RichText::Parse(std::string_view utf8, bool readTags) {
    const std::u32string chars = Utf8::Decode(utf8);
    std::vector<RichChar> out;
    out.reserve(chars.size());
    std::vector<Color> colours;  // the open colour tags, innermost last
    const std::u32string_view all(chars);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (readTags && chars[i] == '<') {
            const std::size_t close = all.find('>', i + 1);
            // Tags are short; a far '>' means this '<' is just text.
            if (close != std::u32string_view::npos && close - i <= 24) {
                std::u32string_view body = all.substr(i + 1, close - i - 1);
                bool tag = false;
                if (StartsWith(body, U"color=")) {
                    std::u32string_view value = body.substr(6);
                    // The size check keeps a lone quote from counting as both the opening and the
                    // closing one.
                    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                        value = value.substr(1, value.size() - 2);
                    if (!value.empty() && value.front() == '#') {
                        if (auto colour = ParseHex(value.substr(1))) {
                            colours.push_back(*colour);
                            tag = true;
                        }
                    }
                } else if (body.size() == 6 && StartsWith(body, U"/color")) {
                    // A close with nothing open is a typing mistake worth seeing, so it stays text.
                    if (!colours.empty()) {
                        // Uncovers the enclosing colour, or the untinted state when this was the
                        // outermost tag.
                        colours.pop_back();
                        tag = true;
                    }
                } else if ((body.size() == 1 && StartsWith(body, U"b")) ||
                           (body.size() == 2 && StartsWith(body, U"/b"))) {
                    // Bold tags are not paired up, so a stray one is dropped as well.
                    tag = true;
                }
                if (tag) {
                    i = close;
                    continue;
                }
            }
        }
        // A '<' that opened no tag is emitted alone and the scan resumes at the next character, so
        // a tag starting right after it is still read.
        RichChar rc;
        rc.c = chars[i];
        if (!colours.empty()) {
            rc.tinted = true;
            rc.color = colours.back();
        }
        out.push_back(rc);
    }
    return out;
}

}  // namespace engine
