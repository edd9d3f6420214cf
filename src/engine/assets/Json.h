#pragma once
// JSON for the engine's own .cpp files (never include this from a component header: it is slow to
// compile). Outside text is untrusted: nesting is capped while parsing and numbers are range-checked.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

constexpr int kMaxJsonDepth = 64;

// Parses text; on failure returns nothing and says why in error.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr, int maxDepth = kMaxJsonDepth);

// Writes a float the short way, so 0.1 stays 0.1.
std::string FloatText(double value);

}  // namespace engine
