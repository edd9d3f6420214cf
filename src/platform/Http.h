#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"

namespace platform {

// How a request ended: an answer in the 200s, no answer at all (refused, timed out, too large,
// not allowed), or an answer with an error status.
enum class HttpResult { Success, NetworkError, HttpError };

struct HttpResponse {
    HttpResult result = HttpResult::NetworkError;
    int status = 0;     // the HTTP status, when an answer arrived
    std::string body;   // the whole answer, kept in memory
    std::string error;  // why it failed, for the log
    bool Ok() const { return result == HttpResult::Success; }
};

struct HttpRequest {
    std::string method = "GET";  // GET or POST
    std::string url;
    std::string body;  // POST only
    std::string contentType;
    std::vector<std::string> headers;  // "Name: value"
    std::chrono::milliseconds timeout{15000};
    std::chrono::milliseconds connectTimeout{10000};
    std::size_t maxBytes = 0;  // 0: the client's cap
};

struct HttpSettings {
    // Plain http is only for loopback (tests, the local backend) unless this is set.
    bool allowPlainHttp = false;
    std::size_t maxBytes = 16u << 20;
};

// The game's HTTP client. Requests run side by side on one worker thread; every answer is delivered
// on the main thread at the start of a frame, through the engine. Certificates are always checked.
// Destroying the client cancels what is still running, and a cancelled request is never answered.
// It can be added to the engine as a service, so it ends before the engine does; otherwise it must
// be destroyed first. Call it from the main thread.
class Http : public engine::EngineService {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using RequestId = uint64_t;

    explicit Http(engine::Engine& engine, HttpSettings settings = {});
    ~Http() override;
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    RequestId Get(const std::string& url, Callback done);
    RequestId Post(const std::string& url, std::string body, std::string contentType, Callback done);
    RequestId Send(HttpRequest request, Callback done);
    // The request stops and its callback is not called. Unknown or finished ids are ignored.
    void Cancel(RequestId id);
    // Cancels everything and stops the worker; later requests fail at once.
    void Shutdown();

    // Why the client would refuse this address, or empty when it would try it.
    std::string Refusal(const std::string& url) const;

    struct Shared;  // what the worker thread shares with the client; internal

private:
    engine::Engine& engine_;
    HttpSettings settings_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

}  // namespace platform
