/*
 * Tests EmbeddedBackend on a temporary folder: order and thread of the answers, logins, the
 * failure and delay switches, served title data, and destruction while requests are pending. Most
 * cases send requests whose callbacks fill local variables, run frames until the awaited one is
 * set, then check the values. Frames have to be run because answers are delivered by the engine,
 * not by the worker that produced them. The last case builds its own engine to test ownership.
 */
#include "platform/EmbeddedBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "../platform/TempFolder.h"
#include "backend/Service.h"
#include "engine/core/Engine.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

// The order of the members matters: the engine takes the clock, and Make() uses the folder and the
// engine, so all three are declared before the client. Destruction runs the other way round, so
// the client ends while its engine and folder still exist.
struct EmbeddedFixture : ::testing::Test {
    TempFolder folder;
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    std::unique_ptr<EmbeddedBackend> client = Make();

    // Also called in the middle of a test to open a second client on the same folder, which is how
    // data left by the first one is checked.
    std::unique_ptr<EmbeddedBackend> Make() {
        EmbeddedBackendSettings settings;
        settings.folder = folder.Path();
        // The only stored title entry. Tests that ask for "gameConfig" as well rely on it being
        // absent here.
        settings.titleDataSeed = {{"configVerAndroid", "3"}};
        settings.publisherKey = "publisher-secret";
        settings.fastPasswordHashing = true;
        return std::make_unique<EmbeddedBackend>(engine, settings);
    }
    // One step of a sixtieth of a second on the virtual clock, then one engine frame, in which
    // posted answers run.
    void Frame() {
        clock.Advance(1.0 / 60);
        engine.Frame();
    }
    // Runs frames until `done` holds, for at most two seconds of real time.
    template <class F>
    bool FramesUntil(F done) {
        // The limit uses the real clock because the worker runs in real time, while the virtual
        // clock moves only through Frame(). The condition is tested before the time, so one that
        // already holds runs no frame. The sleep gives the worker time between frames.
        const auto end = std::chrono::steady_clock::now() + 2s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(1ms);
            Frame();
        }
        return true;
    }
    // The error callback for requests that should succeed. ADD_FAILURE marks the test as failed
    // without ending it, so the log shows the backend's error ahead of the wait that then times
    // out.
    BackendClient::Fail Unexpected() {
        return [](const BackendError& e) { ADD_FAILURE() << e.code << " " << e.name << ": " << e.message; };
    }
    std::string Login(const std::string& device) {
        std::optional<BackendLogin> login;
        client->LoginWithCustomId(
            device, true, [&](const BackendLogin& l) { login = l; }, Unexpected());
        // EXPECT and not ASSERT, because ASSERT macros return without a value and cannot be used
        // in a function that returns a string. A login that gets no answer yields an empty id.
        EXPECT_TRUE(FramesUntil([&] { return login.has_value(); }));
        return login ? login->accountId : "";
    }
};

TEST_F(EmbeddedFixture, AnswersArriveOnTheMainThreadAtALaterFrame) {
    const auto mainThread = std::this_thread::get_id();
    // Records both facts under test: empty means the callback has not run, and a value tells which
    // thread it ran on.
    std::optional<std::thread::id> answeredOn;
    client->LoginWithCustomId(
        "device-1", true, [&](const BackendLogin&) { answeredOn = std::this_thread::get_id(); }, Unexpected());
    // The worker finishes long before this, yet the answer waits for a frame.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(answeredOn.has_value());
    ASSERT_TRUE(FramesUntil([&] { return answeredOn.has_value(); }));
    EXPECT_EQ(*answeredOn, mainThread);
}

TEST_F(EmbeddedFixture, ABootRoundTripActsForTheLoggedInAccount) {
    const std::string account = Login("device-1");
    std::optional<BackendAccount> info;
    std::optional<TitleData> title;
    std::optional<BackendRecords> records;
    bool saved = false;
    // Requested back to back: each runs after the one before it, so the save precedes the read.
    client->GetAccountInfo([&](const BackendAccount& a) { info = a; }, Unexpected());
    client->GetTitleData(
        {"configVerAndroid", "gameConfig"}, [&](const TitleData& t) { title = t; }, Unexpected());
    client->UpdateUserData(
        {{"UserData", R"({"name":"전차"})"}}, true, [&] { saved = true; }, Unexpected());
    client->GetUserData(
        {"UserData", "UserExtraData"}, [&](const BackendRecords& r) { records = r; }, Unexpected());
    // Waiting for the last request is enough. Answers come in the order of the requests, so `info`
    // and `title` are already filled when they are dereferenced below.
    ASSERT_TRUE(FramesUntil([&] { return records.has_value(); }));
    EXPECT_TRUE(saved);
    EXPECT_EQ(info->accountId, account);
    // Two keys were asked for and one is stored: the missing "gameConfig" is left out of the
    // answer and causes no error. The same holds for "UserExtraData" in the records below.
    EXPECT_EQ(*title, (TitleData{{"configVerAndroid", "3"}}));
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ(records->at("UserData").value, R"({"name":"전차"})");
    // Reads back the `true` passed to UpdateUserData.
    EXPECT_TRUE(records->at("UserData").isPublic);
}

TEST_F(EmbeddedFixture, RequestsBeforeALoginAreRefused) {
    std::optional<BackendError> error;
    // There is no Login() before this. With no success callback, an accepted request would leave
    // `error` empty and fail the wait below.
    client->GetUserData({"UserData"}, nullptr, [&](const BackendError& e) { error = e; });
    ASSERT_TRUE(FramesUntil([&] { return error.has_value(); }));
    EXPECT_EQ(error->code, 1003);
}

TEST_F(EmbeddedFixture, AnEmailCheckCanLeaveTheLoginInForce) {
    const std::string first = Login("device-1");
    bool added = false;
    client->AddUsernamePassword(
        "", "first@example.com", "secret1", [&] { added = true; }, Unexpected());
    ASSERT_TRUE(FramesUntil([&] { return added; }));
    // Makes the second account the current one, so the check of the first account's e-mail below
    // has a different login to leave alone.
    const std::string second = Login("device-2");

    std::optional<BackendLogin> checked;
    std::optional<BackendAccount> info;
    client->LoginWithEmail(
        "first@example.com", "secret1", false, [&](const BackendLogin& l) { checked = l; }, Unexpected());
    client->GetAccountInfo([&](const BackendAccount& a) { info = a; }, Unexpected());
    ASSERT_TRUE(FramesUntil([&] { return info.has_value(); }));
    // The check answers with the first account, yet the account request sent right after it still
    // acts for the second: `false` kept the login from changing hands.
    EXPECT_EQ(checked->accountId, first);
    EXPECT_EQ(info->accountId, second);

    std::optional<BackendError> wrong;
    // The same e-mail with another password, this time with `true`; the answer must be the error,
    // whichever way the flag is set.
    client->LoginWithEmail("first@example.com", "secret2", true, nullptr, [&](const BackendError& e) { wrong = e; });
    ASSERT_TRUE(FramesUntil([&] { return wrong.has_value(); }));
    EXPECT_EQ(wrong->code, 1142);
    EXPECT_EQ(wrong->name, "InvalidEmailOrPassword");
}

TEST_F(EmbeddedFixture, TheSwitchesMakeRequestsFailOrWait) {
    Login("device-1");

    // Unreachable: everything fails with the same error, and nothing reaches the core.
    client->SetUnreachable(true);
    std::optional<BackendError> offline;
    client->UpdateDisplayName("Rider", nullptr, [&](const BackendError& e) { offline = e; });
    ASSERT_TRUE(FramesUntil([&] { return offline.has_value(); }));
    EXPECT_EQ(offline->code, 1100);
    EXPECT_EQ(offline->name, "ServiceUnavailable");
    client->SetUnreachable(false);

    // One chosen kind of request fails; the others go through.
    client->FailRequest(BackendRequest::UpdateDisplayName,
                        backend::MakeError(backend::ErrorCode::NameNotAvailable, "test"));
    std::optional<BackendError> refused;
    std::optional<int64_t> time;
    client->UpdateDisplayName("Rider", nullptr, [&](const BackendError& e) { refused = e; });
    // Sent after the request that is set to fail and expected to succeed, which shows that the
    // failure is tied to one kind of request.
    client->GetServerTime([&](int64_t t) { time = t; }, Unexpected());
    ASSERT_TRUE(FramesUntil([&] { return refused && time; }));
    EXPECT_EQ(refused->code, 1058);
    EXPECT_GT(*time, 1'700'000'000'000);
    client->ClearFailures();

    std::optional<BackendAccount> info;
    client->GetAccountInfo([&](const BackendAccount& a) { info = a; }, Unexpected());
    // The name is read only after both switches are off again, so the answer comes from the core
    // itself.
    ASSERT_TRUE(FramesUntil([&] { return info.has_value(); }));
    EXPECT_EQ(info->displayName, "") << "neither refused change reached the core";

    // Slow: the answer takes at least the delay.
    client->SetDelay(150ms);
    bool answered = false;
    // Taken before the request is sent, so the measured time covers the whole delay. Only a lower
    // bound is checked, because the frame loop adds time of its own.
    const auto start = std::chrono::steady_clock::now();
    client->UpdateDisplayName(
        "Rider", [&](const std::string&) { answered = true; }, Unexpected());
    ASSERT_TRUE(FramesUntil([&] { return answered; }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);
}

TEST_F(EmbeddedFixture, ServedTitleDataStandsInForTheStoredEntryUntilCleared) {
    Login("device-1");
    // "configVerAndroid" covers the stored "3" with "99". "gameConfig" has no stored entry and is
    // not requested below, so it must not show up in the answer.
    client->ServeTitleData("configVerAndroid", "99");
    client->ServeTitleData("gameConfig", "{}");
    std::optional<TitleData> served, plain;
    // Only the keys asked for are answered, served or stored.
    client->GetTitleData(
        {"configVerAndroid"}, [&](const TitleData& t) { served = t; }, Unexpected());
    ASSERT_TRUE(FramesUntil([&] { return served.has_value(); }));
    EXPECT_EQ(*served, (TitleData{{"configVerAndroid", "99"}}));

    client->ClearServedTitleData();
    client->GetTitleData(
        {"configVerAndroid"}, [&](const TitleData& t) { plain = t; }, Unexpected());
    ASSERT_TRUE(FramesUntil([&] { return plain.has_value(); }));
    // The stored "3" is back, so serving "99" did not overwrite it.
    EXPECT_EQ(*plain, (TitleData{{"configVerAndroid", "3"}}));
}

TEST_F(EmbeddedFixture, AClientDestroyedWithRequestsPendingAnswersNothing) {
    bool called = false;
    // With 20 ms for each request, the 60 ms sleep below lets the first one finish. No frame runs
    // in that time, so its answer is still waiting in the engine when the client is destroyed.
    client->SetDelay(20ms);
    client->LoginWithCustomId(
        "device-1", true, [&](const BackendLogin&) { called = true; }, [&](const BackendError&) { called = true; });
    client->GetServerTime([&](int64_t) { called = true; }, [&](const BackendError&) { called = true; });
    std::this_thread::sleep_for(60ms);  // the first answer is posted, the second may still wait
    client.reset();
    // Runs what the engine still holds. An answer posted before the destruction must not reach its
    // callback now.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(called);
    // What the first request wrote stays: a new client finds the account.
    client = Make();
    std::optional<BackendLogin> again;
    client->LoginWithCustomId(
        "device-1", false, [&](const BackendLogin& l) { again = l; }, Unexpected());
    ASSERT_TRUE(FramesUntil([&] { return again.has_value(); }));
    // Finding the account as an existing one shows that it came from the folder and not from the
    // destroyed client's memory.
    EXPECT_FALSE(again->newlyCreated);
}

TEST(EmbeddedBackendService, AnEngineThatOwnsTheClientEndsItFirst) {
    TempFolder folder;
    engine::VirtualClock clock;
    // Declared outside the block because it is read after the engine, and the client with it, has
    // been destroyed.
    bool called = false;
    {
        engine::Engine engine{clock};
        auto& client = engine.AddService<EmbeddedBackend>(engine, EmbeddedBackendSettings{folder.Path()});
        // The delay keeps the request unfinished when the block ends, so the engine's destructor
        // has to deal with a busy client. The 60 ms sleep afterwards is twice the delay, long
        // enough for a leftover worker to show itself.
        client.SetDelay(30ms);
        client.GetServerTime([&](int64_t) { called = true; }, [&](const BackendError&) { called = true; });
        engine.Frame();
    }
    std::this_thread::sleep_for(60ms);  // a worker still running would post into the gone engine now
    EXPECT_FALSE(called);
}

}  // namespace
