/*
 * Runs the HTTP client against a real server on the loopback interface and checks both the answers
 * and how they are delivered. Requests are sent from the test thread, and their callbacks run
 * inside engine.Frame(), so the fixture keeps turning frames until an answer arrives. The tests
 * cover successful and failed answers, timeouts, the size cap, refused addresses, cancelling and
 * shutting down. LocalServer must be listening before a request is sent, and it is declared before
 * the client so that it outlives it.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "platform/Http.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

// A small server on 127.0.0.1 with one route per kind of answer.
class LocalServer {
public:
    LocalServer() {
        server_.Get("/hello",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such file", "text/plain");
        });
        // Holds the answer back for up to 300 sleeps of 10 ms, about 3 s. The stopping_ flag is
        // read on each turn, so tearing the server down does not have to wait out the full delay.
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        });
        // The body is 4096 bytes, which lies between the 1024 and 8192 byte limits used in the
        // size test.
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'z'), "application/octet-stream");
        });
        // Sends back the content type and the body joined by a bar, so one comparison shows that
        // both reached the server.
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        // One request a connection: a connection kept alive would hold up the server's stop.
        server_.set_keep_alive_max_count(1);
        // Binding also listens, so requests wait in the backlog until the thread serves them.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LocalServer() {
        // The order matters: the flag first releases a handler still sleeping in /slow, then stop
        // ends the listening loop, and join waits for the thread before server_ is destroyed under
        // it.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

// A port on which nothing listens: bound for a moment, then given back.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zero initialisation leaves the port at 0, which asks the system to pick a free one.
    // getsockname then reads back the chosen port, and ntohs turns it from network into host byte
    // order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

struct HttpFixture : ::testing::Test {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    std::thread::id mainThread = std::this_thread::get_id();

    // Runs frames until the answer comes; the answer must arrive inside a frame, on this thread.
    HttpResponse Await(Http& http, HttpRequest request) {
        std::optional<HttpResponse> answer;
        bool onMain = false;
        http.Send(std::move(request), [&](const HttpResponse& r) {
            onMain = std::this_thread::get_id() == mainThread;
            answer = r;
        });
        // Send may not call back directly, even for an address it refuses at once; callers can
        // rely on the answer coming in a later frame.
        EXPECT_FALSE(answer) << "answered before any frame ran";
        // The limit is 10 s of real time, because the network does not follow the virtual clock.
        // Each turn sleeps 2 ms to give the request time, then advances the virtual clock by one
        // frame of 1/60 s.
        for (auto until = std::chrono::steady_clock::now() + 10s;
             !answer && std::chrono::steady_clock::now() < until;) {
            std::this_thread::sleep_for(2ms);
            clock.Advance(1.0 / 60);
            engine.Frame();
        }
        EXPECT_TRUE(onMain);
        // If nothing came in time, a made-up network error is returned, so the caller's checks
        // fail with a readable reason instead of reading an empty optional.
        return answer.value_or(HttpResponse{HttpResult::NetworkError, 0, {}, "no answer in 10 s"});
    }
    HttpResponse AwaitGet(Http& http, const std::string& url) {
        HttpRequest r;
        r.url = url;
        return Await(http, std::move(r));
    }
};

}  // namespace

TEST_F(HttpFixture, AnswersArriveOnTheMainThreadWithTheirKind) {
    LocalServer server;
    Http& http = engine.AddService<Http>(engine);

    HttpResponse ok = AwaitGet(http, server.Url("/hello"));
    EXPECT_EQ(ok.result, HttpResult::Success);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "hi");

    HttpResponse missing = AwaitGet(http, server.Url("/missing"));
    // A 404 is a completed exchange: it has its own result kind and keeps the server's status and
    // body, unlike the refused connection below, which has status 0 and an error text.
    EXPECT_EQ(missing.result, HttpResult::HttpError);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such file");

    HttpResponse refused = AwaitGet(http, "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/hello");
    EXPECT_EQ(refused.result, HttpResult::NetworkError);
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());

    HttpRequest post;
    post.method = "POST";
    post.url = server.Url("/echo");
    post.body = R"({"a":1})";
    post.contentType = "application/json";
    EXPECT_EQ(Await(http, post).body, R"(application/json|{"a":1})");
}

TEST_F(HttpFixture, TimeoutsAndTheSizeCapAreNetworkErrors) {
    LocalServer server;
    // The second setting caps a response at 1024 bytes unless the request brings its own limit.
    Http http(engine, HttpSettings{false, 1024});

    HttpRequest slow;
    slow.url = server.Url("/slow");
    slow.timeout = 200ms;
    const auto start = std::chrono::steady_clock::now();
    HttpResponse late = Await(http, slow);
    EXPECT_EQ(late.result, HttpResult::NetworkError);
    // The route would answer after about 3 s, so finishing within 2 s shows that the 200 ms
    // timeout ended the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);

    HttpResponse big = AwaitGet(http, server.Url("/big"));
    EXPECT_EQ(big.result, HttpResult::NetworkError);
    EXPECT_NE(big.error.find("1024"), std::string::npos) << big.error;

    HttpRequest roomy;
    roomy.url = server.Url("/big");
    // The request's own limit replaces the client's: 4096 bytes are over 1024 but under 8192, so
    // the same route now succeeds.
    roomy.maxBytes = 8192;
    EXPECT_EQ(Await(http, roomy).body.size(), 4096u);
}

TEST_F(HttpFixture, UncheckedAddressesAreRefusedWithoutTrying) {
    Http http(engine);
    // Plain http is accepted for loopback hosts only. The last address begins with "127." but is a
    // host name, so a check on the prefix alone would let it through.
    for (const char* url : {"http://example.org/config.json", "ftp://127.0.0.1/x", "file:///etc/passwd", "not a url",
                            "http://127.example.org/"}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(AwaitGet(http, url).result, HttpResult::NetworkError);
        EXPECT_FALSE(http.Refusal(url).empty());
    }
    for (const char* url : {"https://example.org/", "http://localhost:1/", "http://[::1]:1/", "http://127.0.0.2/"})
        EXPECT_EQ(http.Refusal(url), "") << url;
    // The first setting lifts the loopback restriction on plain http, so the address refused above
    // now gives an empty refusal.
    EXPECT_EQ(Http(engine, HttpSettings{true}).Refusal("http://example.org/"), "");
}

TEST_F(HttpFixture, CancelledAndShutDownRequestsAreNeverAnswered) {
    LocalServer server;
    int answers = 0;
    auto count = [&](const HttpResponse&) { ++answers; };
    {
        Http http(engine);
        http.Cancel(http.Get(server.Url("/slow"), count));
        // A later request is answered while the cancelled one stays silent.
        EXPECT_EQ(AwaitGet(http, server.Url("/hello")).body, "hi");
        EXPECT_EQ(answers, 0);

        // This answer reaches the engine's queue but the client is gone before the frame runs it.
        http.Get(server.Url("/hello"), count);
        // The wait lets the quick request finish while no frame runs, leaving its answer
        // undelivered when the client shuts down.
        std::this_thread::sleep_for(300ms);
        http.Get(server.Url("/slow"), count);
        const auto start = std::chrono::steady_clock::now();
        // Shutdown has three things to deal with: an answer waiting for a frame, a slow request
        // still running, and the request made right after it. None of them may reach the callback.
        http.Shutdown();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "shutdown waited for the slow request";
        http.Get(server.Url("/hello"), count);
    }
    // Frames run after the client is destroyed, so a callback still queued in the engine would run
    // here and raise the count.
    for (int i = 0; i < 5; ++i) {
        clock.Advance(1.0 / 60);
        engine.Frame();
    }
    EXPECT_EQ(answers, 0);
}
