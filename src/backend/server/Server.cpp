/*
 * Assembles the running server and answers its requests. Serve loads the publisher key, opens the
 * Service, builds a plain or TLS listener, starts the Mailer if a mail URL is set, binds the port
 * and then blocks until a signal or a failure ends it. Requests on the POST route run through
 * Handle on a pool thread, which asks the throttles before a password check and tells them the
 * outcome afterwards. The handlers hold references to Serve's locals, so those must outlive
 * listen_after_bind.
 */
#include "Server.h"

#include <httplib.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "Log.h"
#include "PublisherKey.h"
#include "backend/LoginThrottle.h"
#include "backend/Routes.h"
#include "backend/Service.h"
#include "backend/Wire.h"

namespace backend::server {

namespace {

// A steady clock, so that changing the system time cannot stretch or cut a throttle's wait; the
// values mean nothing outside this process.
int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SendError(httplib::Response& res, const Error& error, int status) {
    res.status = status;
    res.set_content(wire::Encode(error), wire::kContentType);
}

std::string TicketOf(const httplib::Request& req) {
    const std::string header = req.get_header_value(wire::kTicketHeader);
    const std::string scheme = wire::kTicketScheme;
    // rfind with position 0 is a starts-with test: "Bearer abc" gives "abc", while a missing
    // header or another scheme gives an empty ticket.
    return header.rfind(scheme, 0) == 0 ? header.substr(scheme.size()) : std::string();
}

// What guards the password checks: one throttle for addresses, one for the peers that ask.
struct Guards {
    LoginThrottle byAddress;
    LoginThrottle byPeer{LoginThrottle::Settings{20, 1000, 5 * 60 * 1000, 30 * 60 * 1000}};
};

void Handle(Service& service, Guards& guards, Mailer* mailer, const httplib::Request& req, httplib::Response& res) {
    const std::string name = req.matches[1];
    const std::string peer = req.remote_addr;
    std::string address;
    if (ChecksPassword(name)) {
        address = PasswordAddress(req.body);
        const int64_t now = NowMs();
        // Both throttles must let the request through, so the longer wait counts. They are asked
        // before HandleRequest, so a slowed request costs no password check.
        const int64_t wait = std::max(guards.byPeer.WaitMs(peer, now), guards.byAddress.WaitMs(address, now));
        if (wait > 0) {
            // Rounded up to whole seconds: 1 ms becomes 1 and 1500 ms becomes 2, so a client that
            // obeys does not come back too early.
            res.set_header("Retry-After", std::to_string((wait + 999) / 1000));
            SendError(res,
                      MakeError(ErrorCode::ServiceUnavailable,
                                "too many wrong passwords; try again in " + std::to_string((wait + 999) / 1000) + " s"),
                      429);
            return;
        }
    }
    Reply reply = HandleRequest(service, name, TicketOf(req), req.body);
    if (ChecksPassword(name)) {
        // Only a wrong email or password counts as a failure; other errors leave both throttles as
        // they are. A success is told to byAddress alone, so one good login does not wipe a peer's
        // failures on other addresses.
        if (reply.error && reply.error->code == static_cast<int>(ErrorCode::InvalidEmailOrPassword)) {
            guards.byPeer.Failed(peer, NowMs());
            guards.byAddress.Failed(address, NowMs());
        } else if (!reply.error) {
            guards.byAddress.Succeeded(address);
        }
    }
    if (mailer && name == "SendAccountRecoveryEmail" && !reply.error) mailer->Wake();
    res.status = reply.status;
    res.set_content(std::move(reply.body), wire::kContentType);
}

}  // namespace

int Serve(const ServerSettings& settings, const std::function<void(int port)>& onListening) {
    std::string keyError;
    auto publisherKey = LoadOrCreatePublisherKey(settings.folder, keyError);
    if (!publisherKey) {
        Log("cannot start: {}", keyError);
        return 1;
    }
    ServiceOptions options;
    options.folder = settings.folder;
    options.titleId = settings.titleId;
    options.publisherKey = *publisherKey;
    options.ticketLifetimeMs = settings.ticketLifetimeSeconds * 1000;
    std::unique_ptr<Service> service;
    try {
        service = std::make_unique<Service>(std::move(options));
    } catch (const std::exception& e) {
        Log("cannot open the data folder: {}", e.what());
        return 1;
    }

    std::unique_ptr<httplib::Server> server;
    // Either option alone turns TLS on, so that half a pair is refused below instead of being
    // served as plain HTTP.
    const bool tls = !settings.cert.empty() || !settings.key.empty();
    if (tls) {
        if (settings.cert.empty() || settings.key.empty()) {
            Log("cannot start: TLS needs both --cert and --key");
            return 1;
        }
        server = std::make_unique<httplib::SSLServer>(settings.cert.c_str(), settings.key.c_str());
    } else {
        server = std::make_unique<httplib::Server>();
    }
    if (!server->is_valid()) {
        Log("cannot start: the certificate or key cannot be read");
        return 1;
    }

    const int threads = settings.threads;
    server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server->set_payload_max_length(wire::kMaxRequestBytes);
    server->set_read_timeout(10, 0);
    server->set_write_timeout(10, 0);
    // A kept connection holds a worker, so none is kept long or for many requests.
    server->set_keep_alive_timeout(2);
    server->set_keep_alive_max_count(20);

    std::optional<Mailer> mailer;
    // Mailer cannot be copied or moved, so it is built in place. Without a URL the optional stays
    // empty, Handle gets a null pointer and messages wait in the outbox.
    if (!settings.mail.url.empty()) mailer.emplace(settings.folder / "outbox", settings.mail);

    Guards guards;
    Mailer* mail = mailer ? &*mailer : nullptr;
    server->Post(R"(/v1/([A-Za-z]+))", [&](const httplib::Request& req, httplib::Response& res) {
        Handle(*service, guards, mail, req, res);
    });
    server->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        // httplib also calls this for refusals that Handle answered itself; their body is already
        // set and must stay. Answers without a body, such as the one for an unknown route, get
        // theirs here.
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        const ErrorCode code = res.status == 413 ? ErrorCode::DataTooLarge : ErrorCode::InvalidParams;
        const std::string what = res.status == 413   ? "the request is too large"
                                 : res.status == 404 ? "no such request"
                                                     : "the request cannot be read";
        SendError(res, MakeError(code, what), res.status);
        return httplib::Server::HandlerResponse::Handled;
    }));
    server->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        SendError(res, MakeError(ErrorCode::InternalError, "the server failed"), 500);
    });
    // Route and status only: never a header, a body or a query.
    server->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        Log("{} {} {} {}", req.remote_addr, req.method, req.path, res.status);
    });

    int port = settings.port;
    // Binding happens before the stopper thread exists, so that a failure can simply return;
    // destroying a joinable std::thread on the way out would end the process.
    if (port == 0) {
        port = server->bind_to_any_port(settings.host);
        if (port < 0) port = -1;
    } else if (!server->bind_to_port(settings.host, port)) {
        port = -1;
    }
    if (port < 0) {
        Log("cannot listen on {}:{}", settings.host, settings.port);
        return 1;
    }

    // The signals were blocked by the caller, so this thread alone takes them and stops the server.
    std::thread stopper([&server] {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGINT);
        sigaddset(&set, SIGTERM);
        int signal = 0;
        sigwait(&set, &signal);
        server->stop();
    });
    Log("listening on {}://{}:{}", tls ? "https" : "http", settings.host, port);
    if (onListening) onListening(port);
    const bool ok = server->listen_after_bind();
    if (!ok && stopper.joinable()) {
        // Ended by a failure rather than a signal: wake the waiting thread so it can end.
        kill(getpid(), SIGTERM);
    }
    // stopper refers to server, so it must have ended before server is destroyed.
    stopper.join();
    Log("stopped");
    return 0;
}

}  // namespace backend::server
