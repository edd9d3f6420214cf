// The server program over real connections: tickets, refusals, slowed guessing and what survives
// a kill.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "../platform/TempFolder.h"
#include "ServerProcess.h"
#include "backend/Wire.h"

using namespace backend;
using namespace std::chrono_literals;

namespace {

struct Answer {
    int status = 0;  // 0: no answer at all
    std::string body;
    std::optional<Error> error;
};

// Each call opens its own connection, so many threads can call it at once without sharing
// anything. An empty ticket sends no ticket header at all, which is how the "no ticket" case is
// made.
Answer Post(int port, const std::string& route, const std::string& body, const std::string& ticket = {}) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(15, 0);
    httplib::Headers headers;
    if (!ticket.empty()) headers.emplace(wire::kTicketHeader, wire::kTicketScheme + ticket);
    auto res = client.Post(("/v1/" + route).c_str(), headers, body, wire::kContentType);
    // No HTTP answer came, as after a kill or a timeout: status stays 0, which no real answer has.
    if (!res) return {};
    return {res->status, res->body, wire::DecodeError(res->body)};
}

// Creates the account if the device is new. A failure gives an empty string, which callers that
// depend on the ticket check for.
std::string LoginTicket(int port, const std::string& device) {
    Answer a = Post(port, "LoginWithCustomId", wire::Encode(wire::CustomIdLogin{device, true}));
    Login login;
    if (a.status != 200 || wire::Decode(a.body, login)) return {};
    return login.loginTicket;
}

// The empty key list asks for all records of the ticket's account. The checks are EXPECT because
// ASSERT cannot be used in a function that returns a value.
Records ReadRecords(int port, const std::string& ticket) {
    Answer a = Post(port, "GetUserData", wire::Encode(wire::KeyList{}), ticket);
    Records records;
    EXPECT_EQ(a.status, 200) << a.body;
    EXPECT_FALSE(wire::Decode(a.body, records));
    return records;
}

std::string Write(const std::string& key, const std::string& value) {
    // One value to set, no keys to remove, and the record marked public.
    return wire::Encode(RecordUpdate{{{key, value}}, {}, true});
}

// data is built from temp, so temp must stay declared first. ServerProcess writes its log beside
// the data folder, as data.log, so the log also lies inside temp.
struct ServerFixture : ::testing::Test {
    TempFolder temp;
    std::filesystem::path data = temp / "data";
};

TEST_F(ServerFixture, MissingForgedAndMalformedRequestsAreRefusedAndChangeNothing) {
    ServerProcess server(data);
    ASSERT_TRUE(server.Running());
    const int port = server.Port();
    const std::string ticket = LoginTicket(port, "device-a");
    ASSERT_FALSE(ticket.empty());
    // The value that must still be there at the end; the well-formed refused writes below try to
    // replace it with another.
    ASSERT_EQ(Post(port, "UpdateUserData", Write("UserData", "kept"), ticket).status, 200);

    struct Case {
        const char* what;
        std::string route, body, ticket;
        int status;
        int code;
    };
    // Correct JSON, so the depth of 100 nested arrays is the only reason to refuse it.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // Each row differs from a good request in one respect. The last record has 5 MiB, 5,242,880
    // bytes, against the 4 MiB a record may hold.
    const Case cases[] = {
        {"no ticket", "UpdateUserData", Write("UserData", "lost"), "", 401, 1003},
        {"forged ticket", "UpdateUserData", Write("UserData", "lost"), ticket + "x", 401, 1003},
        {"not JSON", "UpdateUserData", "{\"values\":", ticket, 400, 1002},
        {"wrong kind", "UpdateUserData", R"({"values":{"UserData":5}})", ticket, 400, 1002},
        {"too deep", "UpdateUserData", "{\"values\":{},\"x\":" + deep + "}", ticket, 400, 1002},
        {"unknown request", "DropTables", "{}", ticket, 404, 1002},
        {"record over its limit", "UpdateUserData", Write("UserData", std::string(5u << 20, 'a')), ticket, 413, 1016},
    };
    for (const auto& c : cases) {
        Answer a = Post(port, c.route, c.body, c.ticket);
        EXPECT_EQ(a.status, c.status) << c.what;
        // ASSERT, since the next line reads through the optional. The body is cut to 200
        // characters to keep the message short.
        ASSERT_TRUE(a.error) << c.what << ": " << a.body.substr(0, 200);
        EXPECT_EQ(a.error->code, c.code) << c.what;
    }
    // A body over the server's cap is answered before it is read; the answer may be cut off when
    // the client is still sending, but the request never reaches the store.
    Answer huge = Post(port, "UpdateUserData", Write("UserData", std::string(13u << 20, 'a')), ticket);
    if (huge.status != 0) {
        EXPECT_EQ(huge.status, 413);
        ASSERT_TRUE(huge.error);
        EXPECT_EQ(huge.error->code, 1016);
    }
    EXPECT_EQ(ReadRecords(port, ticket).at("UserData").value, "kept");

    // A ticket reaches its own account only: another player's login sees none of its records.
    EXPECT_TRUE(ReadRecords(port, LoginTicket(port, "device-b")).empty());
    // The log has routes and statuses, never a ticket.
    EXPECT_NE(server.Log().find("/v1/UpdateUserData 401"), std::string::npos);
    // The check above found a request line, so the log is not empty and this miss means something.
    EXPECT_EQ(server.Log().find(ticket), std::string::npos);
}

TEST_F(ServerFixture, AnExpiredTicketIsRefused) {
    ServerProcess server(data, {"--ticket-lifetime", "1"});
    ASSERT_TRUE(server.Running());
    const std::string ticket = LoginTicket(server.Port(), "device-a");
    // The ticket works first, so the refusal after the wait comes from its age: 1100 ms against a
    // lifetime of one second.
    EXPECT_EQ(Post(server.Port(), "GetAccountInfo", "{}", ticket).status, 200);
    std::this_thread::sleep_for(1100ms);
    Answer late = Post(server.Port(), "GetAccountInfo", "{}", ticket);
    EXPECT_EQ(late.status, 401);
    ASSERT_TRUE(late.error);
    EXPECT_EQ(late.error->name, "NotAuthenticated");
}

TEST_F(ServerFixture, RepeatedWrongPasswordsAreSlowedAndNeverLogged) {
    ServerProcess server(data);
    ASSERT_TRUE(server.Running());
    const int port = server.Port();
    const std::string ticket = LoginTicket(port, "device-a");
    ASSERT_EQ(Post(port, "AddUsernamePassword", wire::Encode(wire::EmailRegistration{"", "z@example.com", "right-one"}),
                   ticket)
                  .status,
              200);
    // Every guess comes over a new connection, so the slowing cannot depend on staying on the same
    // one.
    auto attempt = [&](const std::string& password) {
        Answer a = Post(port, "LoginWithEmail", wire::Encode(wire::EmailLogin{"z@example.com", password}));
        return a.status;
    };
    // All six wrong guesses still get the plain refusal, 400; it is the seventh attempt that meets
    // 429, although its password is right.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(attempt("wrong-guess"), 400) << "guess " << i;
    // Now even the right password waits its turn.
    EXPECT_EQ(attempt("right-one"), 429);
    // The wait imposed after six wrong guesses must be over within these 1.1 seconds, and the
    // attempt refused with 429 must not have prolonged it beyond that.
    std::this_thread::sleep_for(1100ms);
    EXPECT_EQ(attempt("right-one"), 200);
    EXPECT_EQ(server.Log().find("wrong-guess"), std::string::npos);
    EXPECT_EQ(server.Log().find("right-one"), std::string::npos);
}

// 64 players write at once, each noting the writes the server acknowledged; the server is killed
// in the middle and started again, and every acknowledged write must be there.
TEST_F(ServerFixture, SixtyFourWritersKeepEveryAcknowledgedWriteThroughAKill) {
    constexpr int kClients = 64;
    std::vector<std::string> tickets(kClients);
    // The vector gets its full size here because atomics can be neither copied nor moved. Each
    // entry holds the number of the last write that its client saw acknowledged.
    std::vector<std::atomic<int>> acknowledged(kClients);
    {
        ServerProcess server(data);
        ASSERT_TRUE(server.Running());
        const int port = server.Port();
        for (int i = 0; i < kClients; ++i) {
            tickets[i] = LoginTicket(port, "device-" + std::to_string(i));
            ASSERT_FALSE(tickets[i].empty());
            // -1 stands for no write yet: the check loop at the end then runs zero times, and the
            // client adds 0 to the total.
            acknowledged[i] = -1;
        }
        std::atomic<bool> stop{false};
        std::vector<std::thread> writers;
        // i is captured by value because it changes while the threads run. The rest goes by
        // reference, which holds because all writers are joined before this block ends.
        for (int i = 0; i < kClients; ++i)
            writers.emplace_back([&, i] {
                for (int n = 0; !stop; ++n) {
                    // Every write has a key of its own, k0, k1 and so on, so a lost one leaves a
                    // gap that no later write covers up.
                    Answer a =
                        Post(port, "UpdateUserData", Write("k" + std::to_string(n), std::to_string(n)), tickets[i]);
                    if (a.status != 200) return;  // the server is gone
                    // Set only after the 200, so the number never runs ahead of the server. A
                    // write cut off by the kill may be on disk or not; neither is checked.
                    acknowledged[i] = n;
                }
            });
        std::this_thread::sleep_for(1500ms);
        // The kill comes before stop is set, so it strikes while the writers are still sending.
        server.Stop(SIGKILL);
        stop = true;
        for (auto& w : writers) w.join();
    }
    ServerProcess again(data);
    ASSERT_TRUE(again.Running());
    int total = 0;
    for (int i = 0; i < kClients; ++i) {
        // The ticket is from the killed server, so the logins have to survive the restart as well
        // as the records.
        const Records records = ReadRecords(again.Port(), tickets[i]);
        for (int n = 0; n <= acknowledged[i]; ++n) {
            auto it = records.find("k" + std::to_string(n));
            ASSERT_NE(it, records.end()) << "client " << i << " lost write " << n;
            EXPECT_EQ(it->second.value, std::to_string(n));
        }
        // Writes count from 0, so a last number of 9 means ten writes.
        total += acknowledged[i] + 1;
    }
    // Without this the test would pass even if hardly a write had been acknowledged before the
    // kill.
    EXPECT_GT(total, kClients) << "the writers hardly wrote";
}

}  // namespace
