/*
 * Parses JSON text under a cap on nesting and writes numbers back as text; a parse failure comes
 * back as an empty result, not as an exception.
 */
#include "engine/assets/Json.h"

#include <charconv>

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string* error, int maxDepth) {
    bool tooDeep = false;
    // The outermost value starts at depth 0, so with maxDepth 1 the text {"a":[1]} passes and
    // {"a":[{}]} is refused.
    auto limit = [&tooDeep, maxDepth](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth > maxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    try {
        Json parsed = Json::parse(text.begin(), text.end(), limit, true, false);
        if (tooDeep) {
            if (error) *error = "nested deeper than " + std::to_string(maxDepth);
            return std::nullopt;
        }
        return parsed;
    } catch (const Json::exception& e) {
        if (error) *error = tooDeep ? "nested deeper than " + std::to_string(maxDepth) : e.what();
        return std::nullopt;
    }
}

std::string FloatText(double value) {
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same value.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace engine
