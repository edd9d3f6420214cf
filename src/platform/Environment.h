#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reads one environment variable. Code that depends on the environment takes one of these so that
// tests can hand in their own values without touching the process's.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The process's real environment. An empty value counts as unset.
std::optional<std::string> SystemEnvironment(std::string_view name);

}  // namespace platform
