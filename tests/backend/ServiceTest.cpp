/*
 * Calls the backend's service directly, with no network between, on a database in a temporary
 * folder and with a clock that moves only when a test moves it. The fixture opens a service for
 * each test; the tests make players through it, pass the login tickets they get to further calls
 * and compare error codes, with 0 for success. To learn what is really stored, some tests close
 * the service and open another on the same folder, and others search the files on disk. The
 * recovery tests take their code from the mail file that the service leaves in the outbox folder.
 */
#include "backend/Service.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "../platform/TempFolder.h"

using namespace backend;

namespace {

// Every byte the backend keeps on disk, database and journal together, for looking for secrets.
std::string EverythingOnDisk(const std::filesystem::path& folder) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The outbox is left out because a mail has to carry its recovery code in the clear; with
        // it, the search for that code would always succeed.
        if (!entry.is_regular_file() || entry.path().parent_path().filename() == "outbox") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        all += s.str();
    }
    return all;
}

// Members are destroyed in reverse order, so service closes its files before folder goes. A new
// member that service relies on belongs above it.
struct ServiceFixture : ::testing::Test {
    TempFolder folder;
    // Milliseconds. The service reads this through the nowMs callback, so adding to it moves the
    // service's time at once.
    int64_t now = 1'800'000'000'000;
    std::unique_ptr<Service> service;

    // The seed is a parameter so that Reopen can offer a different one and show that it is
    // ignored.
    ServiceOptions Options(std::map<std::string, std::string> seed = {{"configVerAndroid", "7"},
                                                                      {"gameConfig", R"({"configVer":7})"}}) {
        ServiceOptions options;
        options.folder = folder.Path();
        options.titleDataSeed = std::move(seed);
        options.titleId = "tilvaro";
        options.publisherKey = "publisher-secret";
        options.nowMs = [this] { return now; };
        // Hashing remains argon2id with this set: the e-mail login test finds that mark on disk.
        options.fastPasswordHashing = true;
        return options;
    }
    void SetUp() override { service = std::make_unique<Service>(Options()); }
    // The reset comes first because make_unique alone would open the second service while the
    // first still had the folder open. The new seed says "1", so a second seeding would show up as
    // a changed value.
    void Reopen() {
        service.reset();
        service = std::make_unique<Service>(Options({{"configVerAndroid", "1"}}));
    }

    // The checks here are EXPECT because ASSERT cannot be used in a function that returns a value.
    Login NewPlayer(const std::string& device) {
        auto login = service->LoginWithCustomId(device, true);
        EXPECT_TRUE(login.Ok());
        return login.Value();
    }
    // The empty username is allowed, so the account has an address but no name. The ticket
    // returned is the one from the device login.
    Login PlayerWithEmail(const std::string& device, const std::string& email, const std::string& password) {
        Login login = NewPlayer(device);
        auto added = service->AddUsernamePassword(login.loginTicket, "", email, password);
        EXPECT_TRUE(added.Ok()) << (added.Ok() ? "" : added.GetError().message);
        return login;
    }
};

// Turns any outcome into one number for comparing, with 0 for success, so a table of cases can
// hold expected successes and failures alike.
template <class T>
int CodeOf(const Outcome<T>& outcome) {
    return outcome.Ok() ? 0 : outcome.GetError().code;
}

TEST_F(ServiceFixture, DeviceLoginCreatesTheAccountOnceAndFindsItAgain) {
    auto first = service->LoginWithCustomId("device-1", true);
    ASSERT_TRUE(first.Ok());
    EXPECT_TRUE(first.Value().newlyCreated);
    EXPECT_EQ(first.Value().accountId.size(), 16u);

    auto again = service->LoginWithCustomId("device-1", true);
    ASSERT_TRUE(again.Ok());
    EXPECT_FALSE(again.Value().newlyCreated);
    EXPECT_EQ(again.Value().accountId, first.Value().accountId);
    // Each login gives a new ticket, though the account is the same.
    EXPECT_NE(again.Value().loginTicket, first.Value().loginTicket);

    EXPECT_NE(NewPlayer("device-2").accountId, first.Value().accountId);
    // With false an unknown device is an error instead of a new account.
    auto unknown = service->LoginWithCustomId("device-3", false);
    EXPECT_EQ(CodeOf(unknown), 1001);
    EXPECT_EQ(unknown.GetError().name, "AccountNotFound");
    // An empty id is refused as malformed even though creating is allowed.
    EXPECT_EQ(CodeOf(service->LoginWithCustomId("", true)), 1002);

    auto info = service->GetAccountInfo(again.Value().loginTicket);
    ASSERT_TRUE(info.Ok());
    EXPECT_EQ(info.Value().accountId, first.Value().accountId);
    EXPECT_EQ(info.Value().customIds, std::vector<std::string>{"device-1"});
    // Exact equality works because the clock has not moved since the account was made.
    EXPECT_EQ(info.Value().createdMs, now);
    EXPECT_FALSE(info.Value().email.has_value());
}

TEST_F(ServiceFixture, LoginTicketsMustBeKnownAndUnexpired) {
    Login login = NewPlayer("device-1");
    EXPECT_EQ(CodeOf(service->GetAccountInfo("")), 1003);
    EXPECT_EQ(CodeOf(service->GetAccountInfo(login.loginTicket + "x")), 1003);
    // Seven days are 604,800,000 ms. The ticket is refused at exactly that age, not just after it.
    now += 7LL * 24 * 3600 * 1000;
    auto expired = service->GetAccountInfo(login.loginTicket);
    EXPECT_EQ(CodeOf(expired), 1003);
    EXPECT_EQ(expired.GetError().name, "NotAuthenticated");
}

TEST_F(ServiceFixture, EmailLoginFindsTheAccountOnlyWithTheRightPair) {
    // The address is registered with capitals and used below in lower case: the login ignores
    // case, while the account still shows the address as it was typed.
    Login device = PlayerWithEmail("device-1", "Rider@Example.com", "correct horse");
    auto right = service->LoginWithEmail("rider@example.com", "correct horse");
    ASSERT_TRUE(right.Ok());
    EXPECT_EQ(right.Value().accountId, device.accountId);
    EXPECT_FALSE(right.Value().newlyCreated);

    // A password with one letter in the wrong case, an unknown address and an empty pair must all
    // give the same code and name, so the answer does not tell which half was wrong.
    for (const auto& [email, password] : std::vector<std::pair<std::string, std::string>>{
             {"rider@example.com", "correct horsE"}, {"nobody@example.com", "correct horse"}, {"", ""}}) {
        auto wrong = service->LoginWithEmail(email, password);
        EXPECT_EQ(CodeOf(wrong), 1142) << email;
        // GetError is read only on a failure, so a login that wrongly succeeds is reported by the
        // check above and the loop goes on.
        if (!wrong.Ok()) {
            EXPECT_EQ(wrong.GetError().name, "InvalidEmailOrPassword");
        }
    }

    auto info = service->GetAccountInfo(right.Value().loginTicket);
    ASSERT_TRUE(info.Ok());
    EXPECT_EQ(info.Value().email, "Rider@Example.com");
    // Only the hash is kept: neither the password nor a login ticket is on disk.
    const std::string disk = EverythingOnDisk(folder.Path());
    EXPECT_EQ(disk.find("correct horse"), std::string::npos);
    EXPECT_EQ(disk.find(right.Value().loginTicket), std::string::npos);
    // Finding the hash shows that the search does reach the stored login, which gives the two
    // misses above their weight.
    EXPECT_NE(disk.find("$argon2id$"), std::string::npos);
}

TEST_F(ServiceFixture, AddingAnEmailLoginChecksItsParts) {
    PlayerWithEmail("device-1", "taken@example.com", "secret1");
    Login other = NewPlayer("device-2");
    struct Case {
        std::string username, email, password;
        int code;
    };
    // Each row breaks one rule: 1005 is a taken address, 1007 a malformed one, 1008 a password
    // that is too short and 1009 a username that is too short.
    const std::vector<Case> cases = {
        {"", "TAKEN@example.com", "secret2", 1005},   // the address in other letter case
        {"", "not-an-address", "secret2", 1007},      //
        {"", "two@at@example.com", "secret2", 1007},  //
        {"", "blank space@example.com", "secret2", 1007}, {"", "new@example.com", "short", 1008},  //
        {"ab", "new@example.com", "secret2", 1009},                                                //
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeOf(service->AddUsernamePassword(other.loginTicket, c.username, c.email, c.password)), c.code)
            << c.email << " " << c.username;
    auto taken = service->AddUsernamePassword(other.loginTicket, "", "taken@example.com", "secret2");
    ASSERT_FALSE(taken.Ok());
    EXPECT_EQ(taken.GetError().name, "EmailAddressNotAvailable");

    // This also shows that the refused attempts left nothing behind: an account that already has
    // an e-mail login gets 1004, as the next line does.
    EXPECT_TRUE(service->AddUsernamePassword(other.loginTicket, "전차대장", "new@example.com", "secret2").Ok());
    EXPECT_EQ(CodeOf(service->AddUsernamePassword(other.loginTicket, "", "newer@example.com", "secret2")), 1004);
    Login third = NewPlayer("device-3");
    // The address is new, so the clash can only be the username.
    EXPECT_EQ(CodeOf(service->AddUsernamePassword(third.loginTicket, "전차대장", "third@example.com", "secret3")),
              1006);

    // Another player sees the account but none of its logins.
    auto seen = service->GetAccountInfo(third.loginTicket, other.accountId);
    ASSERT_TRUE(seen.Ok());
    EXPECT_EQ(seen.Value().accountId, other.accountId);
    EXPECT_FALSE(seen.Value().email.has_value());
    EXPECT_EQ(seen.Value().username, "");
    EXPECT_TRUE(seen.Value().customIds.empty());
    // The owner still sees the name, so the empty one above was withheld and not lost.
    EXPECT_EQ(service->GetAccountInfo(other.loginTicket).Value().username, "전차대장");
    EXPECT_EQ(CodeOf(service->GetAccountInfo(third.loginTicket, "NOSUCHACCOUNT")), 1001);
}

TEST_F(ServiceFixture, DisplayNamesAreUniqueAndJudged) {
    Login a = NewPlayer("device-a");
    Login b = NewPlayer("device-b");
    // The name the first and some later rows collide with; it stays with a while b tries the whole
    // table.
    ASSERT_TRUE(service->UpdateDisplayName(a.loginTicket, "Rider").Ok());
    struct Case {
        std::string name;
        int code;
    };
    // The order matters, since a row expecting 0 really renames b. b takes the four-character
    // Korean name, then the 25 letters, so the Korean name is free again after the loop. Lengths
    // count characters: 25 pass and 26 do not.
    const std::vector<Case> cases = {
        {"rider", 1058},               // taken, in any letter case
        {"xXFuCkXx", 1234},            //
        {"s.h.1.t head", 1234},        // dots and digits do not hide a word
        {"ab", 1057},                  // too short
        {std::string(26, 'z'), 1057},  // too long
        {" Rider2", 1057},             // surrounding blanks
        {"Rider2 ", 1057},             //
        {"tab\there", 1057},           //
        {"bad\xff\xfe", 1057},         // not UTF-8
        {"전차대장", 0},               // 4 characters in 12 bytes
        {std::string(25, 'q'), 0},     // the longest
    };
    for (const auto& c : cases) EXPECT_EQ(CodeOf(service->UpdateDisplayName(b.loginTicket, c.name)), c.code) << c.name;
    auto taken = service->UpdateDisplayName(b.loginTicket, "RIDER");
    ASSERT_FALSE(taken.Ok());
    EXPECT_EQ(taken.GetError().name, "NameNotAvailable");
    EXPECT_EQ(service->UpdateDisplayName(b.loginTicket, "bitch").GetError().name, "ProfaneDisplayName");

    // 25 Korean characters are 75 bytes and still one name.
    std::string korean;
    // Each of these characters takes 3 bytes in UTF-8, so a limit counted in bytes would refuse
    // the name.
    for (int i = 0; i < 25; ++i) korean += "한";
    EXPECT_TRUE(service->UpdateDisplayName(b.loginTicket, korean).Ok());
    EXPECT_TRUE(service->UpdateDisplayName(a.loginTicket, "Rider").Ok());     // one's own name again
    EXPECT_TRUE(service->UpdateDisplayName(a.loginTicket, "전차대장").Ok());  // freed by b's change
    // Read back through the account, so the change is seen to be stored and not just accepted.
    EXPECT_EQ(service->GetAccountInfo(a.loginTicket).Value().displayName, "전차대장");
    // The old name is free again.
    EXPECT_TRUE(service->UpdateDisplayName(b.loginTicket, "Rider").Ok());
}

TEST_F(ServiceFixture, RecordsRoundTripWithTheirPermission) {
    Login a = NewPlayer("device-a");
    Login b = NewPlayer("device-b");
    // Keys that were never written are left out of the answer; they are neither an error nor empty
    // records.
    auto empty = service->GetUserData(a.loginTicket, {"UserData", "UserExtraData"});
    ASSERT_TRUE(empty.Ok());
    EXPECT_TRUE(empty.Value().empty());

    // 3 MiB, 3,145,728 bytes: large, yet below the 4 MiB limit tested at the end.
    std::string large(3u << 20, 'x');
    // Puts a changing letter at every 4096th byte: a at 0, b at 4096, and a again after 26 steps.
    // A block that was lost or swapped would then break the comparison, which a run of equal
    // letters might hide.
    for (std::size_t i = 0; i < large.size(); i += 4096) large[i] = static_cast<char>('a' + i / 4096 % 26);
    const std::string korean = R"({"profile":{"displayName":"전차대장 좀비"},"note":"안녕하세요"})";
    ASSERT_TRUE(service->UpdateUserData(a.loginTicket, {{{"UserData", large}}, {}, true}).Ok());
    // The second record is written a second later, so its updatedMs can be told from the time of
    // the first.
    now += 1000;
    ASSERT_TRUE(service->UpdateUserData(a.loginTicket, {{{"UserExtraData", korean}}, {}, false}).Ok());

    auto mine = service->GetUserData(a.loginTicket, {"UserData", "UserExtraData", "Missing"});
    ASSERT_TRUE(mine.Ok());
    // Three keys were asked for and two exist.
    ASSERT_EQ(mine.Value().size(), 2u);
    EXPECT_EQ(mine.Value()["UserData"].value, large);
    EXPECT_TRUE(mine.Value()["UserData"].isPublic);
    EXPECT_EQ(mine.Value()["UserExtraData"].value, korean);
    EXPECT_FALSE(mine.Value()["UserExtraData"].isPublic);
    EXPECT_EQ(mine.Value()["UserExtraData"].updatedMs, now);
    // An empty key list means all records.
    EXPECT_EQ(service->GetUserData(a.loginTicket, {}).Value().size(), 2u);

    // Another player sees the public record only.
    auto seen = service->GetUserData(b.loginTicket, {}, a.accountId);
    ASSERT_TRUE(seen.Ok());
    // The private record is silently left out; asking for another player's records is no error.
    EXPECT_EQ(seen.Value().size(), 1u);
    EXPECT_EQ(seen.Value().count("UserData"), 1u);

    // The second list names the keys to remove.
    ASSERT_TRUE(service->UpdateUserData(a.loginTicket, {{}, {"UserExtraData"}, false}).Ok());
    EXPECT_EQ(service->GetUserData(a.loginTicket, {}).Value().size(), 1u);

    // 4,194,305 bytes, one more than a record may hold. The key of 65 characters below is refused
    // with the same code.
    const std::string tooLarge((4u << 20) + 1, 'y');
    EXPECT_EQ(CodeOf(service->UpdateUserData(a.loginTicket, {{{"UserData", tooLarge}}, {}, true})), 1016);
    EXPECT_EQ(CodeOf(service->UpdateUserData(a.loginTicket, {{{std::string(65, 'k'), "v"}}, {}, true})), 1016);
    // A refused write leaves the old value as it was.
    EXPECT_EQ(service->GetUserData(a.loginTicket, {"UserData"}).Value()["UserData"].value, large);
}

TEST_F(ServiceFixture, TitleDataStartsAsTheSeedAndOnlyThePublisherChangesIt) {
    Login a = NewPlayer("device-a");
    // gameConfigTest is not in the seed, so it is missing from the answer instead of coming back
    // empty.
    auto read = service->GetTitleData(a.loginTicket, {"configVerAndroid", "gameConfigTest"});
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Value(), (std::map<std::string, std::string>{{"configVerAndroid", "7"}}));

    // 1017 is the refusal for a wrong publisher key; a player's ticket plays no part in this call.
    EXPECT_EQ(CodeOf(service->SetTitleData("guess", "configVerAndroid", "8")), 1017);
    ASSERT_TRUE(service->SetTitleData("publisher-secret", "configVerAndroid", "8").Ok());
    // A value of nullopt removes the key, which is why gameConfig is absent after the restart.
    ASSERT_TRUE(service->SetTitleData("publisher-secret", "gameConfig", std::nullopt).Ok());
    ASSERT_TRUE(service->SetTitleData("publisher-secret", "gameConfigTest", R"({"test":true})").Ok());

    // A restart with another seed keeps what the publisher set: the seed only fills a new database.
    Reopen();
    // Creating is off, so this login also proves that the account outlived the restart.
    a = service->LoginWithCustomId("device-a", false).Value();
    EXPECT_EQ(service->GetTitleData(a.loginTicket, {}).Value(),
              (std::map<std::string, std::string>{{"configVerAndroid", "8"}, {"gameConfigTest", R"({"test":true})"}}));
}

TEST_F(ServiceFixture, LeaderboardsOrderByValueThenByWhoGotThereFirst) {
    std::vector<Login> players;
    // Ben, Cid and Eve tie at 80 and send in that order. now stands still during the test, so the
    // clock cannot tell the three apart.
    const std::vector<std::pair<std::string, int64_t>> sent = {
        {"Ann", 50}, {"Ben", 80}, {"Cid", 80}, {"Dee", 20}, {"Eve", 80}};
    for (const auto& [name, value] : sent) {
        players.push_back(NewPlayer("device-" + name));
        ASSERT_TRUE(service->UpdateDisplayName(players.back().loginTicket, name).Ok());
        ASSERT_TRUE(service->UpdatePlayerStatistics(players.back().loginTicket, {{"ZombieKill", value, {}}}).Ok());
    }
    service->UpdateAvatarUrl(players[1].loginTicket, "https://example.com/ben.png");
    // Sending the same value again keeps Ben's place among the ties.
    ASSERT_TRUE(service->UpdatePlayerStatistics(players[1].loginTicket, {{"ZombieKill", 80, {}}}).Ok());

    // Joins position and name, "0Ben" for the first row, so one comparison checks both.
    auto names = [](const Leaderboard& board) {
        std::vector<std::string> out;
        for (const auto& e : board.entries) out.push_back(std::to_string(e.position) + e.displayName);
        return out;
    };
    // The fields are the statistic, the first position, the number of rows, the version (none for
    // the current one) and whether names and avatars are wanted.
    LeaderboardQuery query{"ZombieKill", 0, 10, std::nullopt, {true, false}};
    auto top = service->GetLeaderboard(players[0].loginTicket, query);
    ASSERT_TRUE(top.Ok());
    EXPECT_EQ(names(top.Value()), (std::vector<std::string>{"0Ben", "1Cid", "2Eve", "3Ann", "4Dee"}));
    EXPECT_EQ(top.Value().entries[0].accountId, players[1].accountId);
    EXPECT_EQ(top.Value().entries[0].value, 80);
    // Ben has an avatar by now, but this query did not ask for avatars.
    EXPECT_EQ(top.Value().entries[0].avatarUrl, "");
    EXPECT_EQ(top.Value().version, 0);
    EXPECT_FALSE(top.Value().nextResetMs.has_value());

    // A page further down, with avatars and without names.
    query = {"ZombieKill", 1, 2, std::nullopt, {false, true}};
    auto page = service->GetLeaderboard(players[0].loginTicket, query);
    // Starting at 1 with two rows gives Cid and Eve. Positions count from the top of the board,
    // not of the page, so the first row says 1.
    ASSERT_EQ(page.Value().entries.size(), 2u);
    EXPECT_EQ(page.Value().entries[0].position, 1);
    EXPECT_EQ(page.Value().entries[0].accountId, players[2].accountId);
    EXPECT_EQ(page.Value().entries[0].displayName, "");

    // Cid drops below Ann; raising Ann to 80 puts her last among the 80s, having got there last.
    service->UpdatePlayerStatistics(players[2].loginTicket, {{"ZombieKill", 10, {}}});
    // This update and Cid's just above replace the old value whichever way it goes: Cid falls from
    // 80 to 10, so the board keeps the latest value and not the best.
    service->UpdatePlayerStatistics(players[0].loginTicket, {{"ZombieKill", 80, {}}});
    query = {"ZombieKill", 0, 10, std::nullopt, {true, true}};
    top = service->GetLeaderboard(players[0].loginTicket, query);
    EXPECT_EQ(names(top.Value()), (std::vector<std::string>{"0Ben", "1Eve", "2Ann", "3Dee", "4Cid"}));
    EXPECT_EQ(top.Value().entries[0].avatarUrl, "https://example.com/ben.png");

    // A statistic nobody has sent is an empty board; an empty statistic name is an error, 1040,
    // for writing and reading alike.
    EXPECT_TRUE(
        service->GetLeaderboard(players[0].loginTicket, {"PowerScaleNew", 0, 10, {}, {}}).Value().entries.empty());
    EXPECT_EQ(CodeOf(service->UpdatePlayerStatistics(players[0].loginTicket, {{"", 1, {}}})), 1040);
    EXPECT_EQ(CodeOf(service->GetLeaderboard(players[0].loginTicket, {"", 0, 10, {}, {}})), 1040);
}

TEST_F(ServiceFixture, TheRowsAroundAPlayerStayInsideTheBoard) {
    std::vector<Login> players;
    // The values run 100, 90, 80 down to 40, so player i stands at position i.
    for (int i = 0; i < 7; ++i) {
        players.push_back(NewPlayer("device-" + std::to_string(i)));
        service->UpdatePlayerStatistics(players.back().loginTicket, {{"PowerScaleNew", 100 - i * 10, {}}});
    }
    Login outsider = NewPlayer("device-none");
    auto positions = [&](const Login& who, int count) {
        // The start of 99 lies far beyond the seven rows and has no effect here: the rows are
        // chosen around the player.
        auto board = service->GetLeaderboardAroundPlayer(who.loginTicket, {"PowerScaleNew", 99, count, {}, {}});
        EXPECT_TRUE(board.Ok());
        std::vector<int> out;
        for (const auto& e : board.Value().entries) out.push_back(e.position);
        return out;
    };
    // Three rows put the player in the middle, 2, 3, 4. At either end the window shifts instead of
    // shrinking: 0, 1, 2 for the first player and 4, 5, 6 for the last.
    EXPECT_EQ(positions(players[3], 3), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(positions(players[0], 3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(positions(players[6], 3), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(positions(players[4], 1), (std::vector<int>{4}));
    // A count larger than the board gives the whole board.
    EXPECT_EQ(positions(players[4], 20).size(), 7u);
    // A player who has sent no value has no place, so there are no rows, and still no error.
    EXPECT_TRUE(positions(outsider, 1).empty());

    auto own = service->GetLeaderboardAroundPlayer(players[4].loginTicket, {"PowerScaleNew", 0, 1, {}, {}});
    EXPECT_EQ(own.Value().entries[0].accountId, players[4].accountId);
    // Player 4 sent 100 - 4 * 10 = 60.
    EXPECT_EQ(own.Value().entries[0].value, 60);
}

TEST_F(ServiceFixture, StatisticVersionsKeepTheirOwnBoards) {
    Login a = NewPlayer("device-a");
    // The last field names the version the sender believes is current. When it is given, a
    // mismatch is refused; when it is empty, the value goes to the current board.
    ASSERT_TRUE(service->UpdatePlayerStatistics(a.loginTicket, {{"ZombieKill", 5, 0}}).Ok());
    EXPECT_EQ(CodeOf(service->ResetStatistic("guess", "ZombieKill", std::nullopt)), 1017);
    // Starts version 1 with an empty board and announces the next reset for 24 hours later,
    // 86,400,000 ms. The rows of version 0 stay readable.
    auto version = service->ResetStatistic("publisher-secret", "ZombieKill", now + 86'400'000);
    ASSERT_TRUE(version.Ok());
    EXPECT_EQ(version.Value(), 1);

    // Sent for version 0 after the reset, as by a game that has not noticed it yet.
    auto stale = service->UpdatePlayerStatistics(a.loginTicket, {{"ZombieKill", 9, 0}});
    EXPECT_EQ(CodeOf(stale), 1041);
    EXPECT_EQ(stale.GetError().name, "StatisticVersionMismatch");
    auto current = service->GetLeaderboard(a.loginTicket, {"ZombieKill", 0, 10, {}, {}});
    EXPECT_TRUE(current.Value().entries.empty());
    EXPECT_EQ(current.Value().version, 1);
    EXPECT_EQ(current.Value().nextResetMs, now + 86'400'000);

    ASSERT_TRUE(service->UpdatePlayerStatistics(a.loginTicket, {{"ZombieKill", 9, {}}}).Ok());
    // The fourth field picks version 0. Its 5 shows that neither the refused 9 nor the one sent to
    // version 1 reached the old board.
    auto old = service->GetLeaderboard(a.loginTicket, {"ZombieKill", 0, 10, 0, {}});
    ASSERT_EQ(old.Value().entries.size(), 1u);
    EXPECT_EQ(old.Value().entries[0].value, 5);
    EXPECT_EQ(service->GetLeaderboard(a.loginTicket, {"ZombieKill", 0, 10, {}, {}}).Value().entries[0].value, 9);
}

TEST_F(ServiceFixture, LinksOfSocialAccountsAndCustomIds) {
    Login a = NewPlayer("device-a");
    Login b = NewPlayer("device-b");
    // A social token cannot be checked here: always refused, never linked.
    auto social = service->LinkSocialAccount(a.loginTicket, "token-from-the-network", false);
    EXPECT_EQ(CodeOf(social), 1013);
    // 1014 says that nothing is linked, so the refused token left no trace on the account.
    EXPECT_EQ(CodeOf(service->UnlinkSocialAccount(a.loginTicket)), 1014);
    EXPECT_EQ(service->GetAccountInfo(a.loginTicket).Value().socialId, "");

    EXPECT_TRUE(service->LinkCustomId(a.loginTicket, "device-a", false).Ok());  // already its own
    // Without force, an id of another account gives 1012; a new id for an account that already has
    // one gives 1011.
    EXPECT_EQ(CodeOf(service->LinkCustomId(a.loginTicket, "device-b", false)), 1012);
    EXPECT_EQ(CodeOf(service->LinkCustomId(a.loginTicket, "device-new", false)), 1011);
    EXPECT_EQ(CodeOf(service->UnlinkCustomId(a.loginTicket, "device-a")), 1015);  // its only way in
    // device-b exists but belongs to b, so for a it counts as not linked.
    EXPECT_EQ(CodeOf(service->UnlinkCustomId(a.loginTicket, "device-b")), 1014);

    // With an e-mail login the device can go, and come back by force from another account.
    ASSERT_TRUE(service->AddUsernamePassword(a.loginTicket, "", "a@example.com", "secret1").Ok());
    // The same call gave 1015 above; it passes now because the e-mail login is another way in.
    ASSERT_TRUE(service->UnlinkCustomId(a.loginTicket, "device-a").Ok());
    EXPECT_EQ(CodeOf(service->LoginWithCustomId("device-a", false)), 1001);
    // force is true, which takes the id away from b and gives it to a.
    ASSERT_TRUE(service->LinkCustomId(a.loginTicket, "device-b", true).Ok());
    EXPECT_EQ(service->LoginWithCustomId("device-b", false).Value().accountId, a.accountId);
    // b's ticket still works although its only id is gone: losing a way to log in does not end a
    // login already made.
    EXPECT_TRUE(service->GetAccountInfo(b.loginTicket).Value().customIds.empty());
}

TEST_F(ServiceFixture, RecoveryMailGoesToTheOutboxWithAStoredDigestOnly) {
    PlayerWithEmail("device-a", "a@example.com", "secret1");
    const auto outbox = folder.Path() / "outbox";
    // Looks for the folder first, since directory_iterator throws when it does not exist, as may
    // be the case before the first mail.
    auto mails = [&] {
        std::vector<std::filesystem::path> out;
        if (std::filesystem::exists(outbox))
            for (const auto& e : std::filesystem::directory_iterator(outbox)) out.push_back(e.path());
        return out;
    };

    // An unknown address gets the same answer and no mail.
    EXPECT_TRUE(service->SendAccountRecoveryEmail("nobody@example.com", "tilvaro").Ok());
    EXPECT_TRUE(mails().empty());
    // The title must be the titleId from the options.
    EXPECT_EQ(CodeOf(service->SendAccountRecoveryEmail("a@example.com", "another-game")), 1010);
    EXPECT_EQ(CodeOf(service->SendAccountRecoveryEmail("not an address", "tilvaro")), 1007);

    ASSERT_TRUE(service->SendAccountRecoveryEmail("A@example.com", "tilvaro").Ok());
    auto sent = mails();
    ASSERT_EQ(sent.size(), 1u);
    std::ifstream in(sent[0]);
    std::stringstream text;
    text << in.rdbuf();
    // rfind with position 0 tests whether the text begins with the line. The request had a capital
    // A, yet the mail goes to the address as the account stores it.
    EXPECT_EQ(text.str().rfind("To: a@example.com\n", 0), 0u);
    // The code is the indented line; the database holds only its digest.
    const std::string body = text.str();
    // The code follows a line break and four blanks, five characters in all, and runs up to the
    // next line break.
    const auto start = body.find("\n    ") + 5;
    const std::string code = body.substr(start, body.find('\n', start) - start);
    EXPECT_EQ(code.size(), 22u);
    // The mail itself holds the code, so this works only because EverythingOnDisk skips the
    // outbox.
    EXPECT_EQ(EverythingOnDisk(folder.Path()).find(code), std::string::npos);
}

// The code of the one recovery mail in the outbox: the indented line.
std::string RecoveryCode(const std::filesystem::path& outbox) {
    // Returns within the first round, and the order of files in a folder is not fixed, so the
    // outbox must hold a single mail; a test that asks for a second one empties it first.
    for (const auto& e : std::filesystem::directory_iterator(outbox)) {
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        const auto start = body.find("\n    ") + 5;
        return body.substr(start, body.find('\n', start) - start);
    }
    return {};
}

TEST_F(ServiceFixture, ARecoveryCodeSetsANewPasswordOnceAndOnlyBeforeItExpires) {
    PlayerWithEmail("device-a", "a@example.com", "secret1");
    ASSERT_TRUE(service->SendAccountRecoveryEmail("a@example.com", "tilvaro").Ok());
    const std::string code = RecoveryCode(folder.Path() / "outbox");
    ASSERT_FALSE(code.empty());

    // Refusals change nothing: a wrong code, an empty one, a password the rules refuse.
    EXPECT_EQ(CodeOf(service->ResetPassword("not-the-code", "newsecret")), 1002);
    EXPECT_EQ(CodeOf(service->ResetPassword("", "newsecret")), 1002);
    // A password that breaks the rules does not use up the code: the same code succeeds below.
    EXPECT_EQ(CodeOf(service->ResetPassword(code, "123")), 1008);
    EXPECT_TRUE(service->LoginWithEmail("a@example.com", "secret1").Ok());

    ASSERT_TRUE(service->ResetPassword(code, "newsecret").Ok());
    // The new password replaces the old one at once; 1142 is the answer to any wrong pair.
    EXPECT_EQ(CodeOf(service->LoginWithEmail("a@example.com", "secret1")), 1142);
    EXPECT_TRUE(service->LoginWithEmail("a@example.com", "newsecret").Ok());
    EXPECT_EQ(CodeOf(service->ResetPassword(code, "thirdsecret")), 1002) << "a code works once";

    // A fresh code replaces the used one and dies with the hour.
    std::filesystem::remove_all(folder.Path() / "outbox");
    ASSERT_TRUE(service->SendAccountRecoveryEmail("a@example.com", "tilvaro").Ok());
    // Read before the clock moves, so the code was good when it was sent and only its age can
    // spoil it.
    const std::string late = RecoveryCode(folder.Path() / "outbox");
    // 3,600,001 ms, one millisecond past the hour.
    now += 3600LL * 1000 + 1;
    EXPECT_EQ(CodeOf(service->ResetPassword(late, "thirdsecret")), 1002);
    // The late attempt has left the password from the first reset in force.
    EXPECT_TRUE(service->LoginWithEmail("a@example.com", "newsecret").Ok());
}

TEST_F(ServiceFixture, ServerTimeIsTheServiceClock) { EXPECT_EQ(service->GetServerTime().Value(), now); }

// A child process writes, reports each acknowledged write through a pipe, and is killed without
// closing anything; every write it reported must be there when the database is opened again.
TEST_F(ServiceFixture, AKilledProcessKeepsEveryAcknowledgedWrite) {
    // Closed before the fork, so the child does not inherit an open database and is alone with the
    // folder while it writes.
    service.reset();
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        // Opened after the fork, in the child, with the same options and so on the same folder.
        Service writer(Options());
        auto login = writer.LoginWithCustomId("device-a", true);
        // _exit ends the child without destructors and without returning into the test run. Each
        // step has its own number, 2 to 5, which the parent prints if the child was not killed.
        if (!login.Ok()) _exit(2);
        const std::string& ticket = login.Value().loginTicket;
        // Has no end condition: the child leaves through the kill at 40 or through one of the
        // _exit calls.
        for (int i = 0;; ++i) {
            const std::string value = "save " + std::to_string(i);
            if (!writer.UpdateUserData(ticket, {{{"UserData", value}}, {}, true}).Ok()) _exit(3);
            if (!writer.UpdatePlayerStatistics(ticket, {{"ZombieKill", i, {}}}).Ok()) _exit(4);
            // Reached only when both writes have answered Ok, so a number in the pipe vouches for
            // the record and the statistic of that round.
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(5);
            // SIGKILL cannot be caught, so nothing is flushed or closed. It comes after number 40
            // has gone into the pipe, where the parent can still read it.
            if (i == 40) kill(getpid(), SIGKILL);
        }
    }
    // The parent must give up its own writing end, or the read loop would never see the end of the
    // pipe and would hang after the child's death.
    close(pipeEnds[1]);
    int last = -1, got = 0;
    while (read(pipeEnds[0], &got, sizeof got) == sizeof got) last = got;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Makes sure that the child died by a signal; a failed write would have ended it with an exit
    // code instead.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(last, 40);

    service = std::make_unique<Service>(Options());
    // Creating is off, so the account written by the killed child must itself be there.
    auto login = service->LoginWithCustomId("device-a", false);
    ASSERT_TRUE(login.Ok());
    // Each round overwrites the same record, so the last acknowledged value, "save 40", is the one
    // to find.
    EXPECT_EQ(service->GetUserData(login.Value().loginTicket, {"UserData"}).Value()["UserData"].value, "save 40");
    auto board = service->GetLeaderboard(login.Value().loginTicket, {"ZombieKill", 0, 1, {}, {}});
    ASSERT_EQ(board.Value().entries.size(), 1u);
    // The statistic was sent in the same round as the record, after it, and must show the same 40.
    EXPECT_EQ(board.Value().entries[0].value, 40);
}

}  // namespace
