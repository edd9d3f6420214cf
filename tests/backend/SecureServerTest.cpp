// The server's TLS and its recovery mail, each against a stand-in made here: a certificate made
// for this test, and a small mail server that takes one message.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <optional>
#include <thread>

#include "../platform/TempFolder.h"
#include "ServerProcess.h"
#include "backend/Wire.h"
#include "engine/core/Engine.h"
#include "platform/NetworkBackend.h"

using namespace std::chrono_literals;

namespace {

// The server time through the game's client: the error's code, or 0 when it answered.
int AskTime(const std::string& url, const std::filesystem::path& ca) {
    // Both callbacks write into code by reference, so it is read only at the end, after WaitIdle
    // has waited for the request and one Frame has run.
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    platform::NetworkBackend client(engine, platform::NetworkBackendSettings{url, ca, 5000ms, 2000ms});
    std::optional<int> code;
    client.GetServerTime([&](int64_t) { code = 0; }, [&](const platform::BackendError& e) { code = e.code; });
    client.WaitIdle(10s);
    engine.Frame();
    // -1 means neither callback has run, so a call without an outcome passes neither for an answer
    // (0) nor for a refusal (1100).
    return code.value_or(-1);
}

TEST(SecureServer, TheClientTrustsOnlyACertificateItCanCheck) {
    TempFolder temp;
    const auto cert = temp / "cert.pem", key = temp / "key.pem";
    // The certificate signs itself, so a client can check it only when handed this very file.
    // -nodes leaves the key without a passphrase, and the single quotes keep a folder name with
    // blanks in one piece for the shell.
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost -addext "
        "subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout '" +
        key.string() + "' -out '" + cert.string() + "' >/dev/null 2>&1";
    // The command's own output is thrown away, so this exit status is the one sign that openssl is
    // missing or failed.
    ASSERT_EQ(std::system(make.c_str()), 0);
    ServerProcess server(temp / "data", {"--cert", cert.string(), "--key", key.string()});
    ASSERT_TRUE(server.Running());
    // Built by hand because Url() answers an http address. The host localhost is one of the two
    // names in the certificate.
    const std::string url = "https://localhost:" + std::to_string(server.Port());
    EXPECT_EQ(AskTime(url, cert), 0);
    EXPECT_EQ(AskTime(url, {}), 1100) << "a certificate the system does not trust is refused";
    // Plain HTTP sent to the TLS port ends in the same code as a certificate that is not trusted.
    EXPECT_EQ(AskTime("http://127.0.0.1:" + std::to_string(server.Port()), {}), 1100);
}

// Speaks just enough SMTP to take one message, and keeps what it was sent.
class MailCatcher {
public:
    MailCatcher() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in address is still 0, so the system picks a free one; getsockname below reads
        // back which.
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 4);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the socket already listens and port_ is set. A caller that connects
        // before Serve reaches accept waits in the listen queue.
        thread_ = std::thread([this] { Serve(); });
    }
    ~MailCatcher() {
        // On Linux the shutdown wakes a Serve that is still polling, and its accept then fails, so
        // the join does not wait out the ten seconds.
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    int Port() const { return port_; }
    // What the one mail conversation received, once it has ended.
    std::string Received() {
        // received_ has no lock: it is Serve that fills it, and the join makes sure Serve is done
        // before the text is read.
        thread_.join();
        // Joining a thread twice throws, and the destructor joins too, so an empty thread takes
        // the place of the finished one.
        thread_ = std::thread([] {});
        return received_;
    }

private:
    void Serve() {
        // Ten seconds for the server to call, so a mail that never comes fails the test, not hangs it.
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0) return;
        const int c = accept(listener_, nullptr, nullptr);
        if (c < 0) return;
        auto say = [c](const std::string& line) { return write(c, line.data(), line.size()) > 0; };
        // In SMTP the server speaks first; the client sends nothing before this greeting.
        say("220 catcher\r\n");
        std::string buffer;
        bool inData = false;
        char chunk[4096];
        for (ssize_t n; (n = read(c, chunk, sizeof chunk)) > 0;) {
            buffer.append(chunk, static_cast<size_t>(n));
            // A read may end in the middle of a line or hold several. With "MAIL FR" in one chunk
            // and the rest in the next, the first part stays in buffer until its line end has
            // come.
            for (std::size_t end; (end = buffer.find("\r\n")) != std::string::npos;) {
                const std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 2);
                received_ += line + "\n";
                // Tested before the commands, so that a line of the mail reading "QUIT" or "DATA"
                // counts as text. A line with a single dot ends the mail.
                if (inData) {
                    if (line == ".") {
                        inData = false;
                        say("250 taken\r\n");
                    }
                } else if (line.rfind("EHLO", 0) == 0 || line.rfind("HELO", 0) == 0) {
                    say("250 catcher\r\n");
                } else if (line == "DATA") {
                    inData = true;
                    say("354 go on\r\n");
                } else if (line == "QUIT") {
                    say("221 bye\r\n");
                    close(c);
                    return;
                } else {
                    // MAIL FROM and RCPT TO land here and are accepted unread; the test looks for
                    // them in received_ afterwards.
                    say("250 ok\r\n");
                }
            }
        }
        close(c);
    }

    int listener_ = -1;
    int port_ = 0;
    std::string received_;
    std::thread thread_;
};

TEST(SecureServer, RecoveryMailGoesOutBySmtpAndLeavesTheOutbox) {
    TempFolder temp;
    // Made before the server, which needs its port, and so destroyed after it.
    MailCatcher catcher;
    const auto data = temp / "data";
    ServerProcess server(data, {"--smtp", "smtp://127.0.0.1:" + std::to_string(catcher.Port()), "--smtp-from",
                                "accounts@tilvaro.example"});
    ASSERT_TRUE(server.Running());

    httplib::Client http("127.0.0.1", server.Port());
    namespace wire = backend::wire;
    auto login =
        http.Post("/v1/LoginWithCustomId", wire::Encode(wire::CustomIdLogin{"device-a", true}), wire::kContentType);
    ASSERT_TRUE(login);
    backend::Login ticket;
    // Decode gives something true when it fails, so false here means that ticket has been filled.
    ASSERT_FALSE(wire::Decode(login->body, ticket));
    httplib::Headers auth{{wire::kTicketHeader, wire::kTicketScheme + ticket.loginTicket}};
    // The address must belong to an account first, since a recovery request for an unknown address
    // succeeds without sending a mail.
    ASSERT_EQ(http.Post("/v1/AddUsernamePassword", auth,
                        wire::Encode(wire::EmailRegistration{"", "z@example.com", "secret1"}), wire::kContentType)
                  ->status,
              200);
    ASSERT_EQ(http.Post("/v1/SendAccountRecoveryEmail", wire::Encode(wire::RecoveryRequest{"z@example.com", "tilvaro"}),
                        wire::kContentType)
                  ->status,
              200);

    // Waits for the whole mail conversation to end; if no mail came, the text is empty and the
    // checks below fail.
    const std::string mail = catcher.Received();
    EXPECT_NE(mail.find("MAIL FROM:<accounts@tilvaro.example>"), std::string::npos) << mail;
    EXPECT_NE(mail.find("RCPT TO:<z@example.com>"), std::string::npos) << mail;
    EXPECT_NE(mail.find("From: accounts@tilvaro.example"), std::string::npos) << mail;
    EXPECT_NE(mail.find("works once"), std::string::npos) << mail;
    // Taken by the mail server, so gone from the outbox, and the log names no address.
    for (int i = 0; i < 50 && !std::filesystem::is_empty(data / "outbox"); ++i) std::this_thread::sleep_for(20ms);
    // The loop above allows 50 times 20 ms, one second, because the conversation can end before
    // the server has removed its file.
    EXPECT_TRUE(std::filesystem::is_empty(data / "outbox"));
    EXPECT_EQ(server.Log().find("z@example.com"), std::string::npos);
}

}  // namespace
