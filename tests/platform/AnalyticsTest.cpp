/*
 * Checks the local analytics client through the files it writes, with the time supplied by the
 * test. A test logs events, moves nowMs by hand, then reads the file back as one JSON value per
 * line. Covered are the enabling switch, visit numbering, rolling at the size cap and a folder
 * that cannot be used.
 */
#include "platform/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/assets/Json.h"

namespace {

// A file that cannot be opened gives an empty list, so callers check the size before indexing.
std::vector<engine::Json> Lines(const std::filesystem::path& file) {
    std::vector<engine::Json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(engine::Json::parse(line));
    return out;
}

struct AnalyticsTest : ::testing::Test {
    TempFolder folder;
    int64_t nowMs = 1'800'000'000'000;  // 2027-01-15T08:00:00Z
    platform::AnalyticsDependency Check(platform::LocalAnalytics& client) {
        // Starts as a failure, so a callback that is not called cannot pass for success.
        platform::AnalyticsDependency status = platform::AnalyticsDependency::UnavailableOther;
        client.CheckDependencies([&](platform::AnalyticsDependency s) { status = s; });
        // The callback writes to a local by reference, so the check has to finish before this
        // function returns.
        client.WaitForCheck();
        return status;
    }
};

}  // namespace

TEST_F(AnalyticsTest, EventsAreJsonLinesWithTimeVisitAndNameOnlyOnceEnabled) {
    platform::LocalAnalytics client(folder / "state" / "analytics.jsonl", 1024 * 1024, [this] { return nowMs; });
    EXPECT_EQ(Check(client), platform::AnalyticsDependency::Available);
    // Logged before collection is enabled: it is dropped rather than kept for later, which is why
    // three lines are expected and not four.
    client.LogEvent("Dropped");
    client.SetCollectionEnabled(true);
    client.SetVisitTimeout(std::chrono::minutes(30));
    client.LogEvent("StartMainMap");
    nowMs += 29 * 60 * 1000;
    client.LogEvent("PassLevel5\n\"quoted\"");
    // The 29 minute gap stays under the limit and keeps visit 1. This gap is exactly 30 minutes,
    // so reaching the limit is enough to start visit 2.
    nowMs += 30 * 60 * 1000;
    client.LogEvent("PlayTime20");

    const auto lines = Lines(client.File());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["time"], "2027-01-15T08:00:00.000Z");
    EXPECT_EQ(lines[0]["name"], "StartMainMap");
    EXPECT_EQ(lines[1]["name"], "PassLevel5\n\"quoted\"") << "a name cannot break its line";
    EXPECT_EQ((std::vector<int>{lines[0]["visit"], lines[1]["visit"], lines[2]["visit"]}), (std::vector<int>{1, 1, 2}))
        << "thirty quiet minutes start a new visit";
}

TEST_F(AnalyticsTest, TheFileRollsAtItsCapKeepingOneOlderFile) {
    const std::uintmax_t cap = 2000;
    platform::LocalAnalytics client(folder / "analytics.jsonl", cap, [this] { return nowMs; });
    client.SetCollectionEnabled(true);
    for (int i = 0; i < 200; ++i) {
        client.LogEvent("Event" + std::to_string(i));
        // Checked after each event, so the roll has to happen before a line would pass the cap.
        ASSERT_LE(std::filesystem::file_size(client.File()), cap);
    }
    const auto current = Lines(client.File()), older = Lines(client.RolledFile());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(current.back()["name"], "Event199");
    // If the current file held 40 lines, they would be events 160 to 199, and the older file would
    // have to end with Event159, that is 199 - 40.
    EXPECT_EQ(older.back()["name"].get<std::string>(), "Event" + std::to_string(199 - static_cast<int>(current.size())))
        << "no line lost at the roll";
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl.2"));
}

// A regular file stands where the parent folder should be, so creating the folder fails whatever
// permissions the test runs with.
TEST_F(AnalyticsTest, AFolderThatTakesNoWriteIsUnavailable) {
    std::ofstream(folder / "blocker") << "a file where the folder should be";
    platform::LocalAnalytics client(folder / "blocker" / "analytics.jsonl", 1024, [this] { return nowMs; });
    EXPECT_NE(Check(client), platform::AnalyticsDependency::Available);
}
