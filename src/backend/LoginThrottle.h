#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace backend {

// Slows down guessing passwords: after a few wrong ones for the same key (an address, or a peer),
// each further try must wait, twice as long after each new failure, up to a cap. A right password
// clears its key. Keys that have been quiet long enough are forgotten, so the table stays small.
// Safe from any thread.
class LoginThrottle {
public:
    struct Settings {
        int freeFailures = 5;        // wrong guesses allowed before any wait
        int64_t firstWaitMs = 1000;  // the wait after the first failure beyond them
        int64_t maxWaitMs = 5 * 60 * 1000;
        int64_t forgetAfterMs = 30 * 60 * 1000;  // a quiet key starts afresh
    };
    LoginThrottle() : LoginThrottle(Settings{}) {}
    explicit LoginThrottle(Settings settings) : settings_(settings) {}

    // Milliseconds the key must still wait before its next try; 0: it may try now.
    int64_t WaitMs(const std::string& key, int64_t nowMs);
    void Failed(const std::string& key, int64_t nowMs);
    void Succeeded(const std::string& key);

private:
    struct Entry {
        int failures = 0;
        int64_t lastMs = 0;
    };
    void Forget(int64_t nowMs);

    Settings settings_;
    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
    int64_t lastSweepMs_ = 0;
};

}  // namespace backend
