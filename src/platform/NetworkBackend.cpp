/*
 * Sends each backend call as a JSON POST from one worker thread and brings the outcome back to the
 * main thread through the engine. The public request methods encode their arguments and go through
 * Submit, which queues a job. Work runs the jobs one at a time: Shared::Post does the transfer and
 * Read turns the answer into a value or an error. The login ticket and the curl handle are used by
 * the worker without a lock, while the mutex guards the queue and the running count. The
 * destructor stops and joins the worker before it frees the handle.
 */
#include "platform/NetworkBackend.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <type_traits>

#include "backend/Wire.h"

namespace platform {

namespace {

namespace wire = backend::wire;
using backend::ErrorCode;
using backend::MakeError;

// The title data holds the whole configuration; anything larger is not an answer of ours.
constexpr std::size_t kMaxAnswerBytes = 40u << 20;

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    in_addr v4{};
    return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

struct Exchange {
    std::string body;
    bool tooLarge = false;
};

// curl calls this for each piece of the answer, and a return other than the size given aborts the
// transfer. The check comes before the append, so body never grows past kMaxAnswerBytes.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& e = *static_cast<Exchange*>(user);
    const std::size_t n = size * count;
    if (e.body.size() + n > kMaxAnswerBytes) {
        e.tooLarge = true;
        return 0;
    }
    e.body.append(data, n);
    return n;
}

}  // namespace

struct NetworkBackend::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    // Jobs taken off the queue but not finished, 0 or 1 with the single worker. WaitIdle needs it
    // because a job in progress is no longer in jobs.
    int running = 0;
    // Set under the mutex so the worker cannot miss the wake-up, and atomic because the progress
    // callback and the jobs read it without the lock.
    std::atomic<bool> stopping{false};

    // Touched by the worker only.
    NetworkBackendSettings settings;
    std::string ticket;  // secret: never logged
    CURL* curl = nullptr;

    // One POST to the server: the answer's status and body, or the failure as an error.
    backend::Outcome<std::pair<long, std::string>> Post(const char* route, const std::string& body) {
        if (!curl) curl = curl_easy_init();
        if (!curl) return MakeError(ErrorCode::ServiceUnavailable, "no HTTP handle");
        // Clears the last request's options but keeps open connections for reuse, so every option
        // must be set again below.
        curl_easy_reset(curl);
        const std::string url = settings.url + wire::kRoutePrefix + route;
        Exchange exchange;
        char error[CURL_ERROR_SIZE] = {};
        curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
        // A header name with no value removes the header: curl then does not send Expect:
        // 100-continue and wait for a reply before a larger body.
        headers = curl_slist_append(headers, "Expect:");
        if (!ticket.empty())
            headers = curl_slist_append(
                headers, (std::string(wire::kTicketHeader) + ": " + wire::kTicketScheme + ticket).c_str());
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect is not followed, so the ticket goes to no other address; its 3xx status ends
        // as an error in Read.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tilvaro");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // curl keeps only the pointer, so body must stay alive until curl_easy_perform returns.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
        // Closing the client stops a transfer in progress rather than waiting out its time-out.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(
            curl, CURLOPT_XFERINFOFUNCTION, +[](void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
                return static_cast<Shared*>(self)->stopping.load() ? 1 : 0;
            });
        const CURLcode code = curl_easy_perform(curl);
        curl_slist_free_all(headers);
        // Only failed transfers come here; an HTTP error status is still CURLE_OK and goes to the
        // caller with its body.
        if (code != CURLE_OK) {
            std::string why =
                exchange.tooLarge ? "the answer is too large" : (error[0] ? error : curl_easy_strerror(code));
            return MakeError(ErrorCode::ServiceUnavailable, "the backend cannot be reached: " + why);
        }
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        return std::make_pair(status, std::move(exchange.body));
    }
};

namespace {

void Work(NetworkBackend::Shared* shared) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, [shared] { return shared->stopping || !shared->jobs.empty(); });
            // Stopping wins over queued jobs: they are dropped, not worked off.
            if (shared->stopping) return;
            job = std::move(shared->jobs.front());
            shared->jobs.pop_front();
            // Counted under the same lock as the pop, so WaitIdle never sees a job that is in
            // neither place.
            ++shared->running;
        }
        job();
        {
            std::lock_guard lock(shared->mutex);
            --shared->running;
        }
        shared->idle.notify_all();
    }
}

// The answer of a request as the game sees it: the decoded value, the server's refusal, or a
// failure when the answer is not one of ours.
template <class Wire>
backend::Outcome<Wire> Read(const backend::Outcome<std::pair<long, std::string>>& posted) {
    if (!posted.Ok()) return posted.GetError();
    const auto& [status, body] = posted.Value();
    if (status == 200) {
        Wire value{};
        if (auto bad = wire::Decode(body, value))
            return MakeError(ErrorCode::InternalError, "the backend's answer cannot be read: " + bad->message);
        return value;
    }
    // A refusal in the server's own form keeps its error. Other bodies, such as a proxy's error
    // page, become ServiceUnavailable with the status, as in "the backend answered HTTP 502".
    if (auto refusal = wire::DecodeError(body)) return *refusal;
    return MakeError(ErrorCode::ServiceUnavailable, "the backend answered HTTP " + std::to_string(status));
}

}  // namespace

std::string NetworkBackend::Refusal(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string why;
    char* scheme = nullptr;
    char* host = nullptr;
    // With no flags set curl does not guess a scheme, so an address without one is refused here. A
    // step that fails skips the rest and leaves scheme or host null, which curl_free accepts.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        why = "not a valid address";
    } else if (std::string(scheme) == "http") {
        if (!IsLoopbackHost(host)) why = "plain http is only allowed to this machine; use https";
    } else if (std::string(scheme) != "https") {
        why = "only http and https are allowed";
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return why;
}

NetworkBackend::NetworkBackend(engine::Engine& engine, NetworkBackendSettings settings)
    : engine_(engine), shared_(std::make_shared<Shared>()) {
    // curl's global set-up is done once, however many clients are made, and before this client's
    // worker can make a handle.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    while (!settings.url.empty() && settings.url.back() == '/') settings.url.pop_back();
    // Stored before the thread starts and not changed afterwards, so both threads may read the
    // settings without the lock.
    shared_->settings = std::move(settings);
    worker_ = std::thread(Work, shared_.get());
}

// The transfer in progress is aborted through the stop flag, and queued requests are dropped with
// neither callback called. The handle is freed after the join because the worker may use it until
// then.
NetworkBackend::~NetworkBackend() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        shared_->jobs.clear();
    }
    shared_->wake.notify_all();
    worker_.join();
    if (shared_->curl) curl_easy_cleanup(shared_->curl);
}

// True when the work ran out in time, false on a time-out. An answer is posted before its job
// ends, but its callback runs only when the engine handles the post.
bool NetworkBackend::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(shared_->mutex);
    return shared_->idle.wait_for(lock, timeout, [this] { return shared_->jobs.empty() && shared_->running == 0; });
}

// Queues the request; on the worker it is sent, its answer decoded as `Wire` and turned into the
// game's `T` by `convert`, and the outcome posted to the main thread. A refused address fails every
// request the same way, still on a later frame.
template <class Wire, class T, class Convert>
void NetworkBackend::Submit(const char* route, std::string body, Convert convert, Answer<T> done, Fail fail,
                            bool makesTicketCurrent) {
    const std::string refusal = Refusal(shared_->settings.url);
    Shared* shared = shared_.get();
    // The posted callback holds only a weak pointer: once the client is destroyed, lock fails and
    // the answer is dropped. The job itself may use the raw pointer because the destructor joins
    // the worker.
    std::weak_ptr<Shared> weak = shared_;
    engine::Engine* engine = &engine_;
    auto job = [shared, weak, engine, route, refusal, makesTicketCurrent, body = std::move(body),
                convert = std::move(convert), done = std::move(done), fail = std::move(fail)]() mutable {
        backend::Outcome<Wire> answer = refusal.empty()
                                            ? Read<Wire>(shared->Post(route, body))
                                            : backend::Outcome<Wire>(MakeError(ErrorCode::ServiceUnavailable, refusal));
        // A client being destroyed neither takes the ticket nor posts an answer.
        if (shared->stopping) return;
        if constexpr (std::is_same_v<Wire, backend::Login>) {
            // Set on the worker before the next job is taken, so a request queued behind the login
            // already carries the ticket. A failed login leaves the old ticket in force.
            if (answer.Ok() && makesTicketCurrent) shared->ticket = answer.Value().loginTicket;
        }
        std::optional<T> value;
        if (answer.Ok()) value = convert(answer.Value());
        std::optional<BackendError> error;
        if (!answer.Ok()) error = answer.GetError();
        engine->Post(
            [weak, done = std::move(done), fail = std::move(fail), value = std::move(value), error = std::move(error)] {
                if (!weak.lock()) return;
                // Exactly one of value and error is set, so at most one callback runs, and either
                // callback may be empty.
                if (value) {
                    if (done) done(*value);
                } else if (fail) {
                    fail(*error);
                }
            });
    };
    {
        std::lock_guard lock(shared_->mutex);
        shared_->jobs.push_back(std::move(job));
    }
    shared_->wake.notify_all();
}

void NetworkBackend::SubmitDone(const char* route, std::string body, Done done, Fail fail) {
    Answer<backend::Nothing> answer;
    // An empty done leaves answer empty too; wrapped, it would pass Submit's check and throw when
    // called.
    if (done) answer = [done = std::move(done)](const backend::Nothing&) { done(); };
    Submit<backend::Nothing>(
        route, std::move(body), [](const backend::Nothing& n) { return n; }, std::move(answer), std::move(fail));
}

namespace {
template <class T>
T Same(const T& v) {
    return v;
}
}  // namespace

void NetworkBackend::LoginWithCustomId(const std::string& customId, bool createAccount, Answer<BackendLogin> done,
                                       Fail fail) {
    Submit<BackendLogin>("LoginWithCustomId", wire::Encode(wire::CustomIdLogin{customId, createAccount}),
                         Same<BackendLogin>, std::move(done), std::move(fail), true);
}

void NetworkBackend::LoginWithEmail(const std::string& email, const std::string& password, bool makeCurrent,
                                    Answer<BackendLogin> done, Fail fail) {
    // With makeCurrent false the caller still gets the login, but later requests go on with the
    // ticket already in force, if any.
    Submit<BackendLogin>("LoginWithEmail", wire::Encode(wire::EmailLogin{email, password}), Same<BackendLogin>,
                         std::move(done), std::move(fail), makeCurrent);
}

void NetworkBackend::GetAccountInfo(Answer<BackendAccount> done, Fail fail) {
    Submit<BackendAccount>("GetAccountInfo", "{}", Same<BackendAccount>, std::move(done), std::move(fail));
}

void NetworkBackend::AddUsernamePassword(const std::string& username, const std::string& email,
                                         const std::string& password, Done done, Fail fail) {
    SubmitDone("AddUsernamePassword", wire::Encode(wire::EmailRegistration{username, email, password}), std::move(done),
               std::move(fail));
}

void NetworkBackend::SendAccountRecoveryEmail(const std::string& email, const std::string& titleId, Done done,
                                              Fail fail) {
    SubmitDone("SendAccountRecoveryEmail", wire::Encode(wire::RecoveryRequest{email, titleId}), std::move(done),
               std::move(fail));
}

void NetworkBackend::UpdateDisplayName(const std::string& displayName, Answer<std::string> done, Fail fail) {
    // The same wire type goes both ways, and the callback gets the name from the answer, not the
    // one passed in.
    Submit<wire::DisplayNameChange>(
        "UpdateDisplayName", wire::Encode(wire::DisplayNameChange{displayName}),
        [](const wire::DisplayNameChange& c) { return c.displayName; }, std::move(done), std::move(fail));
}

void NetworkBackend::GetServerTime(Answer<int64_t> done, Fail fail) {
    Submit<wire::ServerTime>(
        "GetServerTime", "{}", [](const wire::ServerTime& t) { return t.timeMs; }, std::move(done), std::move(fail));
}

void NetworkBackend::GetUserData(const std::vector<std::string>& keys, Answer<BackendRecords> done, Fail fail) {
    Submit<BackendRecords>("GetUserData", wire::Encode(wire::KeyList{keys}), Same<BackendRecords>, std::move(done),
                           std::move(fail));
}

void NetworkBackend::UpdateUserData(const std::map<std::string, std::string>& values, bool isPublic, Done done,
                                    Fail fail) {
    SubmitDone("UpdateUserData", wire::Encode(backend::RecordUpdate{values, {}, isPublic}), std::move(done),
               std::move(fail));
}

void NetworkBackend::GetTitleData(const std::vector<std::string>& keys, Answer<TitleData> done, Fail fail) {
    Submit<TitleData>("GetTitleData", wire::Encode(wire::KeyList{keys}), Same<TitleData>, std::move(done),
                      std::move(fail));
}

void NetworkBackend::UpdatePlayerStatistics(const std::vector<BackendStatistic>& statistics, Done done, Fail fail) {
    SubmitDone("UpdatePlayerStatistics", wire::Encode(wire::StatisticUpdates{statistics}), std::move(done),
               std::move(fail));
}

void NetworkBackend::GetLeaderboard(const LeaderboardQuery& query, Answer<Leaderboard> done, Fail fail) {
    // The query is encoded here, on the calling thread, so it need not outlive the call.
    Submit<Leaderboard>("GetLeaderboard", wire::Encode(query), Same<Leaderboard>, std::move(done), std::move(fail));
}

void NetworkBackend::GetLeaderboardAroundPlayer(const LeaderboardQuery& query, Answer<Leaderboard> done, Fail fail) {
    Submit<Leaderboard>("GetLeaderboardAroundPlayer", wire::Encode(query), Same<Leaderboard>, std::move(done),
                        std::move(fail));
}

void NetworkBackend::LinkSocialAccount(const std::string& accessToken, bool forceLink, Done done, Fail fail) {
    SubmitDone("LinkSocialAccount", wire::Encode(wire::SocialLink{accessToken, forceLink}), std::move(done),
               std::move(fail));
}

void NetworkBackend::UnlinkSocialAccount(Done done, Fail fail) {
    SubmitDone("UnlinkSocialAccount", "{}", std::move(done), std::move(fail));
}

void NetworkBackend::LinkCustomId(const std::string& customId, bool forceLink, Done done, Fail fail) {
    // forceLink is only passed on; its effect is up to the server.
    SubmitDone("LinkCustomId", wire::Encode(wire::CustomIdLink{customId, forceLink}), std::move(done), std::move(fail));
}

void NetworkBackend::UnlinkCustomId(const std::string& customId, Done done, Fail fail) {
    SubmitDone("UnlinkCustomId", wire::Encode(wire::CustomIdUnlink{customId}), std::move(done), std::move(fail));
}

}  // namespace platform
