/*
 * Turns each client request into a job that one worker thread runs against the service core, and
 * posts the outcome back through the engine. The request methods capture their arguments and name
 * their kind; Submit reads the switches, queues the job and wakes Work, which takes jobs from the
 * front. The ticket that a login leaves in Shared is what later jobs pass to the core. The mutex
 * guards the queue, the running count, the stop flag and the switches, while the ticket needs no
 * lock because only jobs touch it.
 */
#include "platform/EmbeddedBackend.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include "backend/Service.h"
#include "engine/core/Engine.h"

namespace platform {

// The client holds the one lasting shared_ptr to this and posted answers hold weak ones, so its
// end is how they learn that the client is gone.
struct EmbeddedBackend::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    int running = 0;  // jobs taken from the queue and not finished
    std::condition_variable idle;
    bool stopping = false;

    // The switches, read on the main thread when a request is made.
    bool unreachable = false;
    std::chrono::milliseconds delay{0};
    std::map<BackendRequest, BackendError> failures;
    std::map<std::string, std::string> servedTitleData;

    // Touched by the worker only: requests run in the order they were made, so a login's ticket
    // is in force for every request made after it.
    std::string ticket;
    std::unique_ptr<backend::Service> core;

    // Waits on the worker; false when the client is closing meanwhile.
    bool Sleep(std::chrono::milliseconds delay) {
        std::unique_lock lock(mutex);
        // Submit notifies the same condition variable, so the predicate looks at the stop flag
        // alone: with a delay of 200 ms, a request queued after 50 ms may wake this wait, which
        // finds stopping false and sleeps the remaining 150 ms.
        return !wake.wait_for(lock, delay, [this] { return stopping; });
    }
};

namespace {

void Work(EmbeddedBackend::Shared* shared) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, [shared] { return shared->stopping || !shared->jobs.empty(); });
            // The flag is looked at before the queue, so no further job starts once the destructor
            // has set it.
            if (shared->stopping) return;
            job = std::move(shared->jobs.front());
            shared->jobs.pop_front();
            // Counted under the same lock that takes the job out; otherwise WaitIdle could see an
            // empty queue and a count of zero while this job has yet to run.
            ++shared->running;
        }
        // Runs without the mutex, because Sleep takes it on this same thread and the main thread
        // must be able to queue requests and set switches meanwhile.
        job();
        {
            std::lock_guard lock(shared->mutex);
            // The job has posted its answer by now, unless the client is closing, so the count may
            // drop.
            --shared->running;
        }
        shared->idle.notify_all();
    }
}

backend::ServiceOptions CoreOptions(EmbeddedBackendSettings settings) {
    backend::ServiceOptions options;
    options.folder = std::move(settings.folder);
    options.titleDataSeed = std::move(settings.titleDataSeed);
    options.titleId = std::move(settings.titleId);
    options.publisherKey = std::move(settings.publisherKey);
    options.fastPasswordHashing = settings.fastPasswordHashing;
    // An empty function is not passed on, so the options keep the clock they start with.
    if (settings.nowMs) options.nowMs = std::move(settings.nowMs);
    return options;
}

}  // namespace

EmbeddedBackend::EmbeddedBackend(engine::Engine& engine, EmbeddedBackendSettings settings)
    : engine_(engine), shared_(std::make_shared<Shared>()) {
    // The core is made before the thread starts: if it throws, there is no joinable thread, whose
    // destruction would end the process.
    shared_->core = std::make_unique<backend::Service>(CoreOptions(std::move(settings)));
    worker_ = std::thread(Work, shared_.get());
}

EmbeddedBackend::~EmbeddedBackend() {
    {
        std::lock_guard lock(shared_->mutex);
        // Set under the mutex so that the worker cannot test the flag just before the change and
        // then fall asleep after the notification.
        shared_->stopping = true;
        // Requests still queued end here with neither done nor fail called.
        shared_->jobs.clear();
    }
    shared_->wake.notify_all();
    // Waits for a call already inside the core to finish. The mutex must be free by now, since the
    // worker takes it again after the job.
    worker_.join();
}

// Calls made through this reference bypass the queue, so the switches do not affect them and
// WaitIdle does not wait for them. The reference is good only while the client lives.
backend::Service& EmbeddedBackend::Core() { return *shared_->core; }

void EmbeddedBackend::SetUnreachable(bool unreachable) {
    std::lock_guard lock(shared_->mutex);
    shared_->unreachable = unreachable;
}

void EmbeddedBackend::SetDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(shared_->mutex);
    shared_->delay = delay;
}

void EmbeddedBackend::FailRequest(BackendRequest request, BackendError error) {
    std::lock_guard lock(shared_->mutex);
    // One error is kept per kind; setting a second one replaces the first.
    shared_->failures[request] = std::move(error);
}

void EmbeddedBackend::ClearFailures() {
    std::lock_guard lock(shared_->mutex);
    shared_->failures.clear();
}

void EmbeddedBackend::ServeTitleData(const std::string& key, std::string value) {
    std::lock_guard lock(shared_->mutex);
    shared_->servedTitleData[key] = std::move(value);
}

void EmbeddedBackend::ClearServedTitleData() {
    std::lock_guard lock(shared_->mutex);
    shared_->servedTitleData.clear();
}

bool EmbeddedBackend::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(shared_->mutex);
    // An empty queue is not enough, as the last job may have been taken out and still be running.
    // With nothing queued or running this returns true at once.
    return shared_->idle.wait_for(lock, timeout, [this] { return shared_->jobs.empty() && shared_->running == 0; });
}

// Queues `call` (Outcome<T>(Shared&), run on the worker) and posts its outcome to the main thread.
// The posted answer holds the shared state weakly: once the client is gone it is dropped.
template <class T, class Call>
void EmbeddedBackend::Submit(BackendRequest kind, Call call, Answer<T> done, Fail fail) {
    std::optional<BackendError> forced;
    std::lock_guard lock(shared_->mutex);
    // Being unreachable takes precedence over a failure set for this kind. The result is copied
    // into the job, so switching it back later does not change requests already queued.
    if (shared_->unreachable)
        forced = backend::MakeError(backend::ErrorCode::ServiceUnavailable, "the backend cannot be reached");
    else if (auto it = shared_->failures.find(kind); it != shared_->failures.end())
        forced = it->second;
    const auto delay = shared_->delay;
    // The job uses a plain pointer, which stays good because the destructor joins the worker
    // before the shared state is released.
    Shared* shared = shared_.get();
    std::weak_ptr<Shared> weak = shared_;
    engine::Engine* engine = &engine_;
    // The lambda is mutable so that done and fail can be moved on into the posted answer; each job
    // runs once, so nothing needs them afterwards.
    shared_->jobs.push_back([shared, weak, engine, delay, forced, call = std::move(call), done = std::move(done),
                             fail = std::move(fail)]() mutable {
        // Sleep returns false when the client is closing, and the request is then dropped
        // unanswered.
        if (delay.count() > 0 && !shared->Sleep(delay)) return;
        // Comes after the delay, so a forced failure can be slow as well, and before the call, so
        // the core is left untouched.
        if (forced) {
            engine->Post([weak, fail = std::move(fail), error = *forced] {
                if (weak.lock() && fail) fail(error);
            });
            return;
        }
        backend::Outcome<T> outcome = call(*shared);
        engine->Post([weak, done = std::move(done), fail = std::move(fail), outcome = std::move(outcome)] {
            // Checked when the answer is delivered, not when it is posted, as the client may go
            // away in between.
            if (!weak.lock()) return;
            if (outcome.Ok()) {
                if (done) done(outcome.Value());
            } else if (fail) {
                fail(outcome.GetError());
            }
        });
    });
    shared_->wake.notify_all();
}

template <class Call>
void EmbeddedBackend::SubmitDone(BackendRequest kind, Call call, Done done, Fail fail) {
    Answer<backend::Nothing> answer;
    // An empty done must leave the answer empty too: a wrapper around it would pass the check in
    // Submit and then throw when called.
    if (done) answer = [done = std::move(done)](const backend::Nothing&) { done(); };
    Submit<backend::Nothing>(kind, std::move(call), std::move(answer), std::move(fail));
}

void EmbeddedBackend::LoginWithCustomId(const std::string& customId, bool createAccount, Answer<BackendLogin> done,
                                        Fail fail) {
    // Arguments are captured by value because the job runs after the caller's references may have
    // ended.
    auto call = [customId, createAccount](Shared& s) {
        auto outcome = s.core->LoginWithCustomId(customId, createAccount);
        // A failed login leaves the earlier ticket in force.
        if (outcome.Ok()) s.ticket = outcome.Value().loginTicket;
        return outcome;
    };
    Submit<BackendLogin>(BackendRequest::LoginWithCustomId, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::LoginWithEmail(const std::string& email, const std::string& password, bool makeCurrent,
                                     Answer<BackendLogin> done, Fail fail) {
    auto call = [email, password, makeCurrent](Shared& s) {
        auto outcome = s.core->LoginWithEmail(email, password);
        // Without makeCurrent the login is answered as usual, but later requests still go out
        // under the earlier ticket.
        if (outcome.Ok() && makeCurrent) s.ticket = outcome.Value().loginTicket;
        return outcome;
    };
    Submit<BackendLogin>(BackendRequest::LoginWithEmail, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::GetAccountInfo(Answer<BackendAccount> done, Fail fail) {
    auto call = [](Shared& s) { return s.core->GetAccountInfo(s.ticket); };
    Submit<BackendAccount>(BackendRequest::GetAccountInfo, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::AddUsernamePassword(const std::string& username, const std::string& email,
                                          const std::string& password, Done done, Fail fail) {
    auto call = [username, email, password](Shared& s) {
        return s.core->AddUsernamePassword(s.ticket, username, email, password);
    };
    SubmitDone(BackendRequest::AddUsernamePassword, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::SendAccountRecoveryEmail(const std::string& email, const std::string& titleId, Done done,
                                               Fail fail) {
    auto call = [email, titleId](Shared& s) { return s.core->SendAccountRecoveryEmail(email, titleId); };
    SubmitDone(BackendRequest::SendAccountRecoveryEmail, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::UpdateDisplayName(const std::string& displayName, Answer<std::string> done, Fail fail) {
    auto call = [displayName](Shared& s) { return s.core->UpdateDisplayName(s.ticket, displayName); };
    Submit<std::string>(BackendRequest::UpdateDisplayName, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::GetServerTime(Answer<int64_t> done, Fail fail) {
    auto call = [](Shared& s) { return s.core->GetServerTime(); };
    Submit<int64_t>(BackendRequest::GetServerTime, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::GetUserData(const std::vector<std::string>& keys, Answer<BackendRecords> done, Fail fail) {
    auto call = [keys](Shared& s) { return s.core->GetUserData(s.ticket, keys); };
    Submit<BackendRecords>(BackendRequest::GetUserData, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::UpdateUserData(const std::map<std::string, std::string>& values, bool isPublic, Done done,
                                     Fail fail) {
    backend::RecordUpdate update{values, {}, isPublic};
    auto call = [update = std::move(update)](Shared& s) { return s.core->UpdateUserData(s.ticket, update); };
    SubmitDone(BackendRequest::UpdateUserData, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::GetTitleData(const std::vector<std::string>& keys, Answer<TitleData> done, Fail fail) {
    std::map<std::string, std::string> served;
    {
        // This lock has its own block because Submit locks the same mutex, which is not recursive.
        // Only the keys asked for are looked up, and their values are fixed at this moment.
        std::lock_guard lock(shared_->mutex);
        for (const auto& key : keys)
            if (auto it = shared_->servedTitleData.find(key); it != shared_->servedTitleData.end()) served.insert(*it);
    }
    auto call = [keys, served](Shared& s) {
        auto outcome = s.core->GetTitleData(s.ticket, keys);
        // Served values go over a successful answer only, and add a key the core did not return; a
        // core error passes through unchanged.
        if (outcome.Ok())
            for (const auto& [key, value] : served) outcome.Value()[key] = value;
        return outcome;
    };
    Submit<TitleData>(BackendRequest::GetTitleData, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::UpdatePlayerStatistics(const std::vector<BackendStatistic>& statistics, Done done, Fail fail) {
    auto call = [statistics](Shared& s) { return s.core->UpdatePlayerStatistics(s.ticket, statistics); };
    SubmitDone(BackendRequest::UpdatePlayerStatistics, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::GetLeaderboard(const LeaderboardQuery& query, Answer<Leaderboard> done, Fail fail) {
    auto call = [query](Shared& s) { return s.core->GetLeaderboard(s.ticket, query); };
    Submit<Leaderboard>(BackendRequest::GetLeaderboard, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::GetLeaderboardAroundPlayer(const LeaderboardQuery& query, Answer<Leaderboard> done, Fail fail) {
    auto call = [query](Shared& s) { return s.core->GetLeaderboardAroundPlayer(s.ticket, query); };
    Submit<Leaderboard>(BackendRequest::GetLeaderboardAroundPlayer, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::LinkSocialAccount(const std::string& accessToken, bool forceLink, Done done, Fail fail) {
    auto call = [accessToken, forceLink](Shared& s) {
        return s.core->LinkSocialAccount(s.ticket, accessToken, forceLink);
    };
    SubmitDone(BackendRequest::LinkSocialAccount, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::UnlinkSocialAccount(Done done, Fail fail) {
    auto call = [](Shared& s) { return s.core->UnlinkSocialAccount(s.ticket); };
    SubmitDone(BackendRequest::UnlinkSocialAccount, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::LinkCustomId(const std::string& customId, bool forceLink, Done done, Fail fail) {
    // Linking leaves the ticket alone; only the two logins replace it.
    auto call = [customId, forceLink](Shared& s) { return s.core->LinkCustomId(s.ticket, customId, forceLink); };
    SubmitDone(BackendRequest::LinkCustomId, std::move(call), std::move(done), std::move(fail));
}

void EmbeddedBackend::UnlinkCustomId(const std::string& customId, Done done, Fail fail) {
    auto call = [customId](Shared& s) { return s.core->UnlinkCustomId(s.ticket, customId); };
    SubmitDone(BackendRequest::UnlinkCustomId, std::move(call), std::move(done), std::move(fail));
}

}  // namespace platform
