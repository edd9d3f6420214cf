/*
 * Checks the calendar arithmetic of DateTime and the clock, speed and settings functions of
 * GameUtil. A virtual clock supplies the time, so a test moves it by a chosen number of seconds
 * and compares the resulting ticks. GameUtil keeps its offset, speed and hooks in static state,
 * which the fixtures reset around each test. SettingsFixture builds on ClockFixture and adds
 * player data, a save counter and a replaceable source of server time.
 */
#include <gtest/gtest.h>

#include "data/DateTime.h"
#include "data/GameUtil.h"
#include "data/UserData.h"
#include "engine/core/Engine.h"

namespace {

// TimeSpan counts in ticks, so minutes are multiplied by this before being compared with count().
constexpr int64_t kMinute = DateTime::kTicksPerMinute;

struct ClockFixture : ::testing::Test {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    void SetUp() override { GameUtil::SetLocalTimeOffset(TimeSpan(0)); }
    // Runs before the members are destroyed, so the engine still exists when the speed is set back
    // to 1.
    void TearDown() override {
        GameUtil::SetLocalTimeOffset(TimeSpan(0));
        GameUtil::SetGameSpeed(1);
    }
};

TEST(DateTimeTest, CalendarFieldsFromTicks) {
    struct Case {
        int64_t ticks;
        // Weekdays run from Monday as 1: 4 January 2027 is a Monday and 29 February 2024 a
        // Thursday, given as 4.
        int year, month, day, hour, minute, weekday;
        const char* text;
    };
    // Picked for the edges: tick zero is 1 January of year 1, then the clock's start, the last
    // second of a leap day, and the day after 31 December 2000. That year is divisible by 400 and
    // so has 366 days; a wrong leap rule would miss 1 January 2001.
    const Case cases[] = {
        {0, 1, 1, 1, 0, 0, 1, "01/01/0001"},
        {engine::VirtualClock::kDefaultStart, 2027, 1, 4, 9, 0, 1, "01/04/2027"},
        {DateTime::FromDate(2024, 2, 29, 23, 59, 59).Ticks(), 2024, 2, 29, 23, 59, 4, "02/29/2024"},
        {DateTime::FromDate(2000, 12, 31).Ticks() + DateTime::kTicksPerDay, 2001, 1, 1, 0, 0, 1, "01/01/2001"},
    };
    for (const Case& c : cases) {
        const DateTime t(c.ticks);
        EXPECT_EQ(t.Year(), c.year) << c.text;
        EXPECT_EQ(t.Month(), c.month) << c.text;
        EXPECT_EQ(t.Day(), c.day) << c.text;
        EXPECT_EQ(t.Hour(), c.hour) << c.text;
        EXPECT_EQ(t.Minute(), c.minute) << c.text;
        EXPECT_EQ(t.DayOfWeek(), c.weekday) << c.text;
        EXPECT_EQ(t.DateText(), c.text);
        EXPECT_EQ(GameUtil::GetDateStringFromTick(c.ticks), c.text);
    }
    EXPECT_EQ(DateTime::FromDate(2027, 1, 4, 9).Ticks(), engine::VirtualClock::kDefaultStart);
}

TEST(DateTimeTest, DaysChangeAtMidnight) {
    const DateTime lateEvening = DateTime::FromDate(2026, 12, 31, 23, 59, 59);
    const DateTime justAfter = lateEvening + TimeSpan(DateTime::kTicksPerSecond);
    EXPECT_EQ(justAfter.DayNumber() - lateEvening.DayNumber(), 1);
    // Midnight belongs to the new day, so cutting off its time of day leaves it unchanged.
    EXPECT_EQ(justAfter.Date(), justAfter);
    EXPECT_EQ(lateEvening.Date(), DateTime::FromDate(2026, 12, 31));
    // One second short of a full day: 86,400 - 1 = 86,399 seconds.
    EXPECT_EQ(lateEvening.TimeOfDay().count(), DateTime::kTicksPerDay - DateTime::kTicksPerSecond);
    EXPECT_EQ(DateTime::FromDate(2027, 3, 1).DayNumber() - DateTime::FromDate(2027, 2, 1).DayNumber(), 28);
}

TEST_F(ClockFixture, TheClockIsCorrectedByTheServerOffsetAndTheFutureCountsAsNow) {
    const int64_t wall = clock.WallTicks();
    EXPECT_EQ(GameUtil::GetCurrentTime().Ticks(), wall);

    // The device runs 10 minutes fast: once measured, the game's clock shows the real time.
    GameUtil::SetLocalTimeOffsetFromServer(GameUtil::DeviceUtcNow() - TimeSpan(10 * kMinute));
    // The offset is server time minus device time, so a fast device gives a negative value that is
    // added to the wall clock.
    EXPECT_EQ(GameUtil::GetLocalTimeOffset().count(), -10 * kMinute);
    EXPECT_EQ(GameUtil::GetCurrentTime().Ticks(), wall - 10 * kMinute);
    const UserData stamped;
    // New player data takes its start time from the corrected clock; the raw wall time would be
    // ten minutes later.
    EXPECT_EQ(stamped.gameStatistic.startPlayTime, wall - 10 * kMinute);

    const DateTime now = GameUtil::GetCurrentTime();
    // A tick an hour ahead is pulled back to now, while one just a single tick in the past comes
    // back as it was.
    EXPECT_EQ(GameUtil::GetPassTimeFromTick(now.Ticks() + 60 * kMinute), now);
    EXPECT_EQ(GameUtil::GetPassTimeFromTick(now.Ticks() - 1), DateTime(now.Ticks() - 1));
}

TEST_F(ClockFixture, EngagementCountsFromTheMarkInWholeMinutesHalvesToEven) {
    EXPECT_EQ(GameUtil::GetUserEngagementTime(nullptr).count(), 0);

    // The first count runs from launch, not from the zero date.
    UserData user;
    // Counted from the zero date, the result would be over two thousand years, so a limit of one
    // year is enough to tell the two apart.
    EXPECT_LT(GameUtil::GetUserEngagementTime(&user).count(), 365 * DateTime::kTicksPerDay);

    // Starts the stored total from zero, so the amounts below depend only on the mark and the
    // clock.
    user.gameStatistic.userEngagementTime = 0;
    GameUtil::MarkUserEngagement();
    clock.Advance(150);
    // Rounding half up would give 3 here and cutting off would give 3 for the 3.5 below; only half
    // to even gives 2 and then 4.
    EXPECT_EQ(GameUtil::GetUserEngagementTimeInMinute(&user), 2);  // 2.5 minutes
    clock.Advance(60);
    EXPECT_EQ(GameUtil::GetUserEngagementTimeInMinute(&user), 4);  // 3.5 minutes
    // Each query adds the time since the previous one: 150 + 60 = 210 seconds. The total is kept
    // in ticks, so the rounding to minutes never builds up in it.
    EXPECT_EQ(user.gameStatistic.userEngagementTime, 210 * DateTime::kTicksPerSecond);

    // Time away from the game is not counted: resuming moves the mark.
    clock.Advance(3600);
    GameUtil::MarkUserEngagement();
    clock.Advance(30);
    // 210 + 30 = 240 seconds; the hour before the mark is left out.
    EXPECT_EQ(GameUtil::GetUserEngagementTime(&user).count(), 240 * DateTime::kTicksPerSecond);
}

TEST_F(ClockFixture, SpeedAndPauseSetTheEngineTimeScaleAndStep) {
    GameUtil::SetGameSpeed(2);
    EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 2);
    EXPECT_FLOAT_EQ(engine.GetTime().fixedStep, 0.016f);
    GameUtil::SetPauseGame(true);
    EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 0);
    EXPECT_FLOAT_EQ(engine.GetTime().fixedStep, 0);
    // The chosen speed is remembered through the pause, which is how resuming gets back to a scale
    // of 2.
    EXPECT_FLOAT_EQ(GameUtil::GetCurGameSpeed(), 2);
    GameUtil::SetPauseGame(false);
    EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 2);
    // Resuming sets the step to 0.02, not to the 0.016 that SetGameSpeed(2) gave.
    EXPECT_FLOAT_EQ(engine.GetTime().fixedStep, 0.02f);
}

}  // namespace

namespace {

// The settings and server-time operations reach the player data and the backend through hooks.
struct SettingsFixture : ClockFixture {
    UserData user;
    int saves = 0;
    // This override hides the base version, so it has to call it to get the offset reset as well.
    void SetUp() override {
        ClockFixture::SetUp();
        // The accessor hands out a pointer to the fixture's own record, so a test can read what a
        // toggle changed directly from user.
        GameUtil::SetUserDataAccess([this] { return &user; }, [this] { ++saves; });
    }
    void TearDown() override {
        GameUtil::SetUserDataAccess({}, {});
        GameUtil::SetServerTimeSource({});
        ClockFixture::TearDown();
    }
};

TEST_F(SettingsFixture, TogglesFlipSaveWithNoticeAndAnswerTheNewValue) {
    // Pairs each toggle with the field it must flip, so a toggle wired to the wrong setting fails
    // its own case.
    struct Case {
        bool (*toggle)();
        bool UserSettingData::*flag;
    };
    for (const Case& c : {Case{&GameUtil::ToggleMusic, &UserSettingData::IsMusic},
                          Case{&GameUtil::ToggleSound, &UserSettingData::IsSound},
                          Case{&GameUtil::ToggleVibrate, &UserSettingData::IsVibrate},
                          Case{&GameUtil::ToggleFx, &UserSettingData::IsFx}}) {
        const int before = saves;
        EXPECT_FALSE(c.toggle());
        EXPECT_FALSE(user.settingData.*c.flag);
        EXPECT_TRUE(c.toggle());
        EXPECT_TRUE(user.settingData.*c.flag);
        // Two toggles, two saves: each flip is stored separately.
        EXPECT_EQ(saves, before + 2);
    }
    // Only the data accessor is emptied. The save hook stays, so a save made without player data
    // would be counted.
    GameUtil::SetUserDataAccess({}, [this] { ++saves; });
    const int before = saves;
    EXPECT_FALSE(GameUtil::ToggleMusic());  // no player data yet: nothing to flip or save
    EXPECT_EQ(saves, before);
}

TEST_F(SettingsFixture, ServerTimeSetsTheOffsetOnlyOnAnAnswer) {
    bool done = false, failed = false;
    // The backend's clock runs ten minutes behind the device.
    GameUtil::SetServerTimeSource([](GameUtil::ServerTimeAnswer onTime, std::function<void()>) {
        onTime(GameUtil::DeviceUtcNow() - TimeSpan(10 * kMinute));
    });
    GameUtil::CheckLocalTimeOffset([&] { done = true; }, [&] { failed = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(failed);
    EXPECT_NEAR(static_cast<double>(GameUtil::GetLocalTimeOffset().count()), -10.0 * kMinute, 1e6);

    done = false;
    GameUtil::SetServerTimeSource([](GameUtil::ServerTimeAnswer, std::function<void()> onFail) { onFail(); });
    GameUtil::CheckLocalTimeOffset([&] { done = true; }, [&] { failed = true; });
    EXPECT_FALSE(done);
    EXPECT_TRUE(failed);
    // A failed request keeps the offset measured before it and does not fall back to zero.
    EXPECT_NEAR(static_cast<double>(GameUtil::GetLocalTimeOffset().count()), -10.0 * kMinute, 1e6);

    failed = false;
    GameUtil::SetServerTimeSource({});  // no backend at all counts as a failure
    GameUtil::CheckLocalTimeOffset({}, [&] { failed = true; });
    EXPECT_TRUE(failed);
}

}  // namespace
