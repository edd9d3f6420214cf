#pragma once
// The backend's requests and answers as plain values, so that the same structs serve a call in the
// same process and, later, the two ends of a network connection.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/Errors.h"

namespace backend {

// What a request gives back: a value or the reason it was refused.
template <class T>
class Outcome {
public:
    Outcome(T value) : value_(std::move(value)) {}
    Outcome(Error error) : error_(std::move(error)) {}
    bool Ok() const { return value_.has_value(); }
    const T& Value() const { return *value_; }
    T& Value() { return *value_; }
    const Error& GetError() const { return *error_; }

private:
    std::optional<T> value_;
    std::optional<Error> error_;
};

// The answer of a request that only succeeds or fails.
struct Nothing {};

struct Login {
    std::string loginTicket;  // secret: carried by every later request, never logged
    std::string accountId;
    bool newlyCreated = false;
};

struct AccountInfo {
    std::string accountId;
    int64_t createdMs = 0;  // Unix time in milliseconds, UTC
    std::string displayName;
    std::string avatarUrl;
    // The logins, which only the account itself sees.
    std::optional<std::string> email;
    std::string username;
    std::vector<std::string> customIds;
    std::string socialId;  // empty: no social account linked
};

// One player data record.
struct Record {
    std::string value;
    bool isPublic = false;
    int64_t updatedMs = 0;
};
using Records = std::map<std::string, Record>;

struct RecordUpdate {
    std::map<std::string, std::string> values;
    std::vector<std::string> remove;
    bool isPublic = false;
};

struct StatisticUpdate {
    std::string name;
    int64_t value = 0;
    std::optional<int> version;  // none: the current version
};

// Which fields of the players' profiles a leaderboard read fills in.
struct ProfileView {
    bool displayName = true;
    bool avatarUrl = false;
};

struct LeaderboardQuery {
    std::string statistic;
    int startPosition = 0;  // zero-based
    int maxCount = 10;
    std::optional<int> version;  // none: the current version
    ProfileView profile;
};

struct LeaderboardEntry {
    int position = 0;  // zero-based
    std::string accountId;
    std::string displayName;  // empty when the player has none or the view leaves it out
    std::string avatarUrl;
    int64_t value = 0;
};

struct Leaderboard {
    std::vector<LeaderboardEntry> entries;
    int version = 0;
    std::optional<int64_t> nextResetMs;
};

}  // namespace backend
