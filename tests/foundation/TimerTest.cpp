/*
 * Runs countdowns, a task queue and a growing meter on a virtual clock, so each expected value can
 * be worked out from the seconds stepped. Step advances the clock and then runs one frame; no time
 * passes between steps. Callbacks count or log their calls, which shows that an end comes once,
 * that a replaced timer stays silent and that tasks keep their order. The closing test covers the
 * network and day checks, which report through the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "data/GameUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/GameScalableTimer.h"
#include "foundation/QueueTasks.h"
#include "foundation/RealTimerText.h"
#include "foundation/UtilitesTask.h"
#include "platform/Reachability.h"

using namespace engine;

namespace {

struct TimerFixture : ::testing::Test {
    VirtualClock clock;
    Engine engine{clock};
    void Step(double seconds) {
        clock.Advance(seconds);
        engine.Frame();
    }
};

// Advances a timer once a physics step, as battle units do.
class Ticker : public Component {
public:
    GameScalableTimer* timer = nullptr;
    void OnFixedStep() override { timer->Update(); }
};

TEST_F(TimerFixture, AScalableTimerEndsOnceOnTheStepThatReachesItsDuration) {
    // Frames and physics steps both last half a second, and a delta limit of 1 does not cut such a
    // frame short, so one Step gives the timer one update.
    engine.SetFixedStep(0.5f);
    engine.SetMaxDeltaTime(1);
    GameScalableTimer timer;
    int ends = 0;
    timer.Apply(2, [&ends] { ++ends; });
    SceneObject::Create("Unit").AddComponent<Ticker>().timer = &timer;
    // Three steps make 1.5 of the 2 seconds. The fourth reaches 2 and ends the timer; the fifth
    // must not end it again.
    for (int i = 0; i < 3; ++i) Step(0.5);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(timer.IsRuning());
    Step(0.5);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer.IsRuning());
    Step(0.5);
    EXPECT_EQ(ends, 1);

    int old = 0, fresh = 0;
    // Replaced after half a second, this callback is dropped and the count starts over. The three
    // steps that follow make 1.5 seconds, enough for the new duration of 1.
    timer.Apply(2, [&old] { ++old; });
    Step(0.5);
    timer.Apply(1, [&fresh] { ++fresh; });
    for (int i = 0; i < 3; ++i) Step(0.5);
    EXPECT_EQ(old, 0);
    EXPECT_EQ(fresh, 1);
}

TEST_F(TimerFixture, QueuedTasksRunAGapApartAndTheFirstBeforeTheStartNotice) {
    QueueTasks& queue = SceneObject::Create("Queue").AddComponent<QueueTasks>();
    std::vector<std::string> seen;
    queue.SetOnStartListener([&] { seen.push_back("start"); });
    // Game time is logged in tenths of a second and rounded by the added 0.5, so 0.5 seconds reads
    // as 5 and small float errors do not change the text.
    queue.SetOnEndListener([&] { seen.push_back("end@" + std::to_string(int(engine.GetTime().gameTime * 10 + 0.5))); });
    // Makes a task that logs its name and the time it ran. The name is copied because it is a
    // parameter, gone by the time the queue runs the task.
    auto at = [&](const char* name) {
        return [&, name] {
            seen.push_back(std::string(name) + "@" + std::to_string(int(engine.GetTime().gameTime * 10 + 0.5)));
        };
    };
    queue.PushQueueTask(at("a"));
    queue.PushQueueTask(at("b"));
    // The idle queue ran a inside its push, so only b is waiting.
    EXPECT_EQ(queue.GetTaskInQueue(), 1);
    queue.PushQueueTask(at("c"));
    for (int i = 0; i < 20; ++i) Step(0.1);
    // The gap is half a second: b comes at 5 tenths, c at 10, and the end notice one more gap
    // after the last task.
    EXPECT_EQ(seen, (std::vector<std::string>{"a@0", "start", "b@5", "c@10", "end@15"}));

    seen.clear();
    queue.PushQueueTask(at("x"));
    queue.PushQueueTask(at("y"));
    queue.PushQueueTask(at("z"));
    queue.ClearAllQueueTask();
    EXPECT_EQ(seen.size(), 4u);  // x at once, start, then y and z at once
    for (int i = 0; i < 20; ++i) Step(0.1);
    EXPECT_EQ(seen.size(), 4u);  // no end notice
}

// Steps of a quarter second land exactly on each whole second, so every refresh is on time.
TEST_F(TimerFixture, ACountdownLabelShowsTheWholeSecondsLeftAndEndsOnce) {
    SceneObject::Create("Runner").AddComponent<CoroutineUtil>();
    SceneObject& o = SceneObject::Create("Timer");
    Label& label = o.AddComponent<Label>();
    RealTimerText& timer = o.AddComponent<RealTimerText>();
    std::vector<std::string> shown;
    // Steps in quarter seconds and keeps the label's text only when it changes, so a skipped
    // second or one shown out of order would stand out in the list.
    auto watch = [&](int quarters) {
        for (int i = 0; i < quarters; ++i) {
            Step(0.25);
            if (shown.empty() || shown.back() != label.Text()) shown.push_back(label.Text());
        }
    };
    int ends = 0, oldEnds = 0;
    timer.SetCountDown(TimeSpan(5 * DateTime::kTicksPerSecond), "", {}, [&oldEnds] { ++oldEnds; });
    Step(0.25);
    // A second call replaces the first countdown and its end.
    timer.SetCountDown(TimeSpan(3 * DateTime::kTicksPerSecond), "", {}, [&ends] { ++ends; });
    EXPECT_EQ(label.Text(), "00:03");
    shown.push_back(label.Text());
    // 24 quarters are 6 seconds, past the end of the new countdown and also past the moment the
    // replaced one would have ended.
    watch(24);
    EXPECT_EQ(shown, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(oldEnds, 0);
    EXPECT_FALSE(timer.IsCounting());

    // A pattern and a format of the caller's; a callback that starts the next countdown keeps it.
    int laps = 0;
    // A std::function, because the lambda passes itself on by name. The first end starts one more
    // countdown; the second brings laps to 2 and starts none.
    std::function<void()> again = [&] {
        if (++laps < 2)
            timer.SetCountDown(
                TimeSpan(DateTime::kTicksPerSecond), "Next in {0}",
                [](TimeSpan t) { return std::to_string(t.count() / DateTime::kTicksPerSecond) + "s"; }, again);
    };
    timer.SetCountDown(
        TimeSpan(DateTime::kTicksPerSecond), "Next in {0}",
        [](TimeSpan t) { return std::to_string(t.count() / DateTime::kTicksPerSecond) + "s"; }, again);
    EXPECT_EQ(label.Text(), "Next in 1s");
    // Five seconds cover both one-second countdowns. If the timer cleared itself after calling
    // back, the second would be lost and laps would stay at 1.
    watch(20);
    EXPECT_EQ(laps, 2);

    // A countdown already over shows the last second and ends at once.
    int over = 0;
    timer.SetCountDown(TimeSpan(0), "", {}, [&over] { ++over; });
    EXPECT_EQ(label.Text(), "00:00");
    EXPECT_EQ(over, 1);
    // The end came inside the call, with no frame stepped; these two seconds must not bring
    // another.
    watch(8);
    EXPECT_EQ(over, 1);
}

TEST_F(TimerFixture, AClockMeterGrowsToItsCapAndStaysThere) {
    // Starts at 1, gains 2 a second and stops at 6. One second gives 3, and 1.25 more give 5.5,
    // which splits into a floor of 5 and an odd part of 0.5.
    RealTimeValue meter(1, 2, 6);
    Step(1);
    EXPECT_FLOAT_EQ(meter.GetValue(), 3);
    EXPECT_FALSE(meter.isMax);
    Step(1.25);
    EXPECT_EQ(meter.GetFloorInt(), 5);
    EXPECT_FLOAT_EQ(meter.GetOddPart(), 0.5f);
    Step(10);
    EXPECT_FLOAT_EQ(meter.GetValue(), 6);
    EXPECT_TRUE(meter.isMax);
    // Taken from the capped 6, not from the 25.5 that unlimited growth would have reached, so 2 is
    // left.
    meter.Reduce(4);
    EXPECT_FLOAT_EQ(meter.GetValue(), 2);
    meter.SetInterval(0.25f);  // four a second, from the value it had
    // Half a second at a quarter second per unit adds 2, giving 2 + 2 = 4.
    Step(0.5);
    EXPECT_FLOAT_EQ(meter.GetValue(), 4);
}

TEST_F(TimerFixture, TheNetworkCheckSaysWhatItFound) {
    std::vector<std::string> lines;
    const int id = Log::AddListener([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    // Reachability is static state, so the value found here is put back before the test ends.
    const auto before = platform::Reachability::Current();
    platform::Reachability::Set(platform::Reachability::State::NotReachable);
    EXPECT_FALSE(UtilitesTask::IsHasInternet());
    platform::Reachability::Set(platform::Reachability::State::ViaLocalNetwork);
    EXPECT_TRUE(UtilitesTask::IsHasInternet());
    platform::Reachability::Set(before);
    // The virtual clock starts on 4 January 2027.
    EXPECT_EQ(UtilitesTask::GetTotalDay(), 20822);
    Log::RemoveListener(id);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Internet connection error.", "Internet connection ok.", "Total day: 20822"}));
}

}  // namespace
