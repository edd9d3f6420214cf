#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "platform/BackendClient.h"

namespace platform {

struct NetworkBackendSettings {
    // The server's address, such as https://backend.example:8477; plain http only to this machine.
    std::string url;
    std::filesystem::path caFile;  // certificates the server's must chain to; empty: the system's
    // A server that takes longer than this for a request has failed it.
    std::chrono::milliseconds timeout{15000};
    std::chrono::milliseconds connectTimeout{5000};
};

// The backend on another machine (or in another process): every request goes to the server as
// JSON over HTTPS on a worker thread, one after another in the order they were made, so a
// login's ticket is in force for every request made after it. Each answer is posted to the engine
// and arrives at the start of a later frame. A server that cannot be reached, or that does not
// answer within the time-out, fails the request with ServiceUnavailable. Certificates are always
// checked. The engine must outlive the client; destroying it drops what has not been answered.
class NetworkBackend final : public BackendClient, public engine::EngineService {
public:
    // Why the client would refuse this address, or empty when it is usable.
    static std::string Refusal(const std::string& url);

    NetworkBackend(engine::Engine& engine, NetworkBackendSettings settings);
    ~NetworkBackend() override;
    NetworkBackend(const NetworkBackend&) = delete;
    NetworkBackend& operator=(const NetworkBackend&) = delete;

    void LoginWithCustomId(const std::string& customId, bool createAccount, Answer<BackendLogin> done,
                           Fail fail) override;
    void LoginWithEmail(const std::string& email, const std::string& password, bool makeCurrent,
                        Answer<BackendLogin> done, Fail fail) override;
    void GetAccountInfo(Answer<BackendAccount> done, Fail fail) override;
    void AddUsernamePassword(const std::string& username, const std::string& email, const std::string& password,
                             Done done, Fail fail) override;
    void SendAccountRecoveryEmail(const std::string& email, const std::string& titleId, Done done, Fail fail) override;
    void UpdateDisplayName(const std::string& displayName, Answer<std::string> done, Fail fail) override;
    void GetServerTime(Answer<int64_t> done, Fail fail) override;
    void GetUserData(const std::vector<std::string>& keys, Answer<BackendRecords> done, Fail fail) override;
    void UpdateUserData(const std::map<std::string, std::string>& values, bool isPublic, Done done, Fail fail) override;
    void GetTitleData(const std::vector<std::string>& keys, Answer<TitleData> done, Fail fail) override;
    void UpdatePlayerStatistics(const std::vector<BackendStatistic>& statistics, Done done, Fail fail) override;
    void GetLeaderboard(const LeaderboardQuery& query, Answer<Leaderboard> done, Fail fail) override;
    void GetLeaderboardAroundPlayer(const LeaderboardQuery& query, Answer<Leaderboard> done, Fail fail) override;
    void LinkSocialAccount(const std::string& accessToken, bool forceLink, Done done, Fail fail) override;
    void UnlinkSocialAccount(Done done, Fail fail) override;
    void LinkCustomId(const std::string& customId, bool forceLink, Done done, Fail fail) override;
    void UnlinkCustomId(const std::string& customId, Done done, Fail fail) override;

    // Waits, at most `timeout`, until every request made so far is answered and its answer posted.
    bool WaitIdle(std::chrono::milliseconds timeout);

    struct Shared;  // what the worker shares with the client; internal

private:
    template <class Wire, class T, class Convert>
    void Submit(const char* route, std::string body, Convert convert, Answer<T> done, Fail fail,
                bool makesTicketCurrent = false);
    void SubmitDone(const char* route, std::string body, Done done, Fail fail);

    engine::Engine& engine_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

}  // namespace platform
