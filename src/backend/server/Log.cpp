/*
 * Stamps a line with the UTC second and writes it to standard error, under one process-wide mutex
 * so that lines from several threads do not interleave.
 */
#include "Log.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace backend::server {

void WriteLogLine(const std::string& line) {
    static std::mutex mutex;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s %s\n", stamp, line.c_str());
    std::fflush(stderr);
}

}  // namespace backend::server
