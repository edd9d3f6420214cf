/*
 * Checks the JSON form of the backend's requests and answers in both directions. Values are
 * encoded, decoded into a fresh object and compared, with weight on extremes and on optional
 * fields that must stay absent. Hand-written bad bodies then go straight to Decode, which must
 * return an error instead of filling in a guess. Decode and DecodeError report in opposite senses:
 * an empty result is success for the first and "not an error body" for the second.
 */
#include "backend/Wire.h"

#include <gtest/gtest.h>

#include <string>

using namespace backend;
using namespace backend::wire;

namespace {

template <class T>
T RoundTrip(const T& value) {
    T back{};
    auto bad = Decode(Encode(value), back);
    // The message is read only when the expectation fails, which is when there is an error to
    // read.
    EXPECT_FALSE(bad) << bad->message;
    return back;
}

TEST(Wire, EveryAnswerComesBackAsItWasSent) {
    AccountInfo info{"A1", 1700000000000, "Zade", "", std::string("z@example.com"), "zade", {"dev-1"}, ""};
    AccountInfo infoBack = RoundTrip(info);
    EXPECT_EQ(infoBack.email, info.email);
    EXPECT_EQ(infoBack.customIds, info.customIds);
    // An absent e-mail must come back absent, not as empty text.
    EXPECT_FALSE(RoundTrip(AccountInfo{"A2", 0, "", "", std::nullopt, "", {}, ""}).email);

    Records records{{"UserData", {"{\"gold\":5}", true, 42}}};
    EXPECT_EQ(RoundTrip(records).at("UserData").value, "{\"gold\":5}");

    // The two ends of the 64-bit range show a detour through a double, which would turn INT64_MAX
    // into 2^63.
    Leaderboard board{{{0, "A1", "Zade", "", INT64_MAX}, {1, "A2", "", "", INT64_MIN}}, 3, std::nullopt};
    Leaderboard boardBack = RoundTrip(board);
    ASSERT_EQ(boardBack.entries.size(), 2u);
    EXPECT_EQ(boardBack.entries[0].value, INT64_MAX);
    EXPECT_EQ(boardBack.entries[1].value, INT64_MIN);
    EXPECT_EQ(boardBack.version, 3);
    EXPECT_FALSE(boardBack.nextResetMs);

    LeaderboardQuery query{"ZombieKill", 0, 1, 2, {true, false}};
    LeaderboardQuery queryBack = RoundTrip(query);
    EXPECT_EQ(queryBack.version, 2);
    EXPECT_EQ(queryBack.maxCount, 1);
    EXPECT_FALSE(RoundTrip(LeaderboardQuery{"ZombieKill", 0, 10, std::nullopt, {}}).version);

    StatisticUpdates stats{{{"PowerScaleNew", -5, std::nullopt}, {"ZombieKill", 9, 1}}};
    StatisticUpdates statsBack = RoundTrip(stats);
    EXPECT_EQ(statsBack.statistics[0].value, -5);
    EXPECT_EQ(statsBack.statistics[1].version, 1);

    Error error = MakeError(ErrorCode::NameNotAvailable, "taken");
    auto errorBack = DecodeError(Encode(error));
    ASSERT_TRUE(errorBack);
    EXPECT_EQ(errorBack->code, 1058);
    EXPECT_EQ(errorBack->name, "NameNotAvailable");
    // Valid JSON of another kind and a proxy's HTML page must both count as no error body, not as
    // an error with empty fields.
    EXPECT_FALSE(DecodeError("{\"records\":{}}"));
    EXPECT_FALSE(DecodeError("<html>bad gateway</html>"));
}

TEST(Wire, MalformedBodiesAreRefusedWithAReason) {
    // 200 balanced levels: the text is well formed and its customId is present, so the depth is
    // what is wrong.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    struct Case {
        const char* what;
        std::string body;
    };
    const Case cases[] = {
        {"not JSON", "{\"customId\": "},
        {"not an object", "[1,2]"},
        {"nested too deeply", "{\"customId\":\"a\",\"x\":" + deep + "}"},
        {"missing field", "{}"},
        {"text of the wrong kind", "{\"customId\": 5}"},
        {"flag of the wrong kind", "{\"customId\":\"a\",\"createAccount\":\"yes\"}"},
        {"invalid UTF-8", "{\"customId\":\"\xff\xfe\"}"},
    };
    for (const auto& c : cases) {
        CustomIdLogin login;
        auto bad = Decode(c.body, login);
        ASSERT_TRUE(bad) << c.what;
        EXPECT_EQ(bad->code, 1002) << c.what;
    }

    // Numbers: whole and in range, never rounded or truncated.
    const char* numbers[] = {
        R"({"statistics":[{"name":"a","value":1.5}]})",
        R"({"statistics":[{"name":"a","value":1e3}]})",
        R"({"statistics":[{"name":"a","value":9223372036854775808}]})",
        R"({"statistics":[{"name":"a","value":1,"version":-1}]})",
        R"({"statistics":[{"name":"a","value":1,"version":4294967296}]})",
        R"({"statistics":{"name":"a"}})",
    };
    for (const char* body : numbers) {
        StatisticUpdates updates;
        EXPECT_TRUE(Decode(body, updates)) << body;
    }
    LeaderboardQuery query;
    EXPECT_TRUE(Decode(R"({"statistic":"a","maxCount":-1})", query));
    // The profile is a group of flags, so a bare true is the wrong kind.
    EXPECT_TRUE(Decode(R"({"statistic":"a","profile":true})", query));
}

}  // namespace
