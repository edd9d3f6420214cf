#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

using namespace engine;

TEST(SignalTest, ListenersMayChangeTheListWhileItIsTold) {
    Signal<int> signal;
    std::vector<std::string> heard;
    SignalSlot second;
    signal.Add([&](int v) {
        heard.push_back("a" + std::to_string(v));
        signal.Remove(second);  // the later one is not told this time
        signal.Add([&](int w) { heard.push_back("late" + std::to_string(w)); });
    });
    second = signal.Add([&](int v) { heard.push_back("b" + std::to_string(v)); });
    SignalSlot self;
    self = signal.Add([&](int v) {
        heard.push_back("c" + std::to_string(v));
        signal.Remove(self);
    });
    signal(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "c1"}));
    heard.clear();
    signal(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "late2"}));
    EXPECT_EQ(signal.Count(), 3);  // a, and the two late ones it added
}

TEST(SignalTest, AListenerWithAnOwnerGoesWithIt) {
    VirtualClock clock;
    Engine engine(clock);
    SceneObject& owner = SceneObject::Create("Owner");
    Signal<> signal;
    int calls = 0;
    signal.Add(owner, [&] { ++calls; });
    signal();
    owner.Destroy();
    signal();  // asked to go: it still exists this frame, but hears nothing more
    clock.Advance(0.1);
    engine.Frame();
    signal();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(signal.Empty());

    // A throwing listener leaves the list usable.
    signal.Add([] { throw std::runtime_error("no"); });
    EXPECT_THROW(signal(), std::runtime_error);
    signal.Clear();
    EXPECT_TRUE(signal.Empty());
}
