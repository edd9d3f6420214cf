/*
 * Tests desktop notices that are scheduled, stored in a JSON file and shown once due. The fixture
 * supplies the wall clock as a plain number and collects shown titles in a list, so hours pass
 * without waiting. Requests to the service are answered through callbacks in a later frame, which
 * is why the helpers run a frame before they read a result. Calling Start again stands for closing
 * and reopening the game: the service is rebuilt from the same file while the clock and the list
 * of shown titles carry on.
 */
#include "platform/Notifications.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/core/Time.h"
#include "platform/SecureFile.h"

namespace {

using platform::DesktopNotifications;
using platform::NotificationPermission;
using platform::NotificationRequest;

// The service over a temporary state folder, on a clock the test moves, showing into a list.
struct NotificationsTest : ::testing::Test {
    TempFolder folder;
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    int64_t nowMs = 1'800'000'000'000;
    std::vector<std::string> shown;
    std::unique_ptr<DesktopNotifications> service;

    void Start() {
        // The old service is destroyed before the new one is built, so two services never share
        // the file and the new one knows just what was stored.
        service.reset();
        service = std::make_unique<DesktopNotifications>(
            engine, folder / "notices.json", folder / "damaged", [this] { return nowMs; },
            [this](const std::string& title) { shown.push_back(title); });
    }
    // The failure hook is static, so one left in place would break writes in the tests that
    // follow.
    void TearDown() override { platform::SecureFile::SetFailureHook({}); }
    void Frame() { engine.Frame(); }
    // Moves the clock and lets the service look for due notices.
    void Pass(int64_t seconds) {
        // Advances the service's wall clock alone; the engine's virtual clock stays where it is,
        // as due times are measured in wall time.
        nowMs += seconds * 1000;
        service->ShowDue();
    }
    void Authorise() {
        bool granted = false;
        service->RequestAuthorization(true, [&](bool g, const platform::NotificationSettings&) { granted = g; });
        Frame();
        ASSERT_TRUE(granted);
    }
    bool Schedule(NotificationRequest request) {
        std::optional<bool> ok;
        service->Schedule(request, [&](bool answer, const std::string&) { ok = answer; });
        EXPECT_FALSE(ok.has_value()) << "answers come in a later frame";
        Frame();
        // A request that got no answer within the frame counts as refused, so a lost callback
        // fails the test that made it.
        return ok.value_or(false);
    }
    std::vector<std::string> PendingIds() {
        std::vector<std::string> ids;
        service->GetPending([&](const std::optional<std::vector<NotificationRequest>>& list, const std::string&) {
            for (const auto& n : *list) ids.push_back(n.id);
        });
        Frame();
        return ids;
    }
};

}  // namespace

TEST_F(NotificationsTest, TheScheduleAndTheAnswerSurviveARestartAndFireWhenDue) {
    Start();
    Authorise();
    ASSERT_TRUE(Schedule({"291919", "Gems", 3600, true}));
    ASSERT_TRUE(Schedule({"296969", "Back", 86400, false}));
    // The first notice is due 3600 s after scheduling. The test passes 1800 s, restarts, then
    // passes 1799 s and 1 s, so it must appear exactly on the last step.
    Pass(1800);
    EXPECT_TRUE(shown.empty());

    Start();  // the game closed and opened again half an hour later
    NotificationPermission status = NotificationPermission::NotDetermined;
    service->GetSettings([&](platform::NotificationSettings s) { status = s.status; });
    Frame();
    EXPECT_EQ(status, NotificationPermission::Authorized) << "the player's answer is remembered";
    EXPECT_EQ(PendingIds(), (std::vector<std::string>{"291919", "296969"}));
    Pass(1799);
    EXPECT_TRUE(shown.empty());
    Pass(1);
    EXPECT_EQ(shown, std::vector<std::string>{"Gems"}) << "due one hour after it was scheduled, not after the restart";

    // A repeating notice moves on by its interval, and a one-off one goes once shown; a repeating one shows
    // once more after a long gap, not once for every interval missed.
    Pass(3600);
    // This brings the total to 86400 s. The one-off falls due now, and the repeating notice has
    // missed 22 intervals of 3600 s since 7200 s, yet adds one title.
    Pass(86400 - 7200);
    EXPECT_EQ(shown, (std::vector<std::string>{"Gems", "Gems", "Gems", "Back"}));
    EXPECT_EQ(PendingIds(), std::vector<std::string>{"291919"});
    Start();
    EXPECT_EQ(PendingIds(), std::vector<std::string>{"291919"}) << "what was shown is stored too";
}

TEST_F(NotificationsTest, WhatFellDueWhileTheGameWasClosedIsNotShownLate) {
    Start();
    Authorise();
    ASSERT_TRUE(Schedule({"a", "One-off", 60, false}));
    ASSERT_TRUE(Schedule({"b", "Repeating", 100, true}));
    // Changes the clock without calling ShowDue, so nothing is shown while the game counts as
    // closed.
    nowMs += 1050 * 1000;  // closed for 1050 s
    Start();
    service->ShowDue();
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(service->Entries().size(), 1u);
    EXPECT_EQ(service->Entries()[0].request.id, "b");
    // With an interval of 100 s the due times run 100, 200 and so on. At 1050 s the next one is
    // 1100, hence 50 s from now rather than a full interval.
    EXPECT_EQ(service->Entries()[0].dueMs, nowMs + 50 * 1000) << "the repeating one keeps its rhythm";
    Pass(50);
    EXPECT_EQ(shown, std::vector<std::string>{"Repeating"});
}

TEST_F(NotificationsTest, SchedulingReplacesTheSameIdentifierAndRefusesBadIntervals) {
    Start();
    ASSERT_TRUE(Schedule({"x", "First", 100, false}));
    ASSERT_TRUE(Schedule({"x", "Second", 200, false}));
    ASSERT_EQ(service->Entries().size(), 1u);
    EXPECT_EQ(service->Entries()[0].request.title, "Second");
    // Zero, negative and one above the maximum are refused, which makes kMaxIntervalSeconds the
    // largest interval that could still be accepted.
    for (int64_t interval : {int64_t{0}, int64_t{-5}, DesktopNotifications::kMaxIntervalSeconds + 1})
        EXPECT_FALSE(Schedule({"y", "Bad", interval, true})) << interval;
    EXPECT_FALSE(Schedule({"", "No id", 10, false}));
    EXPECT_EQ(PendingIds(), std::vector<std::string>{"x"});

    // An unknown identifier in the list is ignored and does not keep the known one from being
    // cancelled.
    service->Cancel({"x", "not-there"});
    EXPECT_TRUE(PendingIds().empty());
    Pass(1000);
    EXPECT_TRUE(shown.empty());
}

TEST_F(NotificationsTest, ADamagedFileIsSetAsideAndTheServiceStartsEmpty) {
    // The four texts fail at different depths: broken JSON, an entry with missing fields, an
    // unknown permission name, and a complete entry whose interval is zero. One bad entry discards
    // the whole file, including its stored permission.
    for (const char* text : {"{not json", R"({"version":1,"permission":"Authorized","scheduled":[{"id":"a"}]})",
                             R"({"version":1,"permission":"Sure","scheduled":[]})",
                             R"({"version":1,"permission":"Authorized","scheduled":[{"id":"a","title":"t",
                                 "interval":0,"repeats":true,"due":5}]})"}) {
        std::ofstream(folder / "notices.json") << text;
        Start();
        EXPECT_TRUE(service->Entries().empty()) << text;
        EXPECT_EQ(service->Permission(), NotificationPermission::NotDetermined) << text;
        EXPECT_FALSE(std::filesystem::exists(folder / "notices.json")) << text;
    }
    // Four files here means each damaged one was kept under its own name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "damaged"), {}), 4);
}

TEST_F(NotificationsTest, AFailedWriteKeepsTheOldFileAndTheScheduleInMemory) {
    Start();
    ASSERT_TRUE(Schedule({"a", "A", 100, false}));
    // Makes the write step fail from here on. Scheduling still answers true, because the notice is
    // held in memory even though it could not be stored.
    platform::SecureFile::SetFailureHook([](platform::WriteStep step) { return step == platform::WriteStep::Write; });
    ASSERT_TRUE(Schedule({"b", "B", 100, false}));
    EXPECT_EQ(PendingIds(), (std::vector<std::string>{"a", "b"}));
    platform::SecureFile::SetFailureHook({});
    // With the hook cleared, the restart finds just the first notice. The second was lost with the
    // old service, so closing the service does not save it either.
    Start();
    EXPECT_EQ(PendingIds(), std::vector<std::string>{"a"});
}
