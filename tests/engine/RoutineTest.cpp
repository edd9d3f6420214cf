/*
 * Runs coroutines on an engine with a virtual clock and checks when they start, resume, nest, stop
 * and end with their owner. Time moves only in Step, so a wait can end only inside one. The
 * routines report through pointers to locals of the test, which must outlive them. The last test
 * checks the seeded random numbers instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

struct RoutineFixture : ::testing::Test {
    VirtualClock clock;
    Engine engine{clock};
    void Step(double seconds = 0.1) {
        clock.Advance(seconds);
        engine.Frame();
    }
};

// Records before it waits, so the first value is there as soon as Start returns. It also waits
// once more after its last value, and counts as running until then.
Routine Counter(std::vector<int>* out, double seconds, int times) {
    for (int i = 0; i < times; ++i) {
        out->push_back(i);
        auto wait = WaitSeconds(seconds);
        co_await wait;
    }
}

TEST_F(RoutineFixture, StartsEagerlyAndResumesAfterItsWait) {
    std::vector<int> seen;
    RoutineHandle h = engine.GetRoutines().Start(Counter(&seen, 0.25, 3));
    EXPECT_EQ(seen, std::vector<int>{0});
    Step();
    Step();
    EXPECT_EQ(seen.size(), 1u);
    // 0.2 s was short of the 0.25 s wait; this step brings it to 0.3 s.
    Step();
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(engine.GetRoutines().IsRunning(h));
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FALSE(engine.GetRoutines().IsRunning(h));
}

TEST_F(RoutineFixture, GameTimeStopsWhilePausedAndRealTimeDoesNot) {
    std::vector<int> game, real;
    engine.GetRoutines().Start(Counter(&game, 0.5, 2));
    // The vector comes in as a parameter, not a capture: a coroutine frame copies parameters,
    // while captures stay in the lambda object.
    auto realRoutine = [](std::vector<int>* out) -> Routine {
        out->push_back(0);
        auto wait = WaitRealSeconds(0.5);
        co_await wait;
        out->push_back(1);
    };
    engine.GetRoutines().Start(realRoutine(&real));
    engine.SetTimeScale(0);
    // One second of real time, twice the wait, while game time stands still.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(game.size(), 1u);
    EXPECT_EQ(real.size(), 2u);
}

TEST_F(RoutineFixture, AWaitOfZeroEndsInTheNextFrameNotTheSame) {
    int ran = 0;
    auto r = [](int* ran) -> Routine {
        auto wait = WaitSeconds(0);
        co_await wait;
        ++*ran;
    };
    engine.GetRoutines().Start(r(&ran));
    EXPECT_EQ(ran, 0);
    Step();
    EXPECT_EQ(ran, 1);
}

Routine Inner(std::vector<int>* out) {
    out->push_back(1);
    auto wait = NextFrame();
    co_await wait;
    out->push_back(2);
}

TEST_F(RoutineFixture, NestedRoutinesAndStopFromInside) {
    std::vector<int> seen;
    RoutineHandle self;
    auto outer = [](std::vector<int>* out, RoutineHandle* me) -> Routine {
        auto child = Inner(out);
        co_await child;
        out->push_back(3);
        // Stopping does not cut the running code short; the routine goes on to its next co_await
        // and stays suspended there.
        Engine::Current().GetRoutines().Stop(*me);
        auto wait = NextFrame();
        co_await wait;
        out->push_back(4);  // never: it was stopped
    };
    // Start runs the routine up to the child's NextFrame before self is assigned. That is fine
    // because the handle is read through the pointer in a later frame.
    self = engine.GetRoutines().Start(outer(&seen, &self));
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(engine.GetRoutines().Count(), 0u);
}

TEST_F(RoutineFixture, EndOfFrameRunsLateInTheSameFrame) {
    int ran = 0;
    auto r = [](int* ran) -> Routine {
        auto wait = EndOfFrame();
        co_await wait;
        ++*ran;
    };
    engine.GetRoutines().Start(r(&ran));
    EXPECT_EQ(ran, 0);
    Step();
    EXPECT_EQ(ran, 1);
}

class Owner : public Component {};

TEST_F(RoutineFixture, RoutinesEndWithTheirOwner) {
    std::vector<int> seen;
    SceneObject& o = SceneObject::Create("O");
    Owner& c = o.AddComponent<Owner>();
    // A hundred waits of 0.1 s take about 10 s, so the routine cannot finish by itself within
    // these few steps.
    c.StartRoutine(Counter(&seen, 0.1, 100));
    Step();
    o.SetActive(false);
    const auto count = seen.size();
    Step();
    Step();
    EXPECT_EQ(seen.size(), count);
    o.SetActive(true);
    c.StartRoutine(Counter(&seen, 0.1, 100));
    o.Destroy();
    Step();
    EXPECT_EQ(engine.GetRoutines().Count(), 0u);
}

TEST_F(RoutineFixture, TheSameSeedGivesTheSameNumbers) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU32(), b.NextU32());
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its upper bound, whereas Value may reach 1.
        const int x = a.Range(3, 7);
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 7);
        const float f = a.Value();
        EXPECT_GE(f, 0.f);
        EXPECT_LE(f, 1.f);
    }
}

}  // namespace
