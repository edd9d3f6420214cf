#pragma once
// The server's log: one line at a time on standard error, stamped in UTC. Nothing that reaches it
// may hold a password, a ticket or a recovery code.
#include <fmt/format.h>

#include <string>

namespace backend::server {

void WriteLogLine(const std::string& line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLogLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace backend::server
