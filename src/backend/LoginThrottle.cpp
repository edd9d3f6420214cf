/*
 * Counts failures per key and derives the wait from that count and the time of the last failure.
 * Callers supply the clock, ask WaitMs before a try and report its outcome afterwards.
 */
#include "backend/LoginThrottle.h"

#include <algorithm>

namespace backend {

int64_t LoginThrottle::WaitMs(const std::string& key, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return 0;
    const int over = it->second.failures - settings_.freeFailures;
    if (over <= 0) return 0;
    int64_t wait = settings_.firstWaitMs;
    // With the default settings the 6th failure gives 1000 ms, the 7th 2000, and the 15th reaches
    // the cap.
    for (int i = 1; i < over && wait < settings_.maxWaitMs; ++i) wait *= 2;
    wait = std::min(wait, settings_.maxWaitMs);
    return std::max<int64_t>(0, it->second.lastMs + wait - nowMs);
}

void LoginThrottle::Failed(const std::string& key, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    Forget(nowMs);
    Entry& e = entries_[key];
    ++e.failures;
    e.lastMs = nowMs;
}

void LoginThrottle::Succeeded(const std::string& key) {
    std::lock_guard lock(mutex_);
    entries_.erase(key);
}

// Expects mutex_ to be held already; locking it again here would deadlock.
void LoginThrottle::Forget(int64_t nowMs) {
    // A sweep a minute at most, so a flood of failures costs little each.
    if (nowMs - lastSweepMs_ < 60 * 1000) return;
    lastSweepMs_ = nowMs;
    for (auto it = entries_.begin(); it != entries_.end();)
        it = nowMs - it->second.lastMs > settings_.forgetAfterMs ? entries_.erase(it) : std::next(it);
}

}  // namespace backend
