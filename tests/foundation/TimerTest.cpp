#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/GameScalableTimer.h"
#include "foundation/QueueTasks.h"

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
    engine.SetFixedStep(0.5f);
    engine.SetMaxDeltaTime(1);
    GameScalableTimer timer;
    int ends = 0;
    timer.Apply(2, [&ends] { ++ends; });
    SceneObject::Create("Unit").AddComponent<Ticker>().timer = &timer;
    for (int i = 0; i < 3; ++i) Step(0.5);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(timer.IsRuning());
    Step(0.5);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer.IsRuning());
    Step(0.5);
    EXPECT_EQ(ends, 1);

    int old = 0, fresh = 0;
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
    queue.SetOnEndListener([&] { seen.push_back("end@" + std::to_string(int(engine.GetTime().gameTime * 10 + 0.5))); });
    auto at = [&](const char* name) {
        return [&, name] {
            seen.push_back(std::string(name) + "@" + std::to_string(int(engine.GetTime().gameTime * 10 + 0.5)));
        };
    };
    queue.PushQueueTask(at("a"));
    queue.PushQueueTask(at("b"));
    EXPECT_EQ(queue.GetTaskInQueue(), 1);
    queue.PushQueueTask(at("c"));
    for (int i = 0; i < 20; ++i) Step(0.1);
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

}  // namespace
