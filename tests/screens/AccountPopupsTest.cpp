// The profile, rename, e-mail and leaderboard popups from the shipped templates, over the
// in-process backend.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../foundation/ViewFixture.h"
#include "../platform/TempFolder.h"
#include "backend/Service.h"
#include "data/Common.h"
#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "foundation/AlertMessagePopup.h"
#include "foundation/ConfirmPopup.h"
#include "foundation/FormatUtil.h"
#include "platform/Clipboard.h"
#include "platform/EmbeddedBackend.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "rules/GamePlayUtil.h"
#include "screens/AccountPopups.h"
#include "screens/BackendLoginPopup.h"
#include "screens/BackendRegisterPopup.h"
#include "screens/EditProfilePopup.h"
#include "screens/LeaderBoardPopup.h"
#include "screens/LoadingPopup.h"
#include "screens/ProfilePopup.h"
#include "services/BackendManager.h"

using namespace views::test;

namespace {

// Written into the configuration by SetUp, so that the expected balances do not depend on the
// shipped price.
constexpr int kPrice = 40;

// Runs the real popups against a backend inside the process, with its files in a temporary folder.
// The folders, the common configuration, the backend setup and the save are shared by the whole
// process, so SetUp replaces them and TearDown undoes what a later test could trip over.
struct AccountPopupsTest : ViewFixture {
    AccountPopupsTest() : ViewFixture(kContent) {}
    TempFolder root;
    // Taken while the fixture is constructed, before SetUp switches the folders.
    platform::Folders savedFolders = platform::Folders::Current();
    std::unique_ptr<platform::EmbeddedBackend> client;
    engine::Ref<BackendManager> backend;
    // A copy, not a reference: SetUp changes the shared configuration, and TearDown writes this
    // one back.
    CommonConfig savedCommon = ConfigHelper::Config().commonCfg;

    void SetUp() override {
        // The switch comes before the base SetUp, so files touched from there on fall under the
        // temporary root.
        platform::Folders::Use(platform::Folders::UnderRoot(root.Path()));
        ViewFixture::SetUp();
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        ASSERT_TRUE(templates.Errors().empty()) << templates.Errors().front();
        platform::EmbeddedBackendSettings settings;
        settings.folder = root / "backend";
        settings.fastPasswordHashing = true;
        client = std::make_unique<platform::EmbeddedBackend>(engine, settings);
        BackendSetup setup;
        setup.client = client.get();
        setup.deviceId = "device-1";
        // The setup is handed over statically, and it is in place before the BackendManager
        // component is created below.
        BackendManager::Configure(setup);
        UseAccountSteps();  // the profile hears of new account information, as in the game
        backend = &engine::SceneObject::Create("Managers").AddComponent<BackendManager>();
        // The save is static and would otherwise carry gems, names and counts over from the test
        // before.
        DataManager::userData = UserData();
        // The rules work on the game's save, as in the game; an earlier test may have bound others.
        GamePlayUtil::BindData(&DataManager::userData, &DataManager::mainGame,
                               [] { DataManager::SaveLocalUserData(0, true); });
        ConfigHelper::Config().commonCfg.changeProfilePrice = kPrice;
        EditProfilePopup::openDebugPopup = {};
    }
    void TearDown() override {
        ConfigHelper::Config().commonCfg = savedCommon;
        EditProfilePopup::openDebugPopup = {};
        // The setup holds a bare pointer to the client, so it is emptied before the client is
        // destroyed.
        BackendManager::Configure({});
        GamePlayUtil::BindData(nullptr, nullptr, {});
        // The client goes while its folder is still the current one and still exists; root is
        // deleted later, with the other members.
        client.reset();
        platform::Folders::Use(savedFolders);
    }

    // Frames until done holds, for at most two seconds of real time.
    template <class F>
    bool FramesUntil(F done) {
        // The limit is in real time, because the backend answers independently of the virtual
        // frame clock. The condition is tested before the limit, so one that already holds costs
        // no frame.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // A short sleep gives the backend time to work between two frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return true;
    }
    void Settle() {
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // and reports its own failures.
        ASSERT_TRUE(client->WaitIdle(std::chrono::seconds(2)));
        // An idle backend has finished its work, but the answers still have to reach the popups; a
        // few frames deliver them and let what they trigger run.
        for (int i = 0; i < 3; ++i) Step();
    }
    // Signs in with the device and then fetches the account information. The second step matters
    // to tests that compare against the account id, which is empty until the answer has arrived.
    void SignIn() {
        bool done = false;
        backend->Login(
            LOGIN_TYPE::DEVICE_ID, [&](bool) { done = true; }, [](BACKEND_ERROR) { ADD_FAILURE() << "login"; });
        ASSERT_TRUE(FramesUntil([&] { return done; }));
        backend->GetAccountInfo();
        ASSERT_TRUE(FramesUntil([&] { return backend->AccountInfo().has_value(); }));
    }
    // Another account of the same service, showing name and with kills on the kill board.
    void OtherPlayer(const std::string& id, const std::string& name, int64_t kills = 0) {
        // Talks to the service core directly, so the results are there at once and neither a delay
        // nor an outage set on the client gets in the way.
        backend::Service& service = client->Core();
        auto login = service.LoginWithCustomId(id, true);
        ASSERT_TRUE(login.Ok());
        ASSERT_TRUE(service.UpdateDisplayName(login.Value().loginTicket, name).Ok());
        // Without kills no statistic is sent, and the player stays off the kill board.
        if (kills) {
            ASSERT_TRUE(service.UpdatePlayerStatistics(login.Value().loginTicket, {{"ZombieKill", kills}}).Ok());
        }
    }
    std::string AlertText() const {
        // Gives an empty string when there is no alert, when it is hidden or when it has no text,
        // so a comparison with an expected key also proves that the alert is showing.
        auto alert = AlertMessagePopup::Instance();
        return alert && alert->IsShow() && alert->msgTx ? alert->msgTx->Text() : std::string();
    }
    UserData& Data() { return GamePlayUtil::userData(); }
    // A balance as the game changes it, so that the price buttons hear of it.
    void SetGems(int64_t gems) { GamePlayUtil::ResourceChange(RESOURCE_TYPE::GEM, gems - Data().gem); }
    // A popup counts as closed once it has left the popup stack.
    bool IsOpen(const BasePopup& popup) const {
        const auto& stack = manager->PopupStack();
        // Compares addresses, so another popup of the same class would not count.
        return std::any_of(stack.begin(), stack.end(), [&](const auto& p) { return p.Get() == &popup; });
    }

    // Opens the rename popup, types name and confirms.
    EditProfilePopup& Rename(const std::string& name) {
        auto& popup = *EditProfilePopup::Instance();
        popup.Show();
        popup.displayNameTx->SetText(name);
        // The click sends the request and returns. Callers that need the outcome have to wait for
        // the answer themselves.
        popup.confirmBt->mainBt->Click();
        return popup;
    }
};

}  // namespace

// The price depends on editProfileCount: 0 means free, anything above it costs kPrice. The count
// rises and the gems go when the backend accepts the name, so 100 gems stay 100 after the first
// change and become 60 after the second.
TEST_F(AccountPopupsTest, TheFirstNameChangeIsFreeAndLaterOnesCostGemsOnceAccepted) {
    SignIn();
    SetGems(100);
    auto& popup = *EditProfilePopup::Instance();
    popup.Show();
    EXPECT_EQ(popup.confirmBt->Price(), 0);
    EXPECT_FALSE(popup.confirmBt->IsEnable()) << "the name shown is the stored one";

    Rename("Roadrunner");
    // The name, the count and the closing of the popup all hang on the answer, so nothing can be
    // checked before this.
    Settle();
    EXPECT_EQ(Data().profile.displayName, "Roadrunner");
    EXPECT_EQ(Data().gem, 100);
    EXPECT_EQ(Data().gameStatistic.editProfileCount, 1);
    EXPECT_FALSE(IsOpen(popup));

    // Showing the popup again reads the price anew; the count is now 1.
    popup.Show();
    EXPECT_EQ(popup.confirmBt->Price(), kPrice);
    // Typing the stored name back disables the button again.
    popup.displayNameTx->SetText("Roadrunner2");
    EXPECT_TRUE(popup.confirmBt->IsEnable());
    popup.displayNameTx->SetText("Roadrunner");
    EXPECT_FALSE(popup.confirmBt->IsEnable());

    Rename("Roadrunner2");
    Settle();
    EXPECT_EQ(Data().profile.displayName, "Roadrunner2");
    EXPECT_EQ(Data().gem, 100 - kPrice);
    EXPECT_EQ(Data().gameStatistic.editProfileCount, 2);
}

// While a request is on its way the button is disabled and further attempts are ignored. Otherwise
// one rename could be charged several times.
TEST_F(AccountPopupsTest, ConfirmingAgainBeforeTheAnswerChargesOnce) {
    SignIn();
    SetGems(500);
    // A count above zero makes this a paid change, without which a double charge would not show.
    Data().gameStatistic.editProfileCount = 3;
    // Keeps the answer back long enough for the repeated attempts to fall into the waiting time.
    client->SetDelay(std::chrono::milliseconds(100));
    auto& popup = Rename("Patient");
    EXPECT_TRUE(popup.IsWaitingForAnswer());
    EXPECT_FALSE(popup.confirmBt->IsEnable());
    // Calls the method itself, because the disabled button would swallow clicks and hide a missing
    // check inside it.
    for (int i = 0; i < 3; ++i) popup.TryToSaveProfile();
    ASSERT_TRUE(FramesUntil([&] { return !popup.IsWaitingForAnswer(); }));
    client->SetDelay({});
    Settle();
    // One charge leaves 460 gems and one accepted change brings the count from 3 to 4; four
    // charges would have left 340.
    EXPECT_EQ(Data().gem, 500 - kPrice);
    EXPECT_EQ(Data().gameStatistic.editProfileCount, 4);
}

// The balance is checked on confirming but spent on the answer, and it can shrink in between. The
// backend has accepted the name by then, so the name is kept and the change counted, while the
// gems are left alone instead of going below zero.
TEST_F(AccountPopupsTest, AnAcceptedChangeWithTooFewGemsLeftSpendsNothingAndStillCounts) {
    SignIn();
    // Exactly the price, so that losing a single gem makes the charge impossible.
    SetGems(kPrice);
    Data().gameStatistic.editProfileCount = 1;
    client->SetDelay(std::chrono::milliseconds(50));
    auto& popup = Rename("Spender");
    SetGems(kPrice - 1);  // spent elsewhere while the backend was asked
    ASSERT_TRUE(FramesUntil([&] { return !popup.IsWaitingForAnswer(); }));
    client->SetDelay({});
    EXPECT_EQ(Data().profile.displayName, "Spender");
    EXPECT_EQ(Data().gem, kPrice - 1);
    EXPECT_EQ(Data().gameStatistic.editProfileCount, 2);
}

// A refusal leaves the name, the gems and the count as they were, and the popup stays open for
// another try.
TEST_F(AccountPopupsTest, RefusedNamesKeepDataAndGemsAndSayWhy) {
    SignIn();
    OtherPlayer("other-1", "Taken");
    SetGems(100);
    // Puts the test on the paid path, where a charge made too early would be seen in the balance.
    Data().gameStatistic.editProfileCount = 1;
    struct Case {
        const char* name;
        const char* alert;
    };
    // "taken" differs from the other player's "Taken" only in case and still counts as in use. "x"
    // is refused for a different reason and has its own alert.
    for (Case c : {Case{"taken", "EDIT_PROFILE_NAME_NOT_AVAILABLE"}, Case{"x", "EDIT_PROFILE_NAME_ERROR"}}) {
        auto& popup = Rename(c.name);
        Settle();
        EXPECT_EQ(AlertText(), c.alert) << c.name;
        EXPECT_TRUE(IsOpen(popup)) << c.name;
        EXPECT_TRUE(popup.confirmBt->IsEnable()) << c.name << ": the player may try another";
        // No name was ever accepted, so the account id still stands in its place.
        EXPECT_EQ(Data().profile.displayName, backend->AccountInfo()->accountId) << c.name;
        EXPECT_EQ(Data().gem, 100) << c.name;
        EXPECT_EQ(Data().gameStatistic.editProfileCount, 1) << c.name;
    }
}

// The special name is caught before the backend is asked. The popup therefore is not waiting,
// stays open and keeps the stored name.
TEST_F(AccountPopupsTest, TheDebugNameOpensTheDebugHookWithoutARequestOrCharge) {
    SignIn();
    SetGems(100);
    Data().gameStatistic.editProfileCount = 1;
    int opened = 0;
    // The hook captures a local counter; TearDown empties it before another test can call it.
    EditProfilePopup::openDebugPopup = [&] { ++opened; };
    auto& popup = Rename(EditProfilePopup::kDebugDisplayName);
    Settle();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(popup.IsWaitingForAnswer());
    EXPECT_TRUE(IsOpen(popup));
    EXPECT_EQ(Data().profile.displayName, backend->AccountInfo()->accountId);
    EXPECT_EQ(Data().gem, 100);
    EXPECT_EQ(Data().gameStatistic.editProfileCount, 1);
}

// The first part reads single statistics by key without opening the popup; an unknown key gives an
// empty text. The second part compares the offline look with the one after signing in.
TEST_F(AccountPopupsTest, TheProfileShowsStatisticsProductsAndTheAccountId) {
    auto& popup = *ProfilePopup::Instance();
    Data().progressData.bestLevel = 42;
    Data().gameStatistic.enemyKill = 123456789;
    Data().profile.ownedProducts = {"REMOVE_ADS"};
    EXPECT_EQ(popup.GetInfoByKey("PROFILE_CURRENT_BEST_LEVEL"), "42");
    EXPECT_EQ(popup.GetInfoByKey("PROFILE_ENEMIES_KILLED"), "123456789") << "plain digits, no grouping";
    EXPECT_EQ(popup.GetInfoByKey("PROFILE_REMOVE_ADS"), "PROFILE_YES");
    EXPECT_EQ(popup.GetInfoByKey("NOT_A_STATISTIC"), "");

    // Offline: no id, the register look, and the copy takes "na".
    popup.Show();
    EXPECT_EQ(popup.backendID->Text(), "na");
    EXPECT_EQ(popup.playerInfoList->GetCount(), 4);
    EXPECT_EQ(popup.gameInfoList->GetCount(), 10);
    // A lower bound, so products can be added without changing this test.
    EXPECT_GE(popup.ownedList->GetCount(), 10);
    EXPECT_TRUE(popup.emailRegisterBt->Owner().ActiveSelf());
    EXPECT_EQ(popup.emailLoginTx->Text(), "PROFILE_LOGIN");
    popup.backendIDCopyBt->Click();
    EXPECT_EQ(platform::Clipboard::GetText(), "na");
    EXPECT_EQ(AlertText(), "ALERT_COPY_CLIPBOARD");

    SignIn();
    // The popup is open already and is filled again by hand to pick up the account information.
    popup.SetData();
    EXPECT_EQ(popup.backendID->Text(), backend->AccountInfo()->accountId);
    EXPECT_EQ(popup.displayName->Text(), backend->AccountInfo()->accountId) << "no name yet: the id stands in";
}

// A successful registration closes its popup and changes the profile underneath without reopening
// it. The blanks around the address are cut, the password field is emptied, and the address is not
// written to the preferences.
TEST_F(AccountPopupsTest, RegisteringAnEmailTurnsTheProfileToItsLoggedInLookAndStoresNothing) {
    SignIn();
    auto& profile = *ProfilePopup::Instance();
    profile.Show();
    profile.emailRegisterBt->Click();
    auto& popup = *BackendRegisterPopup::Instance();
    ASSERT_TRUE(popup.IsShow());
    popup.emailTx->SetText("  rider@example.com ");
    popup.passwordTx->SetText("long enough secret");
    popup.registerBt->Click();
    // The address appears once the backend has accepted the registration; the frames after it let
    // the popup close.
    ASSERT_TRUE(FramesUntil([&] { return backend->GetPlayerEmail().has_value(); }));
    Settle();
    EXPECT_EQ(*backend->GetPlayerEmail(), "rider@example.com");
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_EQ(popup.passwordTx->Text(), "");
    EXPECT_FALSE(profile.emailRegisterBt->Owner().ActiveSelf());
    EXPECT_EQ(profile.emailLoginTx->Text(), "PROFILE_LOGGED");
    EXPECT_FALSE(platform::Preferences::Open(platform::Folders::Current()).HasKey(Common::PLAYER_PREFER_EMAIL));

    // The same address again is refused with the backend's error name.
    popup.Show();
    popup.emailTx->SetText("rider@example.com");
    popup.passwordTx->SetText("long enough secret");
    popup.registerBt->Click();
    Settle();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the error name open.
    EXPECT_EQ(AlertText().rfind("ServerAlert_", 0), 0u) << AlertText();
    EXPECT_TRUE(popup.IsShow());
}

// Logging in to an account that is not the one in use asks before the local game is erased. When
// the player declines, later saves must still go to the first account, or they would overwrite the
// progress of the other one.
TEST_F(AccountPopupsTest, DecliningTheEraseKeepsSavingToTheAccountTheGameStartedWith) {
    SignIn();
    backend::Service& service = client->Core();
    auto other = service.LoginWithCustomId("other-device", true);
    ASSERT_TRUE(other.Ok());
    // Gives the second account an e-mail login, which the popup then uses from this device.
    ASSERT_TRUE(service.AddUsernamePassword(other.Value().loginTicket, "", "b@example.com", "b's secret").Ok());

    auto& popup = *BackendLoginPopup::Instance();
    popup.Show();
    popup.emailTx->SetText(" b@example.com ");
    popup.passwordTx->SetText("b's secret");
    popup.loginBt->Click();
    auto& confirm = *ConfirmPopup::Instance();
    // The question appears only after the backend has answered the login, so frames have to run
    // first.
    ASSERT_TRUE(FramesUntil([&] { return confirm.IsShow(); }));
    confirm.cancelBt->Click();

    // Saving after the refusal is the real test: it shows which account the manager is still
    // working with.
    bool saved = false;
    backend->SaveUserData({{DataManager::UserDataBackendKey, "{\"gem\":7}"}}, [&] { saved = true; });
    ASSERT_TRUE(FramesUntil([&] { return saved; }));
    auto mine = service.GetUserData(service.LoginWithCustomId("device-1", false).Value().loginTicket, {});
    auto theirs = service.GetUserData(other.Value().loginTicket, {});
    // Both reads must have succeeded before their values are looked into.
    ASSERT_TRUE(mine.Ok() && theirs.Ok());
    EXPECT_EQ(mine.Value().count(DataManager::UserDataBackendKey), 1u);
    // The other account has received nothing, not even an empty entry.
    EXPECT_EQ(theirs.Value().count(DataManager::UserDataBackendKey), 0u);
    EXPECT_FALSE(platform::Preferences::Open(platform::Folders::Current()).HasKey(Common::PLAYER_PREFER_EMAIL));
    EXPECT_TRUE(IsOpen(popup));
}

// The success alert says that the request was taken, not that the address has an account. A blank
// address and an unreachable service give an alert with the name of the error instead.
TEST_F(AccountPopupsTest, APasswordResetSaysWhetherTheRequestWentOut) {
    SignIn();
    auto& popup = *BackendLoginPopup::Instance();
    popup.Show();
    const struct {
        const char* email;
        bool reachable;
        const char* alert;
    } cases[] = {
        {" nobody@example.com ", true, "EMAIL_ALERT_PASS_SUCCESS"},  // unknown addresses look the same
        {"   ", true, "ServerAlert_InvalidEmailAddress"},
        {"nobody@example.com", false, "ServerAlert_ServiceUnavailable"},
    };
    for (const auto& c : cases) {
        client->SetUnreachable(!c.reachable);
        popup.emailTx->SetText(c.email);
        popup.resetPassBt->Click();
        Settle();
        EXPECT_EQ(AlertText(), c.alert) << "'" << c.email << "'";
        // Hides the alert so that the next case cannot pass or fail on the text of this one.
        AlertMessagePopup::Instance()->Hide();
    }
    client->SetUnreachable(false);
}

// The first three places have colours of their own and the rest are white. Places are written out
// up to 9999; from 10000 on the text stays at "10000+".
TEST_F(AccountPopupsTest, RanksAreColouredAndCappedAndTheOwnRowSaysYou) {
    struct Case {
        int pos;
        const char* text;
        const char* color;
    };
    for (Case c : {Case{1, "1", "FFA013"}, Case{2, "2", "D73E3E"}, Case{3, "3", "2F99E3"}, Case{4, "4", "FFFFFF"},
                   Case{9999, "9999", "FFFFFF"}, Case{10000, "10000+", "FFFFFF"}, Case{123456, "10000+", "FFFFFF"}}) {
        EXPECT_EQ(LeaderBoardItem::RankText(c.pos), c.text) << c.pos;
        EXPECT_EQ(LeaderBoardItem::RankColor(c.pos), c.color) << c.pos;
    }
    // The own row serves as a sample: SetData fills it directly, with no request to the backend.
    auto& board = *LeaderBoardPopup::Instance()->powerBoard;
    LeaderBoardItem& row = *board.myItem;
    LeaderBoardItemData data;
    data.type = LEADER_BOARD::POWER;
    data.pos = 7;
    data.displayName = "Someone";
    data.value = 3;
    row.SetData(std::any(data));
    EXPECT_EQ(row.displayNameTx->Text(), "Someone");
    // The board holds power divided by PowerServerDevide, so a row multiplies it back before
    // formatting.
    EXPECT_EQ(row.achieveTx->Text(), FormatUtil::FormatNumber(3 * GamePlayUtil::PowerServerDevide, 3));
    data.isItMe = true;
    row.SetData(std::any(data));
    EXPECT_EQ(row.achieveTx->Text(), FormatUtil::FormatNumber(GamePlayUtil::GetPlayerPower(), 3))
        << "the own row shows the local power, not the submitted value";
    EXPECT_EQ(row.displayNameTx->Text(), "LB_ITEM_NAME_YOU");  // the key stands for its text here
}

// Three players have 5000, 700 and 10 kills, which puts the own row second. The test also follows
// the selected tab, because reopening loads again only when the tab actually changes.
TEST_F(AccountPopupsTest, TheKillBoardListsTheTopAndTheOwnRowAndRemembersTheTab) {
    SignIn();
    OtherPlayer("other-1", "Roadhog", 5000);
    OtherPlayer("other-2", "Mika", 10);
    // These kills are set in the save alone; the test does not publish them itself, yet they have
    // to be on the board after loading.
    Data().gameStatistic.enemyKill = 700;
    // Starts from the other tab, so that opening the popup has to switch to the kill board and
    // load it.
    Data().leaderBoardData.lbCurrentTab = 1;
    auto& popup = *LeaderBoardPopup::Instance();
    EXPECT_FALSE(popup.zombieKillBoard->myItem->Owner().ActiveSelf()) << "no place yet, no own row";
    popup.Show();
    // The loading cover is up as soon as the popup opens and goes when the answer is in, which
    // makes it the sign to wait for.
    EXPECT_TRUE(LoadingPopup::Instance()->IsShow());
    ASSERT_TRUE(FramesUntil([] { return !LoadingPopup::Instance()->IsShow(); }));
    LeaderBoardUI& kills = *popup.zombieKillBoard;
    EXPECT_EQ(Data().leaderBoardData.lbCurrentTab, 0);
    ASSERT_EQ(kills.leaderBoardUIDatas.size(), 3u);
    EXPECT_EQ(kills.leaderBoardUIDatas[0].displayName, "Roadhog");
    EXPECT_TRUE(kills.leaderBoardUIDatas[1].isItMe);
    EXPECT_EQ(kills.topPlayerList->GetCount(), 3);
    EXPECT_EQ(kills.myItem->data.pos, 2);
    // The row under the list is marked as the player's own, as is the matching entry in the list.
    EXPECT_TRUE(kills.myItem->data.isItMe);
    EXPECT_TRUE(kills.myItem->Owner().ActiveSelf());

    popup.tabs->OnTabClick(1);
    ASSERT_TRUE(FramesUntil([] { return !LoadingPopup::Instance()->IsShow(); }));
    EXPECT_EQ(Data().leaderBoardData.lbCurrentTab, 1);
    EXPECT_EQ(popup.powerBoard->myItem->data.type, LEADER_BOARD::POWER);

    // Reopened after the power tab: back to the kill board, which loads again. Reopened after the
    // kill tab: that tab is selected already, so nothing is asked and the old rows stay.
    popup.Hide();
    StepFor(1);
    popup.Show();
    EXPECT_TRUE(LoadingPopup::Instance()->IsShow());
    ASSERT_TRUE(FramesUntil([] { return !LoadingPopup::Instance()->IsShow(); }));
    EXPECT_EQ(Data().leaderBoardData.lbCurrentTab, 0);
    popup.Hide();
    StepFor(1);
    popup.Show();
    // No cover means that no request was started, and the three rows come from the earlier load.
    EXPECT_FALSE(LoadingPopup::Instance()->IsShow());
    EXPECT_EQ(kills.topPlayerList->GetCount(), 3);
}

// A failed request has to take the loading cover away too, or it would stay over the board. It
// adds an alert and leaves the popup open.
TEST_F(AccountPopupsTest, AFailedBoardRequestHidesTheCoverWithAnAlert) {
    SignIn();
    auto& popup = *LeaderBoardPopup::Instance();
    // Cut off after signing in, which needs the service itself.
    client->SetUnreachable(true);
    popup.Show();
    ASSERT_TRUE(FramesUntil([] { return !LoadingPopup::Instance()->IsShow(); }));
    EXPECT_EQ(AlertText(), "LB_ALERT_FAIL");
    EXPECT_TRUE(IsOpen(popup)) << "the board stays, with its previous rows";
    // Back online, the other board loads as usual.
    client->SetUnreachable(false);
    // Picks the tab that has not been selected yet, since a click on the present one would ask for
    // nothing.
    popup.tabs->OnTabClick(1);
    ASSERT_TRUE(FramesUntil([] { return !LoadingPopup::Instance()->IsShow(); }));
    EXPECT_TRUE(popup.powerBoard->myItem->data.isItMe);
}

// With no answer and no error, nothing but the clock can end the wait. The close button appears
// after kWayOutSeconds, and the board gives up after kAnswerTimeout.
TEST_F(AccountPopupsTest, ABoardThatNeverAnswersGivesUpWithAnAlertAndTheCoverHasAWayOut) {
    SignIn();
    // A service that takes the request and never answers.
    RulesHooks& hooks = GamePlayUtil::hooks;
    const auto saved = hooks.requestLeaderBoard;
    // Takes the request and drops it, so that neither the success nor the failure path is called.
    hooks.requestLeaderBoard = [](LEADER_BOARD, int) {};
    auto& popup = *LeaderBoardPopup::Instance();
    popup.Show();
    LoadingPopup& cover = *LoadingPopup::Instance();
    ASSERT_TRUE(cover.IsShow());
    EXPECT_FALSE(cover.closeBt->Owner().ActiveSelf());
    // A tenth of a second beyond the limit keeps the check off the exact boundary.
    StepFor(LoadingPopup::kWayOutSeconds + 0.1);
    EXPECT_TRUE(cover.closeBt->Owner().ActiveSelf()) << "the player can leave before the time-out";
    // Added to the first wait, this makes kAnswerTimeout plus 0.1 seconds since the board was
    // opened, just past the time-out.
    StepFor(LeaderBoardUI::kAnswerTimeout - LoadingPopup::kWayOutSeconds);
    EXPECT_FALSE(cover.IsShow());
    EXPECT_EQ(AlertText(), "LB_ALERT_FAIL");
    EXPECT_TRUE(IsOpen(popup));

    // Closing the cover by hand forgets the time-out: no alert comes later.
    StepFor(3);
    popup.tabs->OnTabClick(1);
    ASSERT_TRUE(cover.IsShow());
    StepFor(LoadingPopup::kWayOutSeconds + 0.1);
    cover.closeBt->Click();
    // Runs past the moment at which the time-out of the closed request would have fired.
    StepFor(LeaderBoardUI::kAnswerTimeout);
    EXPECT_FALSE(cover.IsShow());
    EXPECT_NE(AlertText(), "LB_ALERT_FAIL");
    hooks.requestLeaderBoard = saved;
}
