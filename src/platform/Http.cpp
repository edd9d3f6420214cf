/*
 * Runs HTTP requests with libcurl on one worker thread and gives the answers on the engine's main
 * thread. Send checks the address, queues the request and wakes the worker, which starts it,
 * drives it and passes the result to Deliver. The live set ties the threads together: an id enters
 * it in Send and leaves it when answered or cancelled, and a callback runs only if its id can
 * still be claimed. The mutex guards the queue, the live set and the stopping flag, while
 * transfers belong to the worker alone.
 */
#include "platform/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <map>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace platform {

namespace {

struct Pending {
    Http::RequestId id = 0;
    HttpRequest request;
    Http::Callback done;
};

// One request in flight. Kept behind a pointer: curl holds its address for the write callback.
struct Transfer {
    Http::RequestId id = 0;
    Http::Callback done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
    // The handle goes first, because curl uses the header list without copying it and the list
    // must outlive the handle.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so the body never passes the limit: with a limit of 1000 and 900
    // bytes held, a chunk of 200 is refused and one of 100 still fits.
    if (t.body.size() + n > t.maxBytes) {
        t.tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t.body.append(data, n);
    return n;
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    in_addr v4{};
    return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

void GlobalInit() {
    // Global setup must happen once per process, however many clients are created.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct Http::Shared {
    std::mutex mutex;
    bool stopping = false;
    RequestId nextId = 1;
    std::vector<Pending> queue;
    std::set<RequestId> live;  // asked for and neither answered nor cancelled
    CURLM* multi = nullptr;

    // True once for a live request, and it is no longer live afterwards.
    bool Claim(RequestId id) {
        std::lock_guard lock(mutex);
        return live.erase(id) != 0;
    }
    bool IsLive(RequestId id) {
        std::lock_guard lock(mutex);
        return live.count(id) != 0;
    }
};

namespace {

// Hands the answer to the main thread. The client may be gone or the request cancelled by then.
void Deliver(engine::Engine& engine, const std::shared_ptr<Http::Shared>& shared, Http::RequestId id,
             Http::Callback done, HttpResponse response) {
    std::weak_ptr<Http::Shared> weak = shared;
    engine.Post([weak, id, done = std::move(done), response = std::move(response)] {
        auto alive = weak.lock();
        // Claimed when the posted work runs, not when it is posted, so a Cancel made in between
        // still stops the callback.
        if (alive && alive->Claim(id) && done) done(response);
    });
}

std::unique_ptr<Transfer> Start(Pending& p, const HttpSettings& settings) {
    auto t = std::make_unique<Transfer>();
    t->id = p.id;
    t->done = std::move(p.done);
    // A request limit of 0 means the client's general limit.
    t->maxBytes = p.request.maxBytes ? p.request.maxBytes : settings.maxBytes;
    t->easy = curl_easy_init();
    if (!t->easy) return t;
    CURL* e = t->easy;
    const HttpRequest& r = p.request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // A redirect may not lead from a checked address to an unchecked one.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, settings.allowPlainHttp ? "http,https" : "https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for timeouts, which is unsuitable off the main thread.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeout.count()));
    // Stops early when the server announces a size over the limit; Collect catches answers that
    // grow past it unannounced.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Tilvaro");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    // Lets the worker get from a finished curl handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    for (const auto& h : r.headers) t->headers = curl_slist_append(t->headers, h.c_str());
    if (!r.contentType.empty()) t->headers = curl_slist_append(t->headers, ("Content-Type: " + r.contentType).c_str());
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    if (r.method == "POST") {
        // The size must be set before the copy, since curl then copies exactly that many bytes,
        // zero bytes included. The copy is needed because the queued request is destroyed while
        // the transfer still runs.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
    }
    return t;
}

HttpResponse Finish(Transfer& t, CURLcode code) {
    HttpResponse response;
    long status = 0;
    // Stays 0 when no response came back, for example after a failed connection.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (code == CURLE_OK) {
        // A 204 is a success and a 404 an HttpError; both keep the body, so callers can read the
        // server's error text.
        response.result = status >= 200 && status < 300 ? HttpResult::Success : HttpResult::HttpError;
        response.body = std::move(t.body);
        if (response.result == HttpResult::HttpError) response.error = "HTTP status " + std::to_string(status);
        return response;
    }
    response.result = HttpResult::NetworkError;
    // When Collect stops a transfer, curl reports just a write error, so the flag is what gives
    // the caller the real reason.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        response.error = "answer larger than " + std::to_string(t.maxBytes) + " bytes";
    else
        response.error = t.error[0] ? t.error : curl_easy_strerror(code);
    return response;
}

// The worker: starts what was asked for, drops what was cancelled, and hands each finished answer
// to the main thread. It sleeps in curl until a transfer moves or the client wakes it.
void Work(std::shared_ptr<Http::Shared> shared, HttpSettings settings, engine::Engine& engine) {
    std::map<Http::RequestId, std::unique_ptr<Transfer>> active;
    auto drop = [&](std::map<Http::RequestId, std::unique_ptr<Transfer>>::iterator it) {
        curl_multi_remove_handle(shared->multi, it->second->easy);
        // A callback belongs to the main thread, down to the destruction of what it holds.
        if (it->second->done) engine.Post([unused = std::move(it->second->done)] {});
        return active.erase(it);
    };
    for (;;) {
        std::vector<Pending> fresh;
        {
            std::lock_guard lock(shared->mutex);
            if (shared->stopping) break;
            // Takes the whole queue in one swap, so the lock is not held while curl handles are
            // set up.
            fresh.swap(shared->queue);
        }
        for (auto& p : fresh) {
            auto t = Start(p, settings);
            if (!t->easy) {
                Deliver(engine, shared, t->id, std::move(t->done), {HttpResult::NetworkError, 0, {}, "no handle"});
                continue;
            }
            curl_multi_add_handle(shared->multi, t->easy);
            active.emplace(t->id, std::move(t));
        }
        // Cancelled transfers are dropped before curl moves any data. The drop returns the next
        // entry, which keeps the loop valid while erasing.
        for (auto it = active.begin(); it != active.end();) it = shared->IsLive(it->first) ? std::next(it) : drop(it);

        int running = 0;
        curl_multi_perform(shared->multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(shared->multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            char* own = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &own);
            auto* t = reinterpret_cast<Transfer*>(own);
            // Copied out now because curl's message is no longer valid once drop removes the
            // handle.
            const CURLcode code = msg->data.result;
            auto it = active.find(t->id);
            Deliver(engine, shared, t->id, std::move(t->done), Finish(*t, code));
            drop(it);
        }
        // Waits at most a second. A wakeup sent before the wait begins makes it return at once, so
        // a request queued just after the swap is not left waiting.
        curl_multi_poll(shared->multi, nullptr, 0, 1000, nullptr);
    }
    while (!active.empty()) drop(active.begin());
}

}  // namespace

Http::Http(engine::Engine& engine, HttpSettings settings)
    : engine_(engine), settings_(settings), shared_(std::make_shared<Shared>()) {
    GlobalInit();
    // Created before the thread starts, as the worker uses it without checking.
    shared_->multi = curl_multi_init();
    worker_ = std::thread(Work, shared_, settings_, std::ref(engine));
}

Http::~Http() { Shutdown(); }

void Http::Shutdown() {
    {
        std::lock_guard lock(shared_->mutex);
        // Makes a second call harmless, such as the destructor's after an explicit Shutdown.
        if (shared_->stopping && !worker_.joinable()) return;
        shared_->stopping = true;
        // With no live ids, answers already posted but not yet run are discarded as well.
        shared_->live.clear();
        shared_->queue.clear();
    }
    if (worker_.joinable()) {
        curl_multi_wakeup(shared_->multi);
        // The worker takes its remaining transfers out of the multi handle before it ends, so the
        // handle can be cleaned up only after this join.
        worker_.join();
    }
    if (shared_->multi) {
        curl_multi_cleanup(shared_->multi);
        shared_->multi = nullptr;
    }
}

Http::RequestId Http::Get(const std::string& url, Callback done) {
    HttpRequest request;
    request.url = url;
    return Send(std::move(request), std::move(done));
}

Http::RequestId Http::Post(const std::string& url, std::string body, std::string contentType, Callback done) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    return Send(std::move(request), std::move(done));
}

std::string Http::Refusal(const std::string& url) const {
    CURLU* parsed = curl_url();
    std::string why;
    char* scheme = nullptr;
    char* host = nullptr;
    // No scheme is guessed, so an address without one is refused here. If parsing stops early, the
    // pointers stay null, which curl_free accepts.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        why = "not a valid address";
    } else if (std::string(scheme) == "http") {
        if (!settings_.allowPlainHttp && !IsLoopbackHost(host)) why = "plain http is only allowed to this machine";
    } else if (std::string(scheme) != "https") {
        why = "only http and https are allowed";
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return why;
}

Http::RequestId Http::Send(HttpRequest request, Callback done) {
    std::string refusal = Refusal(request.url);
    // A later reason replaces an earlier one: a bad method hides a bad address, and a client that
    // has shut down hides both.
    if (request.method != "GET" && request.method != "POST") refusal = "unsupported method " + request.method;
    RequestId id = 0;
    {
        std::lock_guard lock(shared_->mutex);
        id = shared_->nextId++;
        if (shared_->stopping) refusal = "the client has shut down";
        if (refusal.empty()) shared_->queue.push_back({id, std::move(request), std::move(done)});
        // Refused requests are entered too, otherwise Deliver could not claim the id and the
        // caller would get no answer.
        shared_->live.insert(id);
    }
    if (!refusal.empty()) {
        // Still answered on a later frame, so callers see one order of events whatever happens.
        engine::Log::Warning("http: {}: {}", request.url, refusal);
        // The request and callback were moved into the queue only if nothing was refused, so both
        // are still whole here.
        Deliver(engine_, shared_, id, std::move(done), {HttpResult::NetworkError, 0, {}, refusal});
    } else {
        curl_multi_wakeup(shared_->multi);
    }
    return id;
}

void Http::Cancel(RequestId id) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->live.erase(id);
    }
    // Wakes the worker so it drops the transfer now instead of after its wait; after Shutdown the
    // handle is null and there is nothing to wake.
    if (shared_->multi) curl_multi_wakeup(shared_->multi);
}

}  // namespace platform
