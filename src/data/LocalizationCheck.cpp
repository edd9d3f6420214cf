/*
 * Walks the localisation tables line by line and collects problems as text in the caller's list
 * instead of stopping at the first. Each content line is split twice, by WrittenFields here and by
 * Localization::SplitLine, and goes on only when both agree and the column count fits. Its texts
 * are then tested per language for emptiness, placeholders and drawable characters. The keys
 * gather in one map shared by the tables, so the required keys can be checked only after the last
 * table has been read.
 */
#include "data/LocalizationCheck.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"

namespace {

// Column 0 holds the key and columns 1 to Count the texts, so a language id is also its column
// index.
constexpr std::size_t kColumns = 1 + LanguageId::Count;

struct Line {
    // Counted from 1 over the whole file, header and skipped lines included, so that errors point
    // at the real line.
    int number = 0;
    std::string text;  // trimmed
};

std::string Trimmed(const std::string& s) {
    // The set includes \r, so a file with Windows line ends reads the same: " a b\r" gives "a b".
    const auto first = s.find_first_not_of(" \t\r\v\f");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\v\f") - first + 1);
}

// The lines loading reads: every line after the header that is not blank or a comment.
std::vector<Line> ContentLines(const std::string& text, std::string& header) {
    std::vector<Line> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::string line = Trimmed(raw);
        // The first line is the header even when blank or a comment. An empty file leaves header
        // empty, which then fails the column count.
        if (number == 1) {
            header = line;
            continue;
        }
        if (line.empty() || line.starts_with("//")) continue;
        lines.push_back({number, std::move(line)});
    }
    return lines;
}

// How a person reads the line: comma-separated, a field either plain (no quotes) or wholly in
// quotes (no quote inside). Nothing when it is neither.
std::optional<std::vector<std::string>> WrittenFields(const std::string& line, std::string& why) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (true) {
        std::string field;
        if (i < line.size() && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                why = "a quote without its closing quote";
                return std::nullopt;
            }
            field = line.substr(i + 1, close - i - 1);
            i = close + 1;
            // A quoted field must end at a comma or the line's end, so a doubled quote as in
            // "a""b" is refused here.
            if (i < line.size() && line[i] != ',') {
                why = "text after a closing quote";
                return std::nullopt;
            }
        } else {
            // Without a further comma the field runs to the end of the line. Spaces count as text,
            // so a quote that follows a space after the comma is refused below.
            const std::size_t comma = std::min(line.find(',', i), line.size());
            field = line.substr(i, comma - i);
            if (field.find('"') != std::string::npos) {
                why = "a quote inside an unquoted text";
                return std::nullopt;
            }
            i = comma;
        }
        fields.push_back(std::move(field));
        // Tested before stepping over the comma, so a trailing comma still yields a last empty
        // field: "a," gives "a" and "".
        if (i >= line.size()) return fields;
        ++i;  // the comma
    }
}

// The "{0}"-style placeholders of a text, with their count.
std::map<std::string, int> Placeholders(const std::string& text) {
    std::map<std::string, int> found;
    // "{0} of {1}, {0}" gives {0} twice and {1} once. Being keyed by name, the result ignores
    // order, so a translation may move its placeholders around.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        ++found[text.substr(open, close - open + 1)];
    }
    return found;
}

std::string Describe(const std::map<std::string, int>& p) {
    std::string s;
    // For the counts above this gives "{0}x2 {1}".
    for (const auto& [name, count] : p)
        s += (s.empty() ? "" : " ") + name + (count > 1 ? fmt::format("x{}", count) : "");
    return s.empty() ? "none" : s;
}

engine::TextLanguage ScriptOf(int languageId) {
    switch (languageId) {
        case LanguageId::Vietnamese:
            return engine::TextLanguage::Vietnamese;
        case LanguageId::Korean:
            return engine::TextLanguage::Korean;
        case LanguageId::Japanese:
            return engine::TextLanguage::Japanese;
        case LanguageId::Chinese:
            return engine::TextLanguage::Chinese;
        default:
            return engine::TextLanguage::Latin;
    }
}

// The first character of text that no face of the language's chain draws, if any.
std::optional<char32_t> MissingCharacter(engine::FontLibrary& fonts, int languageId, const std::string& text) {
    const std::u32string chars = engine::Utf8::Decode(text);
    const std::vector<int> chain = fonts.Chain(engine::FontLibrary::kDefaultFamily, ScriptOf(languageId), chars);
    for (char32_t c : chars) {
        if (c == '\n' || c == ' ') continue;
        // FaceFor's choice is not taken as proof that the character can be drawn; Provides
        // confirms it.
        if (!fonts.Provides(fonts.FaceFor(chain, c), c)) return c;
    }
    return std::nullopt;
}

}  // namespace

bool CheckLocalizationTables(const std::filesystem::path& contentDir, std::vector<std::string>& errors) {
    // The list may already hold errors from earlier checks; the result compares sizes so that it
    // covers this run alone.
    const std::size_t before = errors.size();
    engine::Resources resources(contentDir, contentDir);
    engine::FontLibrary fonts;
    // Declared outside the loop, so a key repeated in another table is caught as well.
    std::map<std::string, std::string> seen;  // key -> where

    for (const char* table : Localization::kTables) {
        const std::string file = std::string(Localization::kFolder) + table + ".csv";
        const std::optional<std::string> text = resources.ReadText(file);
        if (!text) {
            errors.push_back(file + ": missing");
            continue;
        }
        std::string header;
        const std::vector<Line> lines = ContentLines(*text, header);
        std::string why;
        auto headerFields = WrittenFields(header, why);
        // A bad header does not end the table; its lines are still checked.
        if (!headerFields || headerFields->size() != kColumns)
            errors.push_back(
                fmt::format("{}:1: the header must name the key and {} languages", file, LanguageId::Count));

        for (const Line& line : lines) {
            const std::string where = fmt::format("{}:{}", file, line.number);
            auto written = WrittenFields(line.text, why);
            if (!written) {
                errors.push_back(where + ": " + why);
                continue;
            }
            const std::vector<std::string> read = Localization::SplitLine(line.text);
            if (read != *written) {
                errors.push_back(where + ": the game would split this line differently (an empty text, or quotes)");
                continue;
            }
            // Must come before the key and language columns are indexed below. A line dropped here
            // or earlier never reaches seen, so a required key on it is also reported as absent.
            if (written->size() != kColumns) {
                errors.push_back(fmt::format("{}: {} columns, {} expected", where, written->size(), kColumns));
                continue;
            }
            const std::string& key = (*written)[0];
            // emplace keeps the first entry, so a third use of a key still points to the first
            // place.
            if (auto [it, added] = seen.emplace(key, where); !added)
                errors.push_back(where + ": key " + key + " already at " + it->second);
            const auto english = Placeholders((*written)[LanguageId::English]);
            for (int id = 1; id <= LanguageId::Count; ++id) {
                const std::string shown = Localization::TextForLanguage(*written, id);
                const std::string language(LanguageId::Name(id));
                // An empty text is reported once and skips the placeholder and font tests.
                if (Trimmed(shown).empty()) {
                    errors.push_back(fmt::format("{}: {} has no {} text", where, key, language));
                    continue;
                }
                if (auto p = Placeholders(shown); p != english)
                    errors.push_back(fmt::format("{}: {} in {} has placeholders {}, English has {}", where, key,
                                                 language, Describe(p), Describe(english)));
                // Only the first missing character of a text is reported, padded to four hex
                // digits, such as U+00E9.
                if (auto c = MissingCharacter(fonts, id, shown))
                    errors.push_back(fmt::format("{}: {} in {} has U+{:04X}, which its fonts cannot draw", where, key,
                                                 language, static_cast<uint32_t>(*c)));
            }
        }
    }

    const std::optional<std::string> required = resources.ReadText(kLocalizationRequiredKeys);
    if (!required) {
        errors.push_back(std::string(kLocalizationRequiredKeys) + ": missing");
    } else {
        std::istringstream in(*required);
        std::string raw;
        for (int number = 1; std::getline(in, raw); ++number) {
            const std::string key = Trimmed(raw);
            if (key.empty() || key.starts_with("//")) continue;
            if (!seen.count(key))
                errors.push_back(
                    fmt::format("{}:{}: key {} is in neither table", kLocalizationRequiredKeys, number, key));
        }
    }
    return errors.size() == before;
}
