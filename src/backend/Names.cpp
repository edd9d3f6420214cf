/*
 * Judges display names, user names, e-mail addresses and passwords, returning an Error for the
 * first rule broken or nothing when the text passes. Names are decoded from UTF-8 first, so their
 * length limits count code points rather than bytes. Display names then go through Fold and
 * Squeeze and are searched for refused words in both forms. No text is changed for the caller; the
 * checks only accept or refuse.
 */
#include "backend/Names.h"

#include <cctype>

namespace backend::names {

namespace {

// Covers the ASCII controls, delete (0x7f) and the second control block from 0x80 to 0x9f.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

// Decodes UTF-8, refusing overlong forms, surrogates and values beyond the last code point.
std::optional<std::u32string> Decode(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xe0) == 0xc0) {
            // The lead byte gives the length and the top bits. For "é", bytes C3 A9, c starts as 3
            // and becomes (3 << 6) | 0x29 = 0xE9.
            extra = 1, c = lead & 0x1f;
        } else if ((lead & 0xf0) == 0xe0) {
            extra = 2, c = lead & 0x0f;
        } else if ((lead & 0xf8) == 0xf0) {
            extra = 3, c = lead & 0x07;
        } else {
            // A continuation byte with no lead before it, or a lead of 0xf8 and above.
            return std::nullopt;
        }
        // The text ends inside a sequence. This has to come before the loop below, which reads
        // extra bytes past i without checking.
        if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xc0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3f);
        }
        // The smallest value that truly needs each number of extra bytes. C0 80 decodes to 0,
        // which is below 0x80, so it is refused as overlong.
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[extra] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return std::nullopt;
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Letters and digits only, with the usual digit-for-letter swaps undone, so that "s.h.1.t" reads as
// the word it hides.
std::string Squeeze(std::string_view folded) {
    std::string out;
    for (char c : folded) {
        switch (c) {
            case '0':
                out += 'o';
                break;
            case '1':
                out += 'i';
                break;
            case '3':
                out += 'e';
                break;
            case '4':
            case '@':
                out += 'a';
                break;
            case '5':
            case '$':
                out += 's';
                break;
            case '7':
                out += 't';
                break;
            default:
                // Bytes from 0x80 up belong to non-ASCII characters and are kept whole; other
                // punctuation and blanks vanish. The casts matter because isalnum is undefined for
                // negative values.
                if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<std::size_t> CountCharacters(std::string_view text) {
    auto decoded = Decode(text);
    if (!decoded) return std::nullopt;
    return decoded->size();
}

std::string Fold(std::string_view text) {
    std::string out(text);
    // Works byte by byte, so the length never changes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const std::vector<std::string>& DefaultRefusedWords() {
    static const std::vector<std::string> words = {"fuck",  "shit", "cunt", "bitch",  "asshole", "bastard",
                                                   "whore", "slut", "nazi", "hitler", "rapist"};
    return words;
}

std::optional<Error> CheckDisplayName(std::string_view name, const std::vector<std::string>& refusedWords) {
    auto decoded = Decode(name);
    if (!decoded) return MakeError(ErrorCode::InvalidDisplayName, "the name is not valid text");
    // Code points are counted: 25 characters of three bytes each pass, although they fill 75
    // bytes. This check also guarantees that front() and back() below have something to read.
    if (decoded->size() < kMinDisplayName || decoded->size() > kMaxDisplayName)
        return MakeError(ErrorCode::InvalidDisplayName, "a name has 3 to 25 characters");
    for (char32_t c : *decoded)
        if (IsControl(c)) return MakeError(ErrorCode::InvalidDisplayName, "the name holds a control character");
    // Only the plain space and the ideographic space U+3000 count as blanks here.
    if (decoded->front() == U' ' || decoded->back() == U' ' || decoded->front() == U'\u3000' ||
        decoded->back() == U'\u3000')
        return MakeError(ErrorCode::InvalidDisplayName, "the name starts or ends with a blank");
    // Both forms are searched because Squeeze alters text: a refused word with a digit or a dot in
    // it can only match the folded form. Words match anywhere inside the name and must be given in
    // lower case. An empty word in the list would refuse every name.
    const std::string folded = Fold(name);
    const std::string squeezed = Squeeze(folded);
    for (const auto& word : refusedWords)
        if (folded.find(word) != std::string::npos || squeezed.find(word) != std::string::npos)
            return MakeError(ErrorCode::ProfaneDisplayName, "the name contains a word that is not allowed");
    return std::nullopt;
}

std::optional<Error> CheckUsername(std::string_view name) {
    // Has to precede the length check, which would refuse the empty name.
    if (name.empty()) return std::nullopt;
    auto decoded = Decode(name);
    if (!decoded || decoded->size() < 3 || decoded->size() > 25)
        return MakeError(ErrorCode::InvalidUsername, "a user name has 3 to 25 characters");
    for (char32_t c : *decoded)
        if (IsControl(c)) return MakeError(ErrorCode::InvalidUsername, "the user name holds a control character");
    return std::nullopt;
}

std::optional<Error> CheckEmail(std::string_view email) {
    const auto at = email.find('@');
    const bool shaped = !email.empty() && email.size() <= kMaxEmail && at != std::string_view::npos && at > 0 &&
                        email.find('@', at + 1) == std::string_view::npos &&
                        email.find('.', at + 2) != std::string_view::npos && email.back() != '.';
    if (!shaped) return MakeError(ErrorCode::InvalidEmailAddress, "not an e-mail address");
    for (char c : email)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return MakeError(ErrorCode::InvalidEmailAddress, "an e-mail address holds no blanks");
    return std::nullopt;
}

std::optional<Error> CheckPassword(std::string_view password) {
    if (password.size() < kMinPassword || password.size() > kMaxPassword)
        return MakeError(ErrorCode::InvalidPassword, "a password has 6 to 100 characters");
    return std::nullopt;
}

}  // namespace backend::names
