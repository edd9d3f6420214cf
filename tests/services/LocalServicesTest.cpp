// The notification controller's permission flow and come-back pair, the platform sign-in that
// moves the pair, and analytics that drop what comes before they are ready.
#include <gtest/gtest.h>

#include <fstream>

#include "../foundation/ViewFixture.h"
#include "../platform/TempFolder.h"
#include "data/Common.h"
#include "data/GameUtil.h"
#include "data/Localization.h"
#include "engine/assets/Json.h"
#include "foundation/ConfirmPopup.h"
#include "platform/Analytics.h"
#include "platform/GameServices.h"
#include "platform/Links.h"
#include "platform/Notifications.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "services/GameServicesManager.h"
#include "services/LogManager.h"
#include "services/NotificationController.h"

using platform::NotificationPermission;
using platform::NotificationRequest;

namespace {

// A notification service whose permission answers the test sets; answers come a frame later.
struct ScriptedNotifications : platform::NotificationService {
    // Answers go through this engine's queue and carry copies, so a posted answer does not need
    // the service itself any more.
    engine::Engine& engine;
    NotificationPermission status = NotificationPermission::NotDetermined;
    NotificationPermission answer = NotificationPermission::Authorized;  // to the permission request
    int requests = 0;
    bool fetchFails = false;
    std::vector<NotificationRequest> scheduled;

    explicit ScriptedNotifications(engine::Engine& e) : engine(e) {}
    // The status varies by test; the other three settings are always on.
    platform::NotificationSettings Settings() const { return {status, true, true, true}; }
    void GetSettings(std::function<void(platform::NotificationSettings)> done) override {
        // The settings are copied at the call, so a status changed before the answer arrives is
        // not seen in it.
        engine.Post([done, s = Settings()] { done(s); });
    }
    void RequestAuthorization(bool, std::function<void(bool, const platform::NotificationSettings&)> done) override {
        ++requests;
        // Changed before the copy is taken, so the answer and any later GetSettings agree. The
        // callback's flag is true for Authorized alone; Provisional would report false.
        status = answer;
        engine.Post([done, s = Settings()] { done(s.status == NotificationPermission::Authorized, s); });
    }
    void Schedule(const NotificationRequest& r, std::function<void(bool, const std::string&)> done) override {
        // Appends without looking at the id: scheduling the same id twice gives two entries, which
        // lets size checks notice it. The entry is there at once, the answer a frame later.
        scheduled.push_back(r);
        engine.Post([done] { done(true, {}); });
    }
    void GetPending(
        std::function<void(const std::optional<std::vector<NotificationRequest>>&, const std::string&)> done) override {
        // A failed fetch gives no list plus a message, which differs from an empty list. A
        // successful one copies the list at the call, so a later Schedule or Cancel does not show
        // in it.
        if (fetchFails)
            engine.Post([done] { done(std::nullopt, "the list is not available"); });
        else
            engine.Post([done, list = scheduled] { done(list, {}); });
    }
    void Cancel(const std::vector<std::string>& ids) override {
        // Removes all entries with a listed id; ids that match nothing are ignored.
        std::erase_if(scheduled, [&](const NotificationRequest& r) {
            return std::find(ids.begin(), ids.end(), r.id) != ids.end();
        });
    }
};

struct LocalServicesTest : views::test::ViewFixture {
    LocalServicesTest() : ViewFixture(kContent) {}
    TempFolder folder;
    // The time that the desktop notices and the analytics read. It stands still while frames run,
    // so a test adds to it by hand and can compare due times exactly.
    int64_t nowMs = 1'800'000'000'000;
    std::vector<std::string> shown;
    std::vector<std::string> infoLines;
    // Listens from construction on and takes lines of all levels. It stays below infoLines, which
    // must exist before the first line arrives, and TearDown removes it because the lambda holds
    // this.
    int logListener =
        engine::Log::AddListener([this](engine::LogLevel, std::string_view text) { infoLines.emplace_back(text); });
    engine::SceneObject* managers = nullptr;

    void SetUp() override {
        ViewFixture::SetUp();
        // The user data outlives a test; a confirm count left at 1 by an earlier one would keep
        // the confirm from showing.
        GamePlayUtil::userData() = UserData();
        managers = &engine::SceneObject::Create("Managers");
    }
    void TearDown() override {
        // The tests pass addresses of their own local services, which are gone once the body ends,
        // so the pointers are cleared before another test runs.
        NotificationController::Configure(nullptr);
        GameServicesManager::Configure(nullptr);
        LogManager::Configure(nullptr);
        engine::Log::RemoveListener(logListener);
    }
    // Sets the service before the component exists and leaves Init to the test, which can first
    // choose the status or act before the settings answer.
    NotificationController& Controller(platform::NotificationService& service) {
        NotificationController::Configure(&service);
        return managers->AddComponent<NotificationController>();
    }
    // Files lie in the test's fresh folder, so the service starts without stored notices. The
    // lambdas refer to the fixture, so changes to nowMs reach the service at once.
    platform::DesktopNotifications Desktop() {
        return platform::DesktopNotifications(
            engine, folder / "notices.json", folder / "damaged", [this] { return nowMs; },
            [this](const std::string& t) { shown.push_back(t); });
    }
    ConfirmPopup& Confirm() { return *ConfirmPopup::Instance(); }
    // Matches a whole line, not a part, and looks through all lines since the fixture was built; a
    // line from an earlier step counts too.
    bool Logged(const std::string& text) const {
        return std::find(infoLines.begin(), infoLines.end(), text) != infoLines.end();
    }
    int ConfirmCount() { return GamePlayUtil::userData().gameStatistic.showConfirmNotiCount; }
    // An answer takes a frame and may lead to another request, so the default of four covers a
    // short chain. Steps that click a popup pass 40.
    void Frames(int n = 4) {
        for (int i = 0; i < n; ++i) Step();
    }
};

}  // namespace

TEST_F(LocalServicesTest, EachPermissionStatusSchedulesOrAsksOrDoesNothing) {
    struct Case {
        NotificationPermission status;
        int acceptedBefore;
        bool schedules, asks;
    };
    // Authorized is the only row that schedules; Provisional is treated like Denied. The last two
    // rows differ just in the count: NotDetermined asks at 0 and stays silent at 1.
    for (const Case c : {Case{NotificationPermission::Authorized, 0, true, false},
                         {NotificationPermission::Denied, 0, false, false},
                         {NotificationPermission::Provisional, 0, false, false},
                         {NotificationPermission::NotDetermined, 0, false, true},
                         {NotificationPermission::NotDetermined, 1, false, false}}) {
        SCOPED_TRACE(platform::NotificationPermissionName(c.status) + std::string(" ") +
                     std::to_string(c.acceptedBefore));
        // A new service for each row, so the scheduled list and the request count start empty.
        ScriptedNotifications service(engine);
        service.status = c.status;
        GamePlayUtil::userData().gameStatistic.showConfirmNotiCount = c.acceptedBefore;
        auto& controller = Controller(service);
        controller.Init();
        // Lets the answer to Init's settings request arrive; until then the controller would still
        // hold NotDetermined.
        Frames();
        EXPECT_EQ(controller.Setting(), c.status);
        controller.ScheduleNotifyWithSetting("291919", "Gems", 3600, true);
        Frames();
        EXPECT_EQ(service.scheduled.size(), c.schedules ? 1u : 0u);
        EXPECT_EQ(Confirm().IsShow(), c.asks);
        EXPECT_EQ(service.requests, 0) << "the service is asked only after the game's confirm";
        // An open confirm would carry over into the next row. Cancelling closes it without raising
        // the accepted count.
        if (Confirm().IsShow()) Confirm().OnCalcelBtClick();
        // The controller goes, with frames to finish, while the row's service still exists; the
        // service ends with the loop body.
        controller.Destroy();
        Frames(40);
    }
}

TEST_F(LocalServicesTest, TheConfirmAsksUntilAcceptedAndThenOnlyTheServiceCounts) {
    ScriptedNotifications service(engine);
    // What the service will say later; its status still starts as NotDetermined, so the game's
    // confirm comes first.
    service.answer = NotificationPermission::Denied;
    auto& controller = Controller(service);
    controller.Init();
    // Before the settings answer arrives, the status is not determined: the confirm may show.
    controller.ScheduleNotifyWithSetting("232536", "Idle", 7200, true);
    ASSERT_TRUE(Confirm().IsShow());
    EXPECT_TRUE(
        Logged("ScheduleNotifyWithSetting:NotDetermined|ID: 232536|Title: Idle|intervalTime: 7200|isRepeats: True"));

    // Cancelled: nothing, and the next claim asks again.
    Confirm().OnCalcelBtClick();
    Frames(40);
    // Cancelling does not count, which is why the next request may ask again.
    EXPECT_EQ(ConfirmCount(), 0);
    controller.ScheduleNotifyWithSetting("291919", "Gems", 3600, true);
    ASSERT_TRUE(Confirm().IsShow());
    Frames(40);

    // Accepted, then the service's prompt is turned down: nothing now or later, and no more asking.
    Confirm().OnOkBtClick();
    Frames(40);
    // The count rises on accepting the game's confirm, even though the service then refuses.
    EXPECT_EQ(ConfirmCount(), 1);
    EXPECT_EQ(service.requests, 1);
    EXPECT_TRUE(Logged("Notification access status: Denied"));
    EXPECT_EQ(controller.Setting(), NotificationPermission::Denied);
    // Now both the Denied status and the count of 1 speak against another confirm.
    controller.ScheduleNotifyWithSetting("291919", "Gems", 3600, true);
    Frames();
    EXPECT_FALSE(Confirm().IsShow());
    EXPECT_TRUE(service.scheduled.empty());
}

TEST_F(LocalServicesTest, AnAcceptedConfirmSchedulesWhatWasAskedForOnTheDesktop) {
    // The service is declared before the controller is created, because only its address is handed
    // over.
    auto service = Desktop();
    auto& controller = Controller(service);
    controller.Init();
    Frames();
    // The debug popup's test notice: the fixed title, once, after 60 s.
    controller.ScheduleNotifyWithSetting(controller.testNotify, "Notification test", 60, false);
    Confirm().OnOkBtClick();
    Frames(40);
    EXPECT_TRUE(Logged("Schedule result: True"));
    ASSERT_EQ(service.Entries().size(), 1u);
    // Frames do not move nowMs, so the due time is exactly 60,000 ms after the start, however long
    // the confirm took.
    EXPECT_EQ(service.Entries()[0].dueMs, nowMs + 60'000);
    // Checks the edge: at 59,999 ms nothing shows, and one more millisecond reaches dueMs exactly,
    // which is enough.
    nowMs += 59'999;
    service.ShowDue();
    EXPECT_TRUE(shown.empty());
    nowMs += 1;
    service.ShowDue();
    // Ten more intervals pass, so a notice that wrongly repeated would show again.
    nowMs += 600'000;
    service.ShowDue();
    EXPECT_EQ(shown, std::vector<std::string>{"Notification test"});
    EXPECT_TRUE(service.Entries().empty());
}

TEST_F(LocalServicesTest, TheComeBackPairMovesToTheSignInAndOtherNoticesStay) {
    auto service = Desktop();
    bool granted = false;
    // Granted up front, so the controller finds permission and schedules without a confirm.
    service.RequestAuthorization(true, [&](bool g, const platform::NotificationSettings&) { granted = g; });
    auto& controller = Controller(service);
    controller.Init();
    Frames();
    ASSERT_TRUE(granted);
    controller.ScheduleNotifyWithSetting("291919", "Gems", 3600, true);
    controller.RegisterNotify();
    Frames();
    // Remembered because nowMs moves on, while the gem notice must keep its due time from this
    // moment.
    const int64_t firstSignIn = nowMs;
    nowMs += 5 * 3600'000;
    controller.RegisterNotify();
    // A second sign-in in the same frames: the later pair must survive the earlier cancellation.
    controller.RegisterNotify();
    // Each registration fetches the pending list before it cancels and schedules, so two at once
    // need several frames to play out.
    Frames(10);

    std::map<std::string, int64_t> due;
    // Keyed by id, so the comparison does not depend on the order of entries. The pair is due 24 h
    // and 48 h after the second sign-in, not the first; the gem notice stays at one hour after the
    // first, though that is already four hours past, since ShowDue is not called.
    for (const auto& e : service.Entries()) due[e.request.id] = e.dueMs;
    EXPECT_EQ(due,
              (std::map<std::string, int64_t>{
                  {"291919", firstSignIn + 3600'000}, {"296969", nowMs + 86400'000}, {"286868", nowMs + 172800'000}}));
    for (const auto& e : service.Entries()) {
        // The two-day notice is the one that repeats.
        if (e.request.id == "286868") {
            EXPECT_TRUE(e.request.repeats);
        }
    }
}

TEST_F(LocalServicesTest, AFailedFetchOfTheListIsLoggedAndThePairIsStillScheduled) {
    ScriptedNotifications service(engine);
    service.status = NotificationPermission::Authorized;
    // Without the list the controller cannot see what to cancel, but scheduling must go on.
    service.fetchFails = true;
    auto& controller = Controller(service);
    controller.Init();
    Frames();
    controller.RegisterNotify();
    Frames(10);
    EXPECT_TRUE(
        Logged("Request for fetch scheduled notifications failed with error. Error: the list is not available"));
    // An ASSERT, because the entries are indexed below. The list keeps the order of the calls: the
    // one-day notice once, then the two-day notice repeating.
    ASSERT_EQ(service.scheduled.size(), 2u);
    EXPECT_EQ(service.scheduled[0].intervalSeconds, NotificationController::kOneDaySeconds);
    EXPECT_FALSE(service.scheduled[0].repeats);
    EXPECT_EQ(service.scheduled[1].intervalSeconds, NotificationController::kTwoDaysSeconds);
    EXPECT_TRUE(service.scheduled[1].repeats);
}

TEST_F(LocalServicesTest, SignInRegistersTheRemindersOnlyWhenItStartedTheSignIn) {
    auto service = Desktop();
    // Permission comes first, so that the number of entries depends on the sign-in alone.
    service.RequestAuthorization(true, {});
    auto& controller = Controller(service);
    controller.Init();
    platform::LocalGameServices games(engine, "player");
    GameServicesManager::Configure(&games);
    auto& manager = managers->AddComponent<GameServicesManager>();

    // Opened before any sign-in: the manager logs the refusal and does not start one.
    manager.OpenLeaderBoard();
    EXPECT_TRUE(Logged("Not login"));

    // A failed sign-in still registers the reminders.
    games.SetRefuseSignIn(true);
    manager.Init();
    Frames(10);
    EXPECT_FALSE(manager.isConnectToGameServices);
    EXPECT_TRUE(Logged("Sign in result: False"));
    EXPECT_EQ(service.Entries().size(), 2u);

    // Signed in; a later boot in the same run finds the player signed in and moves nothing.
    service.Cancel({"296969", "286868"});
    games.SetRefuseSignIn(false);
    manager.Init();
    Frames(10);
    EXPECT_TRUE(manager.isConnectToGameServices);
    EXPECT_TRUE(Logged("Sign in result: True"));
    EXPECT_EQ(service.Entries().size(), 2u);
    // Cleared again for the opposite proof: the third Init finds the player signed in, so the list
    // must stay empty.
    service.Cancel({"296969", "286868"});
    manager.Init();
    Frames(10);
    EXPECT_TRUE(manager.isConnectToGameServices);
    EXPECT_TRUE(service.Entries().empty());
}

TEST_F(LocalServicesTest, AnalyticsDropEventsUntilReadyAndForAFailedCheck) {
    platform::LocalAnalytics client(folder / "analytics.jsonl", 1024 * 1024, [this] { return nowMs; });
    LogManager::Configure(&client);
    auto& log = managers->AddComponent<LogManager>();
    // Sent before Init; it must be dropped rather than kept for later.
    LogManager::LogEvent("StartMainMap");
    log.Init();
    client.WaitForCheck();
    // No frame runs between the end of the check and this event, and it must still be recorded.
    LogManager::LogEvent("PassLevel5");
    Frames();
    EXPECT_TRUE(Logged("Enabling data collection."));
    EXPECT_TRUE(Logged("LogEvent: PassLevel5"));
    std::ifstream in(client.File());
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        const auto j = engine::Json::parse(line);
        // The file may hold lines without a name; they are skipped, so names lists events alone.
        if (j.contains("name")) names.push_back(j["name"]);
    }
    EXPECT_EQ(names, std::vector<std::string>{"PassLevel5"}) << "the event before the check is gone";

    // A client that cannot start: every event is dropped for the run, and the log says why.
    std::ofstream(folder / "blocked") << "a file where a folder should be";
    platform::LocalAnalytics broken(folder / "blocked" / "analytics.jsonl", 1024, [this] { return nowMs; });
    LogManager::Configure(&broken);
    views::test::ErrorLog errors;
    // The same component starts again with the other client, so its readiness must fall back from
    // the earlier success.
    log.Init();
    broken.WaitForCheck();
    Frames();
    EXPECT_FALSE(LogManager::IsReady());
    EXPECT_NE(errors.Last().find("UnavailableMissing"), std::string::npos) << errors.Last();
    LogManager::LogEvent("PlayTime20");
    EXPECT_FALSE(Logged("LogEvent: PlayTime20"));
}

TEST_F(LocalServicesTest, TheShippedLinksOpenTheirPages) {
    std::vector<std::string> opened;
    // Collects the addresses instead of opening them; returning true reports success to the
    // caller.
    platform::Links::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    GameUtil::Review();
    GameUtil::OpenPrivacy();
    GameUtil::OpenTOS();
    // The opener refers to the local list, so it is removed before the test ends.
    platform::Links::SetOpener({});
    ASSERT_EQ(opened.size(), 3u);
    // Pairs by position: the three calls above ran in the order store, privacy, terms.
    for (const auto& [url, page] : {std::pair{opened[0], Common::APP_STORE},
                                    {opened[1], Common::APP_PRIVACY_PAGE},
                                    {opened[2], Common::APP_TOS_PAGE}}) {
        // A constant may hold a full web address, which must pass unchanged, or the name of a page
        // in the content folder, where just the end of the address is compared because the start
        // depends on the machine.
        if (platform::Links::IsWebAddress(page))
            EXPECT_EQ(url, page);
        else
            EXPECT_TRUE(url.ends_with(std::string("/content/") + page)) << url;
    }
}

TEST_F(LocalServicesTest, TheRulesHooksReachTheControllerAndAnalytics) {
    // Comes before the hooks are used below, as the test reaches the controller and analytics
    // through them alone.
    RegisterLocalServiceComponents();
    ScriptedNotifications service(engine);
    service.status = NotificationPermission::Authorized;
    auto& controller = Controller(service);
    controller.Init();
    Frames();
    // The free-gem claim passes the title's key; the controller is given the localised text.
    GamePlayUtil::hooks.scheduleNotify("291919", "SYSTEM_NOTI_GEM_STORE", 7200, true);
    Frames();
    ASSERT_EQ(service.scheduled.size(), 1u);
    // Compared with the looked-up text, not a fixed string, so the check holds in whichever
    // language is loaded.
    EXPECT_EQ(service.scheduled[0].title, Localization::GetString("SYSTEM_NOTI_GEM_STORE"));
    EXPECT_EQ(service.scheduled[0].intervalSeconds, 7200);
    EXPECT_TRUE(service.scheduled[0].repeats);

    platform::LocalAnalytics client(folder / "analytics.jsonl", 1024 * 1024, [this] { return nowMs; });
    LogManager::Configure(&client);
    managers->AddComponent<LogManager>().Init();
    // Events sent before the check ends would be dropped, so the hooks are called after it.
    client.WaitForCheck();
    GamePlayUtil::hooks.logEvent("IAPSuccess");
    // A second way in: the start steps have a hook of their own, and it must end in the same log.
    // No frame follows, so both lines have to be written during the calls.
    GameController::GetStartSteps().logEvent("StartMainMap");
    EXPECT_TRUE(Logged("LogEvent: IAPSuccess"));
    EXPECT_TRUE(Logged("LogEvent: StartMainMap"));
}
