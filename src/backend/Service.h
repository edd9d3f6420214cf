#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/Types.h"

namespace backend {

class Database;

struct ServiceOptions {
    // Holds the database file and the mail outbox; created when missing.
    std::filesystem::path folder;
    // Title data written once, when the database is first made: the game's shipped configuration.
    std::map<std::string, std::string> titleDataSeed;
    // Recovery requests must name this game; empty accepts any.
    std::string titleId;
    // The secret of publisher operations; empty refuses them all.
    std::string publisherKey;
    // Unix time in milliseconds, UTC. Empty: the system clock.
    std::function<int64_t()> nowMs;
    // The cheapest password hash, so that tests need not wait; never for players.
    bool fastPasswordHashing = false;
    // Folded words a display name may not contain; empty: the built-in list.
    std::vector<std::string> refusedWords;
    int64_t ticketLifetimeMs = 7LL * 24 * 3600 * 1000;
    int64_t recoveryLifetimeMs = 3600LL * 1000;
};

// The game's backend: accounts and their logins, display names, player data records, title data,
// statistics and leaderboards, kept in one SQLite file. A login hands out a ticket that
// every later request of that player carries, so the same calls can sit behind a server later.
// Every write is one transaction, committed before the answer. Calls may come from any thread;
// they run one at a time.
class Service {
public:
    // Opens or creates the database; throws DatabaseFailure when the folder cannot hold it.
    explicit Service(ServiceOptions options);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // ---- accounts
    Outcome<Login> LoginWithCustomId(const std::string& customId, bool createAccount);
    // Never creates an account; a wrong pair, or an unknown address, is InvalidEmailOrPassword.
    Outcome<Login> LoginWithEmail(const std::string& email, const std::string& password);
    // The logged-in account's record, or another's (`accountId` not empty) without its logins.
    Outcome<AccountInfo> GetAccountInfo(const std::string& ticket, const std::string& accountId = {});
    // Attaches an e-mail login, with an optional user name, to the logged-in account.
    Outcome<Nothing> AddUsernamePassword(const std::string& ticket, const std::string& username,
                                         const std::string& email, const std::string& password);
    // Puts a recovery message with a single-use code in the outbox. An address that belongs to no
    // account gets no message but the same answer, so the answer tells nobody who plays.
    Outcome<Nothing> SendAccountRecoveryEmail(const std::string& email, const std::string& titleId);
    // Redeems a recovery code: the account's e-mail login takes the new password. A code works
    // once and only until it expires; a wrong, used or expired one is InvalidParams and changes
    // nothing.
    Outcome<Nothing> ResetPassword(const std::string& recoveryCode, const std::string& newPassword);
    Outcome<std::string> UpdateDisplayName(const std::string& ticket, const std::string& displayName);
    Outcome<Nothing> UpdateAvatarUrl(const std::string& ticket, const std::string& url);
    // A social token cannot be checked here, so linking one is always refused.
    Outcome<Nothing> LinkSocialAccount(const std::string& ticket, const std::string& accessToken, bool forceLink);
    Outcome<Nothing> UnlinkSocialAccount(const std::string& ticket);
    // Links a custom identifier; one that belongs to another account moves only with `forceLink`.
    Outcome<Nothing> LinkCustomId(const std::string& ticket, const std::string& customId, bool forceLink);
    Outcome<Nothing> UnlinkCustomId(const std::string& ticket, const std::string& customId);

    // ---- time
    Outcome<int64_t> GetServerTime();  // Unix time in milliseconds, UTC

    // ---- player data
    // The named records (all of them when `keys` is empty). Another account's (`accountId` not
    // empty) shows only its public records.
    Outcome<Records> GetUserData(const std::string& ticket, const std::vector<std::string>& keys,
                                 const std::string& accountId = {});
    Outcome<Nothing> UpdateUserData(const std::string& ticket, const RecordUpdate& update);

    // ---- title data
    // The named entries (all when `keys` is empty); unknown keys are simply absent.
    Outcome<std::map<std::string, std::string>> GetTitleData(const std::string& ticket,
                                                             const std::vector<std::string>& keys);
    // Publisher: the named entries (all when `keys` is empty), read without a player's login.
    Outcome<std::map<std::string, std::string>> ReadTitleData(const std::string& publisherKey,
                                                              const std::vector<std::string>& keys);
    // Publisher: sets an entry, or removes it when `value` is none.
    Outcome<Nothing> SetTitleData(const std::string& publisherKey, const std::string& key,
                                  const std::optional<std::string>& value);

    // ---- statistics and leaderboards
    // Each statistic keeps the player's last value per version; a new statistic starts at version 0.
    Outcome<Nothing> UpdatePlayerStatistics(const std::string& ticket, const std::vector<StatisticUpdate>& updates);
    // Publisher: starts a new version of a statistic (an empty board); answers the new version.
    Outcome<int> ResetStatistic(const std::string& publisherKey, const std::string& name,
                                std::optional<int64_t> nextResetMs);
    // Highest value first; of equal values the one reached first ranks higher.
    Outcome<Leaderboard> GetLeaderboard(const std::string& ticket, const LeaderboardQuery& query);
    // The rows around the logged-in player, the player in the middle where the board allows;
    // `startPosition` is ignored. Empty when the player has no value on the board.
    Outcome<Leaderboard> GetLeaderboardAroundPlayer(const std::string& ticket, const LeaderboardQuery& query);

    static constexpr int kMaxLeaderboardRows = 100;
    static constexpr std::size_t kMaxRecordKey = 64;
    static constexpr std::size_t kMaxRecordValue = 4u << 20;
    static constexpr std::size_t kMaxTitleValue = 16u << 20;

private:
    struct Internal;
    int64_t Now() const;
    // The account of a live login ticket; refuses otherwise.
    std::string Authenticate(const std::string& ticket);
    void CheckPublisher(const std::string& key) const;
    std::map<std::string, std::string> ReadTitleEntries(const std::vector<std::string>& keys);
    Login IssueTicket(const std::string& accountId, bool newlyCreated);
    void CreateSchema();
    std::vector<std::string> LinkedCustomIds(const std::string& accountId);
    Leaderboard ReadBoard(const std::string& statistic, int version, int start, int count, const ProfileView& view);

    ServiceOptions options_;
    std::unique_ptr<Database> db_;
    std::mutex mutex_;
    // Verified against for unknown addresses, so that they take as long as known ones. Made at the
    // first need, at the cost of real hashes.
    std::string dummyHash_;
};

}  // namespace backend
