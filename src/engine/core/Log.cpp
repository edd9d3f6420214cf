/*
 * Sends each log line to a coloured stderr console, then to an optional rotating file, then to the
 * listeners. All of it hangs on one State built on first use, so logging needs no set-up call. The
 * console and the file each filter by their own level, while listeners are told of every line
 * whatever those levels are.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>

namespace engine::Log {
namespace {
struct State {
    std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("tilvaro");
    std::shared_ptr<spdlog::logger> file;
    std::map<int, Listener> listeners;
    int nextId = 1;
    State() {
        console->set_pattern("%^%L%$ %v");
        console->set_level(spdlog::level::warn);
    }
};
State& GetState() {
    static State state;
    return state;
}
spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}
}  // namespace

void Write(LogLevel level, std::string_view message) {
    State& s = GetState();
    // The message is passed as an argument, not as the format, so braces in it are printed as they
    // stand.
    s.console->log(ToSpd(level), "{}", message);
    if (s.file) s.file->log(ToSpd(level), "{}", message);
    // Copy first: a listener may remove itself or others while it is told.
    const auto listeners = s.listeners;
    for (const auto& [id, listener] : listeners) listener(level, message);
}

int AddListener(Listener listener) {
    State& s = GetState();
    s.listeners.emplace(s.nextId, std::move(listener));
    return s.nextId++;
}

void RemoveListener(int id) { GetState().listeners.erase(id); }

void SetFile(const std::string& path, std::size_t maxBytes) {
    State& s = GetState();
    // spdlog registers loggers by name and throws on a duplicate, so the old one must be dropped
    // before the same name is used again.
    if (s.file) spdlog::drop(s.file->name());
    s.file.reset();
    if (path.empty()) return;
    try {
        s.file = spdlog::rotating_logger_mt("tilvaro-file", path, maxBytes, 1);
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        s.file->set_level(spdlog::level::info);
        // Info lines may sit in the buffer until a warning or an error flushes them.
        s.file->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& e) {
        s.console->warn("log file {} cannot be opened: {}", path, e.what());
    }
}

void SetConsoleLevel(LogLevel level) { GetState().console->set_level(ToSpd(level)); }

}  // namespace engine::Log
