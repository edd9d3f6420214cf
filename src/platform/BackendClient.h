#pragma once
// The game's door to its backend.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/Types.h"

namespace platform {

// A refused or failed request: the backend's code, the code's published name and a message.
using BackendError = backend::Error;

using BackendLogin = backend::Login;
using BackendAccount = backend::AccountInfo;
using BackendRecord = backend::Record;
using BackendRecords = backend::Records;
using BackendStatistic = backend::StatisticUpdate;
using BackendProfileView = backend::ProfileView;
using LeaderboardQuery = backend::LeaderboardQuery;
using LeaderboardEntry = backend::LeaderboardEntry;
using Leaderboard = backend::Leaderboard;
using TitleData = std::map<std::string, std::string>;

// Every kind of request, so that a test can make one of them fail.
enum class BackendRequest {
    LoginWithCustomId,
    LoginWithEmail,
    GetAccountInfo,
    AddUsernamePassword,
    SendAccountRecoveryEmail,
    UpdateDisplayName,
    GetServerTime,
    GetUserData,
    UpdateUserData,
    GetTitleData,
    UpdatePlayerStatistics,
    GetLeaderboard,
    GetLeaderboardAroundPlayer,
    LinkSocialAccount,
    UnlinkSocialAccount,
    LinkCustomId,
    UnlinkCustomId,
};

// The backend as the game sees it. Every request returns at once; later exactly one of its two
// continuations runs, on the main thread at the start of a frame, and never inside the call that
// made the request. The client keeps the ticket of the last login that was made current, and
// every request after it acts for that account. Call it from the main thread.
class BackendClient {
public:
    template <class T>
    using Answer = std::function<void(const T&)>;
    using Done = std::function<void()>;
    using Fail = std::function<void(const BackendError&)>;

    virtual ~BackendClient() = default;

    // Logs in by a custom identifier (the device's), creating the account when asked.
    virtual void LoginWithCustomId(const std::string& customId, bool createAccount, Answer<BackendLogin> done,
                                   Fail fail) = 0;
    // Logs in by e-mail and password; never creates an account. With `makeCurrent` false the pair is
    // only checked and the login in force stays, so the game keeps writing to the account it
    // started with until it restarts.
    virtual void LoginWithEmail(const std::string& email, const std::string& password, bool makeCurrent,
                                Answer<BackendLogin> done, Fail fail) = 0;
    virtual void GetAccountInfo(Answer<BackendAccount> done, Fail fail) = 0;
    // Attaches a user name (may be empty), e-mail and password login to the current account.
    virtual void AddUsernamePassword(const std::string& username, const std::string& email, const std::string& password,
                                     Done done, Fail fail) = 0;
    virtual void SendAccountRecoveryEmail(const std::string& email, const std::string& titleId, Done done,
                                          Fail fail) = 0;
    virtual void UpdateDisplayName(const std::string& displayName, Answer<std::string> done, Fail fail) = 0;
    // Unix time in milliseconds, UTC.
    virtual void GetServerTime(Answer<int64_t> done, Fail fail) = 0;
    // The named records of the current account; absent ones are absent from the answer.
    virtual void GetUserData(const std::vector<std::string>& keys, Answer<BackendRecords> done, Fail fail) = 0;
    virtual void UpdateUserData(const std::map<std::string, std::string>& values, bool isPublic, Done done,
                                Fail fail) = 0;
    // The named title data entries; absent ones are absent from the answer.
    virtual void GetTitleData(const std::vector<std::string>& keys, Answer<TitleData> done, Fail fail) = 0;
    virtual void UpdatePlayerStatistics(const std::vector<BackendStatistic>& statistics, Done done, Fail fail) = 0;
    virtual void GetLeaderboard(const LeaderboardQuery& query, Answer<Leaderboard> done, Fail fail) = 0;
    // The query's start position is ignored: the rows are those around the player.
    virtual void GetLeaderboardAroundPlayer(const LeaderboardQuery& query, Answer<Leaderboard> done, Fail fail) = 0;
    virtual void LinkSocialAccount(const std::string& accessToken, bool forceLink, Done done, Fail fail) = 0;
    virtual void UnlinkSocialAccount(Done done, Fail fail) = 0;
    virtual void LinkCustomId(const std::string& customId, bool forceLink, Done done, Fail fail) = 0;
    virtual void UnlinkCustomId(const std::string& customId, Done done, Fail fail) = 0;
};

}  // namespace platform
