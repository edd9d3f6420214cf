// Player statistics and the leaderboards built from them.
#include <algorithm>

#include "backend/Database.h"
#include "backend/Refusal.h"
#include "backend/Service.h"

namespace backend {

namespace {

constexpr std::size_t kMaxStatisticName = 64;

void CheckName(const std::string& name) {
    if (name.empty() || name.size() > kMaxStatisticName)
        Refuse(ErrorCode::InvalidStatisticName, "a statistic name has 1 to 64 bytes");
}

struct StatisticState {
    int version = 0;
    std::optional<int64_t> nextResetMs;
    bool exists = false;
};

StatisticState ReadState(Database& db, const std::string& name) {
    auto find = db.Prepare("SELECT version, next_reset FROM statistics WHERE name = ?");
    find.Bind(1, name);
    StatisticState state;
    if (find.Step()) {
        state.exists = true;
        state.version = static_cast<int>(find.Int(0));
        if (!find.IsNull(1)) state.nextResetMs = find.Int(1);
    }
    return state;
}

int ClampCount(int count) { return std::clamp(count, 0, Service::kMaxLeaderboardRows); }

}  // namespace

Outcome<Nothing> Service::UpdatePlayerStatistics(const std::string& ticket,
                                                 const std::vector<StatisticUpdate>& updates) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        const std::string self = Authenticate(ticket);
        if (updates.empty()) Refuse(ErrorCode::InvalidParams, "no statistic to update");
        for (const auto& u : updates) CheckName(u.name);
        Transaction t(*db_);
        for (const auto& u : updates) {
            StatisticState state = ReadState(*db_, u.name);
            if (!state.exists)
                db_->Prepare("INSERT INTO statistics (name, version) VALUES (?, 0)").Bind(1, u.name).Run();
            if (u.version && *u.version != state.version)
                Refuse(ErrorCode::StatisticVersionMismatch,
                       "statistic " + u.name + " is at version " + std::to_string(state.version));
            auto old = db_->Prepare("SELECT value FROM stat_values WHERE name = ? AND version = ? AND account_id = ?");
            old.Bind(1, u.name).Bind(2, state.version).Bind(3, self);
            if (old.Step() && old.Int(0) == u.value) continue;  // the same value keeps its earlier place among ties
            auto seq = db_->Prepare("SELECT COALESCE(MAX(seq), 0) + 1 FROM stat_values");
            seq.Step();
            db_->Prepare(
                   "INSERT INTO stat_values (name, version, account_id, value, seq) VALUES (?, ?, ?, ?, ?) "
                   "ON CONFLICT (name, version, account_id) DO UPDATE SET value = excluded.value, seq = excluded.seq")
                .Bind(1, u.name)
                .Bind(2, state.version)
                .Bind(3, self)
                .Bind(4, u.value)
                .Bind(5, seq.Int(0))
                .Run();
        }
        t.Commit();
        return Nothing{};
    });
}

Outcome<int> Service::ResetStatistic(const std::string& publisherKey, const std::string& name,
                                     std::optional<int64_t> nextResetMs) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        CheckPublisher(publisherKey);
        CheckName(name);
        Transaction t(*db_);
        StatisticState state = ReadState(*db_, name);
        const int version = state.exists ? state.version + 1 : 0;
        auto put = db_->Prepare("INSERT OR REPLACE INTO statistics (name, version, next_reset) VALUES (?, ?, ?)");
        put.Bind(1, name).Bind(2, version);
        if (nextResetMs)
            put.Bind(3, *nextResetMs);
        else
            put.BindNull(3);
        put.Run();
        t.Commit();
        return version;
    });
}

Leaderboard Service::ReadBoard(const std::string& statistic, int version, int start, int count,
                               const ProfileView& view) {
    Leaderboard board;
    board.version = version;
    auto rows = db_->Prepare(
        "SELECT v.account_id, v.value, a.display_name, a.avatar_url FROM stat_values v "
        "JOIN accounts a ON a.id = v.account_id WHERE v.name = ? AND v.version = ? "
        "ORDER BY v.value DESC, v.seq ASC LIMIT ? OFFSET ?");
    rows.Bind(1, statistic).Bind(2, version).Bind(3, count).Bind(4, start);
    int position = start;
    while (rows.Step()) {
        LeaderboardEntry entry;
        entry.position = position++;
        entry.accountId = rows.Text(0);
        entry.value = rows.Int(1);
        if (view.displayName) entry.displayName = rows.Text(2);
        if (view.avatarUrl) entry.avatarUrl = rows.Text(3);
        board.entries.push_back(std::move(entry));
    }
    return board;
}

Outcome<Leaderboard> Service::GetLeaderboard(const std::string& ticket, const LeaderboardQuery& query) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        Authenticate(ticket);
        CheckName(query.statistic);
        if (query.startPosition < 0) Refuse(ErrorCode::InvalidParams, "a start position is 0 or more");
        StatisticState state = ReadState(*db_, query.statistic);
        const int version = query.version.value_or(state.version);
        Leaderboard board =
            ReadBoard(query.statistic, version, query.startPosition, ClampCount(query.maxCount), query.profile);
        if (version == state.version) board.nextResetMs = state.nextResetMs;
        return board;
    });
}

Outcome<Leaderboard> Service::GetLeaderboardAroundPlayer(const std::string& ticket, const LeaderboardQuery& query) {
    std::lock_guard lock(mutex_);
    return Guarded([&] {
        const std::string self = Authenticate(ticket);
        CheckName(query.statistic);
        StatisticState state = ReadState(*db_, query.statistic);
        const int version = query.version.value_or(state.version);
        const int count = ClampCount(query.maxCount);
        auto mine =
            db_->Prepare("SELECT value, seq FROM stat_values WHERE name = ? AND version = ? AND account_id = ?");
        mine.Bind(1, query.statistic).Bind(2, version).Bind(3, self);
        if (!mine.Step() || count == 0) {
            Leaderboard empty;
            empty.version = version;
            return empty;
        }
        auto rank = db_->Prepare(
            "SELECT COUNT(*) FILTER (WHERE value > ?3 OR (value = ?3 AND seq < ?4)), COUNT(*) FROM stat_values "
            "WHERE name = ?1 AND version = ?2");
        rank.Bind(1, query.statistic).Bind(2, version).Bind(3, mine.Int(0)).Bind(4, mine.Int(1));
        rank.Step();
        const int position = static_cast<int>(rank.Int(0));
        const int total = static_cast<int>(rank.Int(1));
        // Centre the player, then slide the window back inside the board.
        int start = position - (count - 1) / 2;
        start = std::max(0, std::min(start, total - count));
        Leaderboard board = ReadBoard(query.statistic, version, start, count, query.profile);
        if (version == state.version) board.nextResetMs = state.nextResetMs;
        return board;
    });
}

}  // namespace backend
