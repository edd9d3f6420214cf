/*
 * Reads a process variable through getenv.
 */
#include "platform/Environment.h"

#include <cstdlib>

namespace platform {

std::optional<std::string> SystemEnvironment(std::string_view name) {
    // A string_view need not be null-terminated, hence the copy.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

}  // namespace platform
