#pragma once
// Localised texts with one "{0}" placeholder, as the result and reward popups show them.
#include <string>

#include <fmt/format.h>

#include "data/Localization.h"

namespace screens {

inline std::string FormatKey(const std::string& key, const std::string& value) {
    std::string text = Localization::GetString(key);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// A multiplier as players read it: 2, 1.5.
inline std::string MulText(float mul) { return fmt::format("{}", mul); }

}  // namespace screens
