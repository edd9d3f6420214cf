#pragma once
// Keeps the error lines that the log writes while it lives, for tests that expect an error (or
// none). Not copyable: the log's listener points at this object.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testlog {

struct ErrorLog {
    std::vector<std::string> lines;
    int id = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) lines.emplace_back(text);
    });

    ErrorLog() = default;
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    ~ErrorLog() { engine::Log::RemoveListener(id); }

    int Count() const { return static_cast<int>(lines.size()); }
    std::string Last() const { return lines.empty() ? std::string() : lines.back(); }
};

}  // namespace testlog
