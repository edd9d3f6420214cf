#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "platform/BackendClient.h"

namespace backend {
class Service;
}

namespace platform {

struct EmbeddedBackendSettings {
    std::filesystem::path folder;                      // the database and the mail outbox
    std::map<std::string, std::string> titleDataSeed;  // title data of a new database
    std::string titleId;
    std::string publisherKey;          // for the publisher operations of Core(); empty refuses them
    bool fastPasswordHashing = false;  // tests only
    // The service's clock, Unix milliseconds UTC, read on its worker thread; empty: the system's.
    std::function<int64_t()> nowMs;
};

// The backend inside the game's own process: the service core runs on a worker thread, one
// request after another, and each answer is posted to the engine, so it arrives at the start of a
// later frame. For the game's failure paths a test can make the backend unreachable, slow, or
// refuse one kind of request; a switch applies to the requests made after it is set.
// The engine must outlive the client; added to the engine as a service, it ends before the engine
// does. Destroying the client drops what has not been answered.
class EmbeddedBackend final : public BackendClient, public engine::EngineService {
public:
    // Opens or creates the database at once; throws backend::DatabaseFailure when it cannot.
    EmbeddedBackend(engine::Engine& engine, EmbeddedBackendSettings settings);
    ~EmbeddedBackend() override;
    EmbeddedBackend(const EmbeddedBackend&) = delete;
    EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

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

    // ---- test switches
    // Every request fails with ServiceUnavailable, as when there is no network.
    void SetUnreachable(bool unreachable);
    // Each request waits this long on the worker before it runs.
    void SetDelay(std::chrono::milliseconds delay);
    // Requests of this kind fail with `error` without reaching the core, until cleared.
    void FailRequest(BackendRequest request, BackendError error);
    void ClearFailures();
    // Title data answers give this value for the key instead of the stored one, until cleared, as
    // when the publisher has put out another configuration.
    void ServeTitleData(const std::string& key, std::string value);
    void ClearServedTitleData();
    // Waits, at most `timeout`, until every request made so far has run and its answer is posted,
    // so that a test on a virtual clock sees each answer at the next frame however slow the work.
    // False when the time ran out first.
    bool WaitIdle(std::chrono::milliseconds timeout);

    // The core itself, for the publisher's operations and for tools. It is safe from any thread.
    backend::Service& Core();

    struct Shared;  // what the worker shares with the client; internal

private:
    template <class T, class Call>
    void Submit(BackendRequest kind, Call call, Answer<T> done, Fail fail);
    template <class Call>
    void SubmitDone(BackendRequest kind, Call call, Done done, Fail fail);

    engine::Engine& engine_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

}  // namespace platform
