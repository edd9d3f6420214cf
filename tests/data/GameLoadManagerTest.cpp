/*
 * Runs the GameLoadManager boot against faked steps and checks the order of calls, the progress
 * values and the load events. The fixture's step table mostly appends names to one shared list,
 * while login and server time only store their callbacks. A boot therefore runs straight through
 * to login and stops there until a test calls a stored callback. Success leads from login to the
 * time check and on to LOAD_DONE; failure leads to a popup whose own stored callback decides what
 * follows. The step table is static, so SetUp installs a new one for each test and TearDown clears
 * it.
 */
#include "data/GameLoadManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "platform/Folders.h"
#include "rules/GameController.h"

using namespace engine;

namespace {

// A boot with every neighbour faked: it records what the boot asked for, and holds the login and
// server-time answers until the test gives them.
struct BootFixture : ::testing::Test {
    // Must stay above engine: members are built in declaration order, and engine is constructed
    // from this clock.
    VirtualClock clock;
    Engine engine{clock};
    // Points at a component that SetUp adds to a scene object; the fixture never deletes it.
    GameLoadManager* loader = nullptr;
    std::vector<std::string> calls;
    std::vector<int> progress;
    std::vector<LoadEventType> events;
    // Each stays empty until the loader reaches the step that stores it, so testing one for
    // emptiness tells whether that step has run.
    GameLoadManager::Action loginOk, timeOk, timeFail, offlineAccept, confirmAccept, emailLoginClosed;
    std::function<void(BACKEND_ERROR)> loginFail;
    LOGIN_TYPE loginType{};
    std::string confirmTitle, confirmText;
    bool storedEmail = false;
    // The saved language 0 and the loaded language 1 differ from the start, yet that pair must not
    // cause a reload; the data step test relies on it.
    int openGameCount = 0, saveLanguage = 0, loadedLanguage = 1;
    std::string saveGameVer;

    // The test's name ends the path, so two tests of this fixture get different folders and the
    // removal in TearDown cannot delete the files of another.
    std::filesystem::path home = std::filesystem::temp_directory_path() /
                                 ("tilvaro-boot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());

    // Folders and steps are put in place before the loader component is created, and nothing boots
    // here: each test chooses when to start.
    void SetUp() override {
        platform::Folders::Use(platform::Folders::UnderRoot(home));  // the controller reads preferences
        // The flag is static, so a true left by one test would otherwise still be there in the
        // next.
        GameLoadManager::gameVersionUp = false;
        GameLoadManager::Steps s;
        // Builds a step that does nothing but record its name. The name is kept as a pointer,
        // which holds because string literals last for the whole run.
        auto note = [this](const char* name) { return [this, name] { calls.emplace_back(name); }; };
        s.dataPreInit = note("data");
        s.takeConfigSource = note("source");
        s.uiInit = note("ui");
        s.showSplash = note("splash");
        s.processLocalConfig = note("localConfig");
        s.localizationInit = note("localization");
        s.adsInit = note("ads");
        s.hasStoredEmail = [this] { return storedEmail; };
        // Neither callback is called here, which is what halts the boot at login. A second boot
        // overwrites both members, so a test that needs the first run's callback has to copy it
        // beforehand.
        s.login = [this](LOGIN_TYPE type, GameLoadManager::Action ok, std::function<void(BACKEND_ERROR)> fail) {
            calls.emplace_back("login");
            loginType = type;
            loginOk = std::move(ok);
            loginFail = std::move(fail);
        };
        s.getAccountInfo = note("accountInfo");
        s.checkLocalTimeOffset = [this](GameLoadManager::Action ok, GameLoadManager::Action fail) {
            calls.emplace_back("time");
            timeOk = std::move(ok);
            timeFail = std::move(fail);
        };
        // Unlike login, this step and configInit answer before they return, so the boot passes
        // through them inside the call that reached them.
        s.dataInit = [this](GameLoadManager::Action done) {
            calls.emplace_back("chooseData");
            done();
        };
        s.configInit = [this](GameLoadManager::Action done) {
            calls.emplace_back("backendConfig");
            done();
        };
        s.setProgress = [this](int p) { progress.push_back(p); };
        s.showEmailLogin = [this](GameLoadManager::Action closed) {
            calls.emplace_back("emailLogin");
            emailLoginClosed = std::move(closed);
        };
        s.showOffline = [this](GameLoadManager::Action accept) {
            calls.emplace_back("offlinePopup");
            offlineAccept = std::move(accept);
        };
        s.showConfirm = [this](const std::string& title, const std::string& text, GameLoadManager::Action accept) {
            confirmTitle = title;
            confirmText = text;
            confirmAccept = std::move(accept);
        };
        s.setOfflineMode = note("offline");
        s.openGameCount = [this] { return openGameCount; };
        s.saveGameVer = [this] { return saveGameVer; };
        // Plays the running version, against which the data step compares saveGameVer.
        s.gamerVer = [] { return std::string("1.2.0"); };
        s.saveLanguageIndex = [this] { return saveLanguage; };
        s.loadedLanguage = [this] { return loadedLanguage; };
        s.reloadLanguage = note("reloadLanguage");
        s.notificationInit = note("notifications");
        s.loadSound = note("sound");
        s.resourceInit = note("resources");
        s.hasInternet = [] { return true; };
        s.gameServicesInit = note("gameServices");
        s.logInit = note("analytics");
        GameLoadManager::SetSteps(std::move(s));

        loader = &SceneObject::Create("Boot").AddComponent<GameLoadManager>();
        // Subscribed before any boot, since LoadGame raises START at once and a later subscriber
        // would miss it.
        loader->SubscribeLoadEvent([this](const LoadEventArgs& e) { events.push_back(e.type); });
    }
    void TearDown() override {
        // The static steps capture this fixture, so they are dropped before it is destroyed.
        GameLoadManager::SetSteps({});
        // Does nothing when the test never created the folder.
        std::filesystem::remove_all(home);
    }
};

using E = LoadEventType;

// Follows the boot in three stretches, clearing the calls after each: up to login, from login to
// the time check, and from there to the end.
TEST_F(BootFixture, OnlineBootRunsItsStepsInOrderAndReachesLoadDone) {
    loader->LoadGame();
    EXPECT_EQ(calls, (std::vector<std::string>{"data", "source", "ui", "splash", "localConfig", "localization", "ads",
                                               "login"}));
    EXPECT_EQ(loginType, LOGIN_TYPE::DEVICE_ID);
    // The first 15 points are earned before login answers, so the progress rests at 15 while the
    // server is awaited.
    EXPECT_EQ(progress, (std::vector<int>{15}));
    calls.clear();
    loginOk();
    EXPECT_EQ(calls, (std::vector<std::string>{"time", "accountInfo"}));
    calls.clear();
    timeOk();
    EXPECT_EQ(calls, (std::vector<std::string>{"chooseData", "backendConfig", "notifications", "sound", "resources",
                                               "gameServices", "analytics"}));
    // The list is not cleared between stretches, so it covers the whole boot: gains of 15, 20, 20,
    // 10, 20 and 15 add up to 100.
    EXPECT_EQ(progress, (std::vector<int>{15, 35, 55, 65, 85, 100}));
    EXPECT_EQ(events, (std::vector<E>{E::START, E::CONFIG_DONE, E::LOAD_DONE}));
    EXPECT_EQ(loader->GetLoadProgess(), 100);
}

TEST_F(BootFixture, OtherLoginFailureOffersOfflineAndFinishesWithoutTheServer) {
    loader->LoadGame();
    loginFail(BACKEND_ERROR::COMMON);
    EXPECT_EQ(calls.back(), "offlinePopup");
    // Showing the popup moves nothing on; CONFIG_DONE comes only after the player accepts.
    EXPECT_EQ(events, (std::vector<E>{E::START}));
    calls.clear();
    offlineAccept();
    EXPECT_EQ(calls, (std::vector<std::string>{"offline", "notifications", "sound", "resources", "gameServices",
                                               "analytics"}));
    // Offline skips the time check, account, data choice and backend config, yet the same values
    // appear. Without the points of the skipped steps the total would stay below 100 and LOAD_DONE
    // would not be raised.
    EXPECT_EQ(progress, (std::vector<int>{15, 35, 55, 65, 85, 100}));
    EXPECT_EQ(events, (std::vector<E>{E::START, E::CONFIG_DONE, E::LOAD_DONE}));
}

TEST_F(BootFixture, WrongPasswordOpensTheEmailLoginAndWaits) {
    // A stored email is what turns the login type from DEVICE_ID to EMAIL.
    storedEmail = true;
    loader->LoadGame();
    EXPECT_EQ(loginType, LOGIN_TYPE::EMAIL);
    loginFail(BACKEND_ERROR::WRONG_PASS);
    EXPECT_EQ(calls.back(), "emailLogin");
    EXPECT_EQ(loader->GetLoadProgess(), 15);
    // Still empty, which shows that a wrong password does not bring up the offline popup by
    // itself.
    EXPECT_FALSE(offlineAccept);

    // Closing it without a login still lets the game start, offline on this device's data.
    emailLoginClosed();
    EXPECT_EQ(calls.back(), "offlinePopup");
    offlineAccept();
    EXPECT_EQ(events, (std::vector<E>{E::START, E::CONFIG_DONE, E::LOAD_DONE}));
}

TEST_F(BootFixture, ServerTimeFailureRetriesTheWholeBoot) {
    loader->LoadGame();
    // Copied because the retry stores a new callback in loginOk, and the old one is needed below
    // to play the late answer.
    auto firstLogin = loginOk;
    firstLogin();
    timeFail();
    EXPECT_EQ(confirmTitle, "CONFIRM_NO_INTERNET_TITLE");
    EXPECT_EQ(confirmText, "CONFIRM_LOGIN_NO_INTERNET");
    progress.clear();
    calls.clear();
    confirmAccept();
    // A second START without CONFIG_DONE between them shows that the boot began again from the top
    // and did not resume at the time check.
    EXPECT_EQ(events, (std::vector<E>{E::START, E::START}));
    EXPECT_EQ(calls.front(), "data");
    EXPECT_EQ(loader->GetLoadProgess(), 15);
    // A late answer of the abandoned run moves nothing.
    firstLogin();
    EXPECT_EQ(loader->GetLoadProgess(), 15);
    // By now this is the second run's callback, the one the loader still listens to.
    loginOk();
    timeOk();
    // Cleared before the retry, so this is one complete run. Had the retry kept the earlier total,
    // its first value would be above 15.
    EXPECT_EQ(progress, (std::vector<int>{15, 35, 55, 65, 85, 100}));
    EXPECT_EQ(events.back(), E::LOAD_DONE);
}

TEST_F(BootFixture, DataStepMarksAVersionChangeAndReloadsAnotherLanguage) {
    struct Case {
        int openCount;
        std::string saved;
        bool versionUp;
    };
    // With no earlier opening there is nothing to upgrade from, so an empty saved version counts
    // as no change. After three openings, an empty version and 1.1.0 both differ from the running
    // 1.2.0 and set the flag.
    for (const Case& c : {Case{0, "", false}, Case{3, "1.2.0", false}, Case{3, "", true}, Case{3, "1.1.0", true}}) {
        // Reset for each case, so a true has to come from the case being checked.
        GameLoadManager::gameVersionUp = false;
        openGameCount = c.openCount;
        saveGameVer = c.saved;
        loader->AfterDataTask();
        EXPECT_EQ(GameLoadManager::gameVersionUp, c.versionUp) << c.openCount << " " << c.saved;
    }
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "reloadLanguage"), 0);
    // 4 is a real choice that differs from the loaded 1, so the language is reloaded.
    saveLanguage = 4;
    loader->AfterDataTask();
    EXPECT_EQ(calls.back(), "reloadLanguage");
}

TEST_F(BootFixture, ProgressPastTheTopStartsAgainAndEachTopRaisesLoadDone) {
    EXPECT_EQ(loader->ProgessDone(60), 60);
    // 60 + 50 gives 110, which is returned uncapped and raises LOAD_DONE. The next call counts
    // from zero again, so adding 20 gives 20 and not 130.
    EXPECT_EQ(loader->ProgessDone(50), 110);
    EXPECT_EQ(loader->ProgessDone(20), 20);
    EXPECT_EQ(events, (std::vector<E>{E::LOAD_DONE}));
}

TEST_F(BootFixture, ControllerStartsTheBootAndTheGameAtLoadDone) {
    UserData user;
    std::vector<std::string> start;
    GameController::StartSteps s;
    s.userData = [&user] { return &user; };
    s.checkAtFirstOpen = [&] { start.emplace_back("firstOpen"); };
    s.hideSplash = [&] { start.emplace_back("hideSplash"); };
    s.showHome = [&] { start.emplace_back("home"); };
    s.startFirstBattle = [&] { start.emplace_back("battle"); };
    GameController::SetStartSteps(s);
    auto& controller = SceneObject::Create("Game").AddComponent<GameController>();
    controller.GamerVer = "1.2.0";
    clock.Advance(0.1);
    engine.Frame();  // the controller's first frame starts the boot
    // Stops the test here if the frame started no boot, since the callbacks called next would be
    // empty.
    ASSERT_TRUE(loginOk);
    loginOk();
    timeOk();
    EXPECT_TRUE(controller.isLoadDone);
    // The new player's battle count is zero, so the start leads to the first battle and not to the
    // home screen.
    EXPECT_EQ(start, (std::vector<std::string>{"firstOpen", "hideSplash", "battle"}));
    EXPECT_EQ(user.gameStatistic.openGameCount, 1);
    EXPECT_EQ(user.gameVer, "1.2.0");

    // A player who has fought goes home instead.
    start.clear();
    user.gameStatistic.battleCount = 1;
    controller.StartGame();
    EXPECT_EQ(start, (std::vector<std::string>{"hideSplash", "home"}));
    // The installed steps refer to this test's locals, so they are emptied while those locals
    // still exist.
    GameController::SetStartSteps({});
}

}  // namespace
