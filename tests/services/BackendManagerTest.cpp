/*
 * Checks what BackendManager makes of backend answers: which callback hears of them, how error
 * codes are mapped and what the records turn into. A test calls the manager, or the client
 * directly to plant a failure or a raw record, then runs frames until a flag set by a callback
 * shows the answer. Where the point is that nothing more arrives, it uses Settle and then looks at
 * the counters. All tests but the boot login one begin with LoginDevice, so that an account is
 * signed in.
 */
#include <gtest/gtest.h>

#include <thread>
#include <variant>

#include "BackendFixture.h"

namespace {

struct BackendManagerFixture : BackendFixture {
    // Taken where the test object is built, which is the thread that also runs the frames; answers
    // are compared with it.
    const std::thread::id mainThread = std::this_thread::get_id();

    void SetUp() override {
        BackendFixture::SetUp();
        // Runs here, so these tests use the default title data; a change to titleData in a test
        // body would come too late.
        Start();
    }
    // The boot login's outcome: the newly-created flag or the error.
    std::variant<bool, BACKEND_ERROR> BootLogin(LOGIN_TYPE type) {
        // Empty until one of the two callbacks has run, so a created flag of false still counts as
        // an answer.
        std::optional<std::variant<bool, BACKEND_ERROR>> result;
        backend->Login(
            type, [&](bool created) { result = created; }, [&](BACKEND_ERROR e) { result = e; });
        EXPECT_TRUE(FramesUntil([&] { return result.has_value(); }));
        // The fallback after a timeout is an error that no test here expects, so a missing answer
        // cannot pass for a mapped one.
        return result.value_or(BACKEND_ERROR::ACCOUNT_NOT_FOUND);
    }
};

TEST_F(BackendManagerFixture, BootLoginFailuresMapToWrongPasswordOrCommon) {
    // The first login creates the account and reports true; the second finds it and reports false.
    EXPECT_EQ(BootLogin(LOGIN_TYPE::DEVICE_ID), (std::variant<bool, BACKEND_ERROR>(true)));
    EXPECT_EQ(BootLogin(LOGIN_TYPE::DEVICE_ID), (std::variant<bool, BACKEND_ERROR>(false)));
    struct Case {
        int code;
        BACKEND_ERROR expected;
    };
    // The code decides, not the kind of login: 1142 gives WRONG_PASS even for a device login,
    // while 1000 and 1001 both end as COMMON.
    for (const Case& c : {Case{1142, BACKEND_ERROR::WRONG_PASS}, Case{1000, BACKEND_ERROR::COMMON},
                          Case{1001, BACKEND_ERROR::COMMON}}) {
        client->FailRequest(platform::BackendRequest::LoginWithCustomId, {c.code, "Refused", "refused"});
        EXPECT_EQ(BootLogin(LOGIN_TYPE::DEVICE_ID), (std::variant<bool, BACKEND_ERROR>(c.expected))) << c.code;
    }
    // Cleared first, because a leftover refusal would also give COMMON and hide whether being
    // unreachable does.
    client->ClearFailures();
    client->SetUnreachable(true);
    EXPECT_EQ(BootLogin(LOGIN_TYPE::DEVICE_ID), (std::variant<bool, BACKEND_ERROR>(BACKEND_ERROR::COMMON)));
    client->SetUnreachable(false);

    // The social login sends nothing, and nothing ever answers it.
    bool called = false;
    backend->Login(
        LOGIN_TYPE::SOCIAL, [&](bool) { called = true; }, [&](BACKEND_ERROR) { called = true; });
    // A call that must not come cannot be awaited, so a fixed stretch of frames gives it the
    // chance to show up.
    Settle();
    EXPECT_FALSE(called);
}

TEST_F(BackendManagerFixture, TheEmailLoginUsesTheStoredAddressAndTheCredentialStore) {
    // The e-mail login is added to the account signed in here, which is why the later e-mail login
    // reports false: nothing was created.
    LoginDevice();
    bool added = false;
    // Set before AddEmail; the blanks around the name must not make the request fail.
    DataManager::userData.profile.displayName = "  Rosa  ";
    backend->AddEmail(
        "rosa@example.org", "secret-pass", [&] { added = true; }, [](BackendError e) { ADD_FAILURE() << e.name; });
    ASSERT_TRUE(FramesUntil([&] { return added; }));
    SetPref(Common::PLAYER_PREFER_EMAIL, "rosa@example.org");
    std::string password = "secret-pass";
    // Captures the variable by reference, so assigning password below changes what the next login
    // reads without a new setup.
    BackendManager::Setup().readPassword = [&] { return password; };
    EXPECT_EQ(BootLogin(LOGIN_TYPE::EMAIL), (std::variant<bool, BACKEND_ERROR>(false)));
    password = "wrong-pass";
    // Address and account are as before, so the stored password alone turns success into
    // WRONG_PASS.
    EXPECT_EQ(BootLogin(LOGIN_TYPE::EMAIL), (std::variant<bool, BACKEND_ERROR>(BACKEND_ERROR::WRONG_PASS)));
}

TEST_F(BackendManagerFixture, AnEmailErrorReachesItsPopupOnceAndNeverALaterFailure) {
    LoginDevice();
    std::vector<std::string> emailErrors;
    // Records the thread of the callback: answers have to arrive in a frame on the main thread,
    // not on the backend's worker.
    std::optional<std::thread::id> answeredOn;
    backend->LoginEmail(
        "nobody@example.org", "secret-pass", [] { ADD_FAILURE() << "no such account"; },
        [&](BackendError e) {
            emailErrors.push_back(e.name);
            answeredOn = std::this_thread::get_id();
        });
    ASSERT_TRUE(FramesUntil([&] { return !emailErrors.empty(); }));
    EXPECT_EQ(emailErrors, std::vector<std::string>{"InvalidEmailOrPassword"});
    EXPECT_EQ(*answeredOn, mainThread);

    // An unrelated failure afterwards goes to the log only.
    client->FailRequest(platform::BackendRequest::UpdateUserData, {1000, "InternalError", "store failed"});
    bool saved = false;
    backend->SaveUserData({{"UserData", "{}"}}, [&] { saved = true; });
    Settle();
    EXPECT_FALSE(saved);
    // Still one entry, so the login's error callback was not called again for the failed save.
    EXPECT_EQ(emailErrors.size(), 1u);
}

// Each link request tells its own pair of callbacks, once, and a refused one only its failure.
TEST_F(BackendManagerFixture, TheAccountLinksTellTheirOwnCallbacks) {
    LoginDevice();
    using Call = void (BackendManager::*)(BackendManager::Callback, BackendManager::Callback);
    // The three requests share one signature, so a member pointer lets a single loop check them
    // all.
    struct Case {
        const char* name;
        Call call;
        platform::BackendRequest request;
    };
    for (const Case& c :
         {Case{"unlink device", &BackendManager::UnlinkCustomID, platform::BackendRequest::UnlinkCustomId},
          Case{"link device", &BackendManager::LinkCustomID, platform::BackendRequest::LinkCustomId},
          Case{"unlink social", &BackendManager::UnlinkSocial, platform::BackendRequest::UnlinkSocialAccount}}) {
        SCOPED_TRACE(c.name);
        client->FailRequest(c.request, {1000, "InternalError", "refused"});
        int done = 0, failed = 0;
        ((*backend).*c.call)([&] { ++done; }, [&] { ++failed; });
        ASSERT_TRUE(FramesUntil([&] { return failed > 0; }));
        // Runs on after the first failure, so that a second call or a late success would be
        // counted before the checks.
        Settle();
        EXPECT_EQ(done, 0);
        EXPECT_EQ(failed, 1);
        // Without this the link and unlink requests below would still be refused.
        client->ClearFailures();
    }
    // With an e-mail login beside it, the device's own login can go and come back.
    bool added = false;
    DataManager::userData.profile.displayName = "Rosa";
    backend->AddEmail(
        "rosa@example.org", "secret-pass", [&] { added = true; }, [](BackendError e) { ADD_FAILURE() << e.name; });
    ASSERT_TRUE(FramesUntil([&] { return added; }));
    int done = 0, failed = 0;
    backend->UnlinkCustomID([&] { ++done; }, [&] { ++failed; });
    ASSERT_TRUE(FramesUntil([&] { return done > 0; }));
    backend->LinkCustomID([&] { ++done; }, [&] { ++failed; });
    // Both requests count into the same done, so the unlink brings it to 1 and the link to 2.
    ASSERT_TRUE(FramesUntil([&] { return done > 1; }));
    EXPECT_EQ(failed, 0);
}

TEST_F(BackendManagerFixture, ASecondRequestOfAKindTakesBothAnswers) {
    LoginDevice();
    int first = 0, second = 0;
    bool failed = false;
    backend->GetTitleData(
        {"configVerAndroid"}, [&](std::map<std::string, std::string>) { ++first; }, [&] { failed = true; });
    // Asked before the first answer is in, this callback replaces the earlier one. The check holds
    // for both answers: the first asked for just the one key, and the unknown key "missing" is
    // left out of the second.
    backend->GetTitleData({"configVerAndroid", "missing"}, [&](std::map<std::string, std::string> data) {
        ++second;
        EXPECT_EQ(data, (std::map<std::string, std::string>{{"configVerAndroid", "61"}}));
    });
    // If the first callback were kept, second would stop at 1 and this wait would time out.
    ASSERT_TRUE(FramesUntil([&] { return second == 2; }));
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(failed);
}

TEST_F(BackendManagerFixture, PlayerRecordsThatAreAbsentOrBrokenBecomeDefaults) {
    LoginDevice();
    std::optional<UserData> read;
    auto onRead = [&](UserData d, UserExtraData) { read = std::move(d); };
    backend->GetUserData({"UserData", "UserExtraData"}, onRead);
    ASSERT_TRUE(FramesUntil([&] { return read.has_value(); }));
    // Absent records are a normal state: the values are defaults and no detail is shown.
    EXPECT_EQ(read->timeStamp, 0);
    EXPECT_TRUE(details.empty());

    bool put = false;
    // The text breaks off after gold, so the 0 expected below shows that the 5 read before the
    // break is not kept. It goes through the client because the manager's reading is what is
    // tested.
    client->UpdateUserData(
        {{"UserData", "{\"gold\": 5,"}, {"UserExtraData", ""}}, true, [&] { put = true; },
        [](const BackendError& e) { ADD_FAILURE() << e.message; });
    ASSERT_TRUE(FramesUntil([&] { return put; }));
    // Emptied, or the wait below would end at once on the previous answer.
    read.reset();
    backend->GetUserData({"UserData", "UserExtraData"}, onRead);
    ASSERT_TRUE(FramesUntil([&] { return read.has_value(); }));
    EXPECT_EQ(read->gold, 0);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].first, "User Data Fail");

    // A failed read reaches the shared handler and the caller's failure path, not its success.
    client->FailRequest(platform::BackendRequest::GetUserData, {1100, "ServiceUnavailable", "no network"});
    read.reset();
    bool failed = false;
    backend->GetUserData({"UserData"}, onRead, [&] { failed = true; });
    ASSERT_TRUE(FramesUntil([&] { return failed; }));
    EXPECT_FALSE(read.has_value());
}

TEST_F(BackendManagerFixture, LeaderboardRowsNameThePlayerAndMarkTheirOwnRow) {
    LoginDevice();
    bool sent = false;
    backend->SendLeaderBoard(LEADER_BOARD::ZOMBIE_KILL, 42, [&] { sent = true; });
    ASSERT_TRUE(FramesUntil([&] { return sent; }));

    std::optional<std::vector<LeaderBoardItemData>> rows;
    auto onRows = [&](std::vector<LeaderBoardItemData> r, int, DateTime) { rows = std::move(r); };
    backend->GetLeaderBoard(LEADER_BOARD::ZOMBIE_KILL, onRows, -1);
    ASSERT_TRUE(FramesUntil([&] { return rows.has_value(); }));
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_FALSE((*rows)[0].isItMe);  // no account record yet
    EXPECT_FALSE(backend->GetPlayerEmail().has_value());

    std::optional<std::string> toldId;
    // Changes the live setup after Start; TearDown replaces it, and with it the reference to
    // toldId.
    BackendManager::Setup().onAccountInfo = [&](const platform::BackendAccount& a) { toldId = a.accountId; };
    backend->GetAccountInfo();
    ASSERT_TRUE(FramesUntil([&] { return toldId.has_value(); }));
    EXPECT_EQ(Prefs().GetString(Common::PLAYER_PREFER_BACKEND_ID), *toldId);

    rows.reset();
    // Fetched again because the rows already received are copies, and ownership is marked when
    // rows are built from an answer.
    backend->GetLeaderBoard(LEADER_BOARD::ZOMBIE_KILL, onRows, -1);
    ASSERT_TRUE(FramesUntil([&] { return rows.has_value(); }));
    const LeaderBoardItemData& mine = (*rows)[0];
    EXPECT_EQ(mine.pos, 1);
    EXPECT_EQ(mine.value, 42);
    EXPECT_EQ(mine.displayName, *toldId);  // no display name: the account id stands in
    EXPECT_TRUE(mine.isItMe);

    // The empty statistic name of NONE is refused; only the shared handler hears of it.
    bool completed = false;
    backend->SendLeaderBoard(LEADER_BOARD::NONE, 1, [&] { completed = true; });
    Settle();
    EXPECT_FALSE(completed);
}

}  // namespace
