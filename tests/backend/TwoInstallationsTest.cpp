// Two installations of the game against one real server: the account, the boards, the names, the
// published configuration and a password reset, all through the game's network client.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "../platform/TempFolder.h"
#include "ServerProcess.h"
#include "engine/core/Engine.h"
#include "platform/NetworkBackend.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

// One installation: its own engine and client.
struct Installation {
    // The order of the members matters: the engine is built on the clock and the client on the
    // engine, and destruction runs the other way, so the client goes first.
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    NetworkBackend client;
    explicit Installation(const std::string& url) : client(engine, NetworkBackendSettings{url, {}, 5000ms, 2000ms}) {}

    // Runs frames until the request has answered; the answer or the error.
    template <class T, class Send>
    backend::Outcome<T> Await(Send send) {
        // Empty means no answer yet, which an error must not be mistaken for; either callback
        // fills it and so ends the loop.
        std::optional<backend::Outcome<T>> got;
        send([&](const T& v) { got.emplace(v); }, [&](const BackendError& e) { got.emplace(e); });
        // A bound in real time, well above the client's own limits of 5 and 2 seconds, so a
        // request that times out reports its own error before this one.
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!got && std::chrono::steady_clock::now() < end) {
            // The wait gives the network real time to finish, while the virtual clock moves by one
            // sixtieth of a second per turn. The callbacks run from the frame, so waiting without
            // Frame would never fill the result.
            client.WaitIdle(100ms);
            clock.Advance(1.0 / 60);
            engine.Frame();
        }
        if (!got) return backend::MakeError(backend::ErrorCode::ServiceUnavailable, "no answer in the test's time");
        return *got;
    }
    // Adapts calls whose success carries no value: the parameterless done is wrapped to hand Await
    // a Nothing, so both kinds of request share one loop and one result type.
    backend::Outcome<backend::Nothing> AwaitDone(
        const std::function<void(BackendClient::Done, BackendClient::Fail)>& send) {
        return Await<backend::Nothing>([&](auto done, auto fail) { send([done] { done(backend::Nothing{}); }, fail); });
    }
};

// Text for a failed assertion, as "name: message"; empty on success, so it can be streamed without
// first asking which case it is.
template <class T>
std::string Why(const backend::Outcome<T>& o) {
    return o.Ok() ? "" : o.GetError().name + ": " + o.GetError().message;
}

// Takes the code from the first .eml file that the directory yields, so it suits an outbox holding
// a single mail. With no mail the result is empty, which the caller checks.
std::string OutboxCode(const std::filesystem::path& outbox) {
    for (const auto& e : std::filesystem::directory_iterator(outbox)) {
        if (e.path().extension() != ".eml") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        // The code stands on a line indented by four spaces; 5 skips the newline and those spaces.
        // In "Code:\n    XY12\nBye" the match is at 5, the code starts at 10 and the next newline
        // at 14 gives a length of 4.
        const auto start = body.find("\n    ") + 5;
        return body.substr(start, body.find('\n', start) - start);
    }
    return {};
}

TEST(TwoInstallations, ShareAnAccountTheBoardsAndThePublishedConfiguration) {
    // Declared before the server, so it is destroyed after it: the folder outlives the process
    // that works in it.
    TempFolder temp;
    const auto data = temp / "data";
    ServerProcess server(data);
    ASSERT_TRUE(server.Running());
    Installation one(server.Url()), two(server.Url());

    // The first installation plays and registers an e-mail login.
    ASSERT_TRUE(
        one.Await<BackendLogin>([&](auto d, auto f) { one.client.LoginWithCustomId("device-1", true, d, f); }).Ok());
    auto saved = one.AwaitDone([&](auto d, auto f) {
        one.client.UpdateUserData({{"UserData", R"({"gold":77})"}}, true, d, f);
    });
    ASSERT_TRUE(saved.Ok()) << Why(saved);
    ASSERT_TRUE(one.Await<std::string>([&](auto d, auto f) { one.client.UpdateDisplayName("Zade", d, f); }).Ok());
    ASSERT_TRUE(one.AwaitDone([&](auto d, auto f) {
                       one.client.UpdatePlayerStatistics({{"ZombieKill", 50, {}}}, d, f);
                   })
                    .Ok());
    // The e-mail and password are attached to the account that device-1 opened, which already
    // holds the gold, the name and the score. The later login by e-mail relies on that.
    auto added = one.AwaitDone(
        [&](auto d, auto f) { one.client.AddUsernamePassword("Zade", "z@example.com", "secret1", d, f); });
    ASSERT_TRUE(added.Ok()) << Why(added);

    // The second starts as a player of its own: the name is taken, in any letter case.
    ASSERT_TRUE(
        two.Await<BackendLogin>([&](auto d, auto f) { two.client.LoginWithCustomId("device-2", true, d, f); }).Ok());
    auto taken = two.Await<std::string>([&](auto d, auto f) { two.client.UpdateDisplayName("zADE", d, f); });
    ASSERT_FALSE(taken.Ok());
    // 1058 is NameNotAvailable. The assertion before it is needed because GetError has a meaning
    // only for a failed outcome.
    EXPECT_EQ(taken.GetError().code, 1058);
    ASSERT_TRUE(two.Await<std::string>([&](auto d, auto f) { two.client.UpdateDisplayName("Mira", d, f); }).Ok());
    // 70 against the first player's 50 fixes the order checked below: Mira at index 0, Zade at
    // index 1.
    ASSERT_TRUE(two.AwaitDone([&](auto d, auto f) {
                       two.client.UpdatePlayerStatistics({{"ZombieKill", 70, {}}}, d, f);
                   })
                    .Ok());

    // Both appear on the board that either reads.
    for (Installation* side : {&one, &two}) {
        auto board = side->Await<Leaderboard>([&](auto d, auto f) {
            side->client.GetLeaderboard({"ZombieKill", 0, 10, std::nullopt, {}}, d, f);
        });
        ASSERT_TRUE(board.Ok()) << Why(board);
        ASSERT_EQ(board.Value().entries.size(), 2u);
        EXPECT_EQ(board.Value().entries[0].displayName, "Mira");
        EXPECT_EQ(board.Value().entries[1].displayName, "Zade");
    }

    // Checking the pair alone leaves the second installation's own login in force.
    ASSERT_TRUE(two.Await<BackendLogin>(
                       [&](auto d, auto f) { two.client.LoginWithEmail("z@example.com", "secret1", false, d, f); })
                    .Ok());
    auto own = two.Await<BackendAccount>([&](auto d, auto f) { two.client.GetAccountInfo(d, f); });
    ASSERT_TRUE(own.Ok()) << Why(own);
    EXPECT_EQ(own.Value().displayName, "Mira");

    // The second logs in by e-mail and gets the first one's progress.
    ASSERT_TRUE(two.Await<BackendLogin>(
                       [&](auto d, auto f) { two.client.LoginWithEmail("z@example.com", "secret1", true, d, f); })
                    .Ok());
    // Only device-1 ever saved this record, so finding it here proves that the client now acts for
    // the other account.
    auto records = two.Await<BackendRecords>([&](auto d, auto f) { two.client.GetUserData({"UserData"}, d, f); });
    ASSERT_TRUE(records.Ok()) << Why(records);
    EXPECT_EQ(records.Value().at("UserData").value, R"({"gold":77})");

    // The publisher puts out a new configuration; the next read has it.
    ASSERT_EQ(ServerProcess::Command({"title-data", "--data", data.string(), "set", "configVerAndroid", "-"}, "9"), 0);
    // Looking at the stored list first separates a value that was not stored from one that the
    // server does not hand out.
    std::string listed;
    ASSERT_EQ(ServerProcess::Command({"title-data", "--data", data.string(), "list"}, "", &listed), 0);
    EXPECT_NE(listed.find("configVerAndroid"), std::string::npos);
    auto title = one.Await<TitleData>([&](auto d, auto f) { one.client.GetTitleData({"configVerAndroid"}, d, f); });
    ASSERT_TRUE(title.Ok()) << Why(title);
    EXPECT_EQ(title.Value().at("configVerAndroid"), "9");

    // A forgotten password is reset with the code from the outbox.
    ASSERT_TRUE(
        one.AwaitDone([&](auto d, auto f) { one.client.SendAccountRecoveryEmail("z@example.com", "tilvaro", d, f); })
            .Ok());
    const std::string code = OutboxCode(data / "outbox");
    // Stops here without a code, because the reset commands below would then prove nothing.
    ASSERT_FALSE(code.empty());
    // The input is two lines, the code and then the new password. A wrong code must give a
    // non-zero exit and must not use up the real one, which the next command still needs.
    EXPECT_NE(ServerProcess::Command({"reset-password", "--data", data.string()}, "wrong-code\nnewsecret1\n"), 0);
    ASSERT_EQ(ServerProcess::Command({"reset-password", "--data", data.string()}, code + "\nnewsecret1\n"), 0);
    // Both logins after the reset only check the pair: the old password must be refused and the
    // new one accepted, since either result alone could come from a half-done reset.
    auto old = two.Await<BackendLogin>(
        [&](auto d, auto f) { two.client.LoginWithEmail("z@example.com", "secret1", false, d, f); });
    ASSERT_FALSE(old.Ok());
    EXPECT_EQ(old.GetError().code, 1142);
    EXPECT_TRUE(two.Await<BackendLogin>(
                       [&](auto d, auto f) { two.client.LoginWithEmail("z@example.com", "newsecret1", false, d, f); })
                    .Ok());

    // Linking a social account can only fail here.
    auto social = one.AwaitDone([&](auto d, auto f) { one.client.LinkSocialAccount("any-token", false, d, f); });
    ASSERT_FALSE(social.Ok());
    EXPECT_EQ(social.GetError().name, "InvalidSocialAccessToken");
}

TEST(NetworkClient, RefusesPlainHttpAwayFromThisMachineAndFailsInBoundedTime) {
    // An empty refusal means the address is accepted. Plain http passes for the whole 127.x.x.x
    // range, localhost and ::1, and https for any host.
    for (const char* ok : {"http://127.0.0.1:1", "http://127.8.0.1:1", "http://localhost:1", "http://[::1]:1",
                           "https://backend.example"})
        EXPECT_EQ(NetworkBackend::Refusal(ok), "") << ok;
    for (const char* bad : {"http://backend.example", "http://10.0.0.1", "ftp://127.0.0.1", "not an address"})
        EXPECT_NE(NetworkBackend::Refusal(bad), "") << bad;

    // A server that accepts the connection and never answers: the request fails with the
    // time-out, as ServiceUnavailable, on a later frame.
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one at bind; getsockname below reads it back
    // for the URL.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Nothing here calls accept: the system completes the connection into the backlog by itself,
    // so the client connects and then waits in vain.
    ASSERT_EQ(listen(listener, 4), 0);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    engine::VirtualClock clock;
    engine::Engine engine{clock};
    NetworkBackend client(engine, NetworkBackendSettings{url, {}, 700ms, 500ms});
    std::optional<BackendError> failed;
    // Starts as true so that only the reading taken right after the call can clear it; that
    // reading shows that no callback ran inside GetServerTime.
    bool answeredInside = true;
    client.GetServerTime([](int64_t) { ADD_FAILURE() << "an answer from nowhere"; },
                         [&](const BackendError& e) { failed = e; });
    answeredInside = failed.has_value();
    const auto start = std::chrono::steady_clock::now();
    // Idle here means that the request has ended, not that its callback has run; the frame below
    // delivers the error. The 3 seconds leave room above the limits of 700 and 500 ms.
    ASSERT_TRUE(client.WaitIdle(5s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    engine.Frame();
    EXPECT_FALSE(answeredInside);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, 1100);

    // Closing the game while a request hangs neither waits for the time-out nor answers later.
    bool answered = false;
    const auto closing = std::chrono::steady_clock::now();
    {
        // With limits of 20 seconds, leaving the block in under 3 can only mean that the
        // destructor abandons the request.
        NetworkBackend slow(engine, NetworkBackendSettings{url, {}, 20s, 20s});
        slow.GetServerTime([&](int64_t) { answered = true; }, [&](const BackendError&) { answered = true; });
        // Gives the request time to get under way, so that the destructor meets one that hangs.
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - closing, 3s);
    // A callback left behind in the engine would run in this frame.
    engine.Frame();
    EXPECT_FALSE(answered);
    // Closed only now: without the listener the connections would be refused at once instead of
    // hanging.
    close(listener);
}

}  // namespace
