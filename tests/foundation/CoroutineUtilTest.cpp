/*
 * Drives the coroutine runners frame by frame on a virtual clock, so seconds of waiting cost only
 * loop turns. A step moves the clock first and then runs one engine frame, and callbacks record
 * what they see into locals of the test. Setting the time scale to 0 stops game time while real
 * time runs on, which is how the tests tell the two kinds of delay and change apart. The shared
 * runner is reached through its singleton, while the per-object runner is tied to the object that
 * carries it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/UnitCoroutine.h"

using namespace engine;

namespace {

struct RunnerFixture : ::testing::Test {
    // Declared before the engine because the engine is built from it; members are constructed in
    // this order and destroyed in reverse.
    VirtualClock clock;
    Engine engine{clock};
    CoroutineUtil* runner = nullptr;
    void SetUp() override { runner = &SceneObject::Create("Runner").AddComponent<CoroutineUtil>(); }
    // The clock has to move before the frame, or the frame would run with the old time. Ten
    // default steps make one second.
    void Step(double seconds = 0.1) {
        clock.Advance(seconds);
        engine.Frame();
    }
    double Now() const { return engine.GetTime().gameTime; }
};

TEST_F(RunnerFixture, RepeatsRunAtOnceThenEverySecondForTheirCount) {
    std::vector<double> at;
    runner->ExecuteEachSecond([&] { at.push_back(Now()); }, 3);
    // Four seconds leave room for a fourth run, so a size of 3 shows that the count ended the
    // repeats.
    for (int i = 0; i < 40; ++i) Step();
    ASSERT_EQ(at.size(), 3u);
    // A repeat can only land on a frame, up to one 0.1 s step late. The slack doubles for the
    // second gap because two waits add up.
    EXPECT_NEAR(at[1] - at[0], 1.0, 0.11);
    EXPECT_NEAR(at[2] - at[0], 2.0, 0.21);
    int once = 0;
    // A count of -1 gives a single run, while 0 below repeats until its handle is stopped.
    runner->ExecuteEachSecond([&] { ++once; }, -1);
    int forever = 0;
    RoutineHandle h = runner->ExecuteEachSecond([&] { ++forever; }, 0);
    for (int i = 0; i < 50; ++i) Step();
    EXPECT_EQ(once, 1);
    EXPECT_GE(forever, 5);
    CoroutineUtil::StopRunningCoroutine(h);
    const int stoppedAt = forever;
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(forever, stoppedAt);
}

TEST_F(RunnerFixture, AGameTimeChangeHoldsStillWhileThePauseLasts) {
    std::vector<float> seen;
    bool done = false;
    runner->ExcuteSmoothChange([&](float v) { seen.push_back(v); }, 0.f, 10.f, 2.f, [&] { done = true; });
    // No frame has run yet, so the start value must be delivered inside the call itself.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], 0);
    for (int i = 0; i < 5; ++i) Step();
    engine.SetTimeScale(0);
    // Two paused seconds equal the whole duration, so a change on real time would finish here.
    // Only 0.5 s of game time has passed: 10 * 0.5 / 2 = 2.5, and one frame more or less shifts
    // that by 0.5.
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_NEAR(seen.back(), 2.5f, 0.6f);
    EXPECT_FALSE(done);
    engine.SetTimeScale(1);
    // Brings game time to about 1.9 of 2 s, just short of the end; the four steps after it go
    // past.
    for (int i = 0; i < 14; ++i) Step();
    EXPECT_FALSE(done);
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(seen.back(), 10.f);
}

TEST_F(RunnerFixture, ChangesEndExactlyAndCompleteOnce) {
    std::vector<int> ints;
    int completions = 0;
    runner->ExcuteSmoothChange([&](int v) { ints.push_back(v); }, 0, 3, 1.f, [&] { ++completions; });
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(completions, 1);
    ASSERT_GE(ints.size(), 2u);
    // The end value arrives twice at the finish, so setters must tolerate a repeated value.
    EXPECT_EQ(ints[ints.size() - 1], 3);
    EXPECT_EQ(ints[ints.size() - 2], 3);
    for (int v : ints) EXPECT_LE(v, 3);

    std::vector<int64_t> big;
    // Equal ends beyond the 32-bit range: no step in between may drift or be cut to an int.
    runner->ExcuteSmoothChangeRealTime([&](int64_t v) { big.push_back(v); }, int64_t{5'000'000'000},
                                       int64_t{5'000'000'000}, 1.f, {});
    std::vector<int64_t> growing;
    // This target has no exact float form, so ending on it shows that the last write is the target
    // itself and not an interpolated result.
    runner->ExcuteSmoothChangeRealTime([&](int64_t v) { growing.push_back(v); }, int64_t{0}, int64_t{123'456'789}, 1.f,
                                       {});
    std::vector<float> instant;
    int instantDone = 0;
    // With no duration the start value is skipped: both writes carry the end value, and completion
    // still comes once.
    runner->ExcuteSmoothChange([&](float v) { instant.push_back(v); }, 1.f, 2.f, 0.f, [&] { ++instantDone; });
    for (int i = 0; i < 20; ++i) Step();
    for (int64_t v : big) EXPECT_EQ(v, 5'000'000'000);
    EXPECT_EQ(growing.back(), 123'456'789);
    EXPECT_EQ(instant, (std::vector<float>{2.f, 2.f}));
    EXPECT_EQ(instantDone, 1);
}

// A counter running up to the largest balance must not wrap to a negative number on the way.
TEST_F(RunnerFixture, WholeNumberChangesSaturateAtTheEndsOfTheirRange) {
    // As a floating-point number this rounds up to 2^63, one past the largest int64_t, so
    // converting an interpolated value back needs a limit. The int maximum meets the same problem
    // in single precision, where it becomes 2^31.
    constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
    constexpr int kMax32 = std::numeric_limits<int>::max();
    std::vector<int64_t> wide;
    std::vector<int> narrow;
    runner->ExcuteSmoothChangeRealTime([&](int64_t v) { wide.push_back(v); }, int64_t{0}, kMax64, 0.5f, {});
    runner->ExcuteSmoothChangeRealTime([&](int v) { narrow.push_back(v); }, 0, kMax32, 0.5f, {});
    for (int i = 0; i < 10; ++i) Step();
    ASSERT_GE(wide.size(), 3u);
    for (int64_t v : wide) EXPECT_GE(v, 0);
    for (int v : narrow) EXPECT_GE(v, 0);
    EXPECT_EQ(wide.back(), kMax64);
    EXPECT_EQ(narrow.back(), kMax32);
}

// The per-object twin: the delay's clock is an argument, its 64-bit change always goes through
// single precision, and everything stops with its object.
TEST_F(RunnerFixture, TheObjectsOwnRunnerStopsWithTheObject) {
    SceneObject& unit = SceneObject::Create("Unit");
    UnitCoroutine& own = unit.AddComponent<UnitCoroutine>();
    int game = 0, real = 0, ticks = 0;
    // The last argument picks the clock: false waits on game time, true on real time. Half a
    // second at time scale 0 therefore fires only the second delay.
    own.ExecuteDelay(
        0.3f, [&] { ++game; }, false);
    own.ExecuteDelay(
        0.3f, [&] { ++real; }, true);
    own.ExecuteEachSecondRealTime([&] { ++ticks; }, 0);
    std::vector<int64_t> same;
    constexpr int64_t kOdd = 16'777'217;  // 2^24 + 1: no float holds it
    own.ExcuteSmoothChangeRealTime([&](int64_t v) { same.push_back(v); }, kOdd, kOdd, 0.2f, {});
    engine.SetTimeScale(0);
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    ASSERT_GE(same.size(), 3u);
    // Single precision turns 16'777'217 into 16'777'216, even though both ends are equal; only the
    // closing write restores the exact number.
    EXPECT_EQ(same.front(), kOdd - 1);
    EXPECT_EQ(same.back(), kOdd);

    const int ticksBefore = ticks;
    unit.Destroy();
    // Game time runs again for three seconds, so the pending 0.3 s delay would fire if it had
    // outlived its object.
    engine.SetTimeScale(1);
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(game, 0);
    EXPECT_EQ(ticks, ticksBefore);
}

TEST_F(RunnerFixture, AStoppedChangeLeavesItsLastValueAndNeverCompletes) {
    float last = -1;
    bool done = false;
    RoutineHandle h =
        runner->ExcuteSmoothChangeRealTime([&](float v) { last = v; }, 0.f, 1.f, 1.f, [&] { done = true; });
    for (int i = 0; i < 4; ++i) Step();
    CoroutineUtil::StopRunningCoroutine(h);
    const float stoppedAt = last;
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(last, stoppedAt);
    EXPECT_FALSE(done);
    // An empty handle must be accepted, so callers need not check whether they ever started
    // anything.
    CoroutineUtil::StopRunningCoroutine({});
}

TEST_F(RunnerFixture, DelaysWaitTheirClockAndDieWithTheRunner) {
    int game = 0, real = 0, endOfFrame = 0;
    runner->ExecuteDelay(0.5f, [&] { ++game; });
    runner->ExecuteDelayInRealTime(0.5f, [&] { ++real; });
    engine.SetTimeScale(0);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    runner->CallOnNextFrame([&] { ++endOfFrame; });
    // The callback waits for the next frame even though it was just queued, and that frame counts
    // although game time is stopped.
    EXPECT_EQ(endOfFrame, 0);
    Step();
    EXPECT_EQ(endOfFrame, 1);
    runner->Owner().Destroy();
    Step();
    engine.SetTimeScale(1);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(game, 0);
    EXPECT_FALSE(CoroutineUtil::Instance());
    // With the runner gone there is nothing to stop, and a leftover handle must still be harmless.
    CoroutineUtil::StopRunningCoroutine({1, 1});
}

TEST_F(RunnerFixture, ASecondManagerIsRefusedAndTheFirstStays) {
    std::vector<std::string> errors;
    const int id = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    SceneObject& other = SceneObject::Create("Other");
    other.AddComponent<CoroutineUtil>();
    EXPECT_EQ(CoroutineUtil::Instance().Get(), runner);
    ASSERT_EQ(errors.size(), 1u);
    // The path names the object holding the first instance, not the one that was refused.
    EXPECT_EQ(errors[0], "An instance of this singleton already exists /Runner");
    Step();
    // The refused component is gone after a frame, while the object it was added to remains.
    EXPECT_EQ(other.GetComponent<CoroutineUtil>(), nullptr);
    Log::RemoveListener(id);
}

}  // namespace
