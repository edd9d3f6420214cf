/*
 * Checks the vector, random-pick, list and curve-move helpers inside a running engine. Game time
 * stands still until Step advances the virtual clock and then runs one frame, so the tests decide
 * how far a move gets. Each test has its own clock and engine, but the rotation cache is shared by
 * the whole process and has to be measured as a difference.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/LbList.h"
#include "foundation/LbVector.h"
#include "foundation/MyBezierCurve.h"
#include "foundation/RandomUtil.h"

using namespace engine;

namespace {

// The clock is declared before the engine because members are built in order of declaration, and
// the engine is built from the clock.
struct GeometryFixture : ::testing::Test {
    VirtualClock clock;
    Engine engine{clock, 7};
    void Step(double seconds = 0.1) {
        clock.Advance(seconds);
        engine.Frame();
    }
};

TEST_F(GeometryFixture, RotationIsCachedAndSkipsTrivialInputs) {
    // The cache lasts the whole process, so each run rotates a length not rotated before.
    static float length = 1;
    length += 1;
    const std::size_t before = LbVector::RotateCacheSize();
    const Vec2 up = LbVector::Rotate({length, 0}, 90);
    EXPECT_NEAR(up.x, 0, 1e-5);
    EXPECT_NEAR(up.y, length, 1e-5);
    EXPECT_EQ(LbVector::Rotate({length, 0}, 90), up);
    EXPECT_EQ(LbVector::Rotate({2, 3}, 0), Vec2(2, 3));
    EXPECT_EQ(LbVector::Rotate({0, 0}, 45), Vec2(0, 0));
    // Four kinds of call, one new entry: the first rotation is stored, its repeat reads the stored
    // value, and a zero angle or a zero vector returns without storing anything.
    EXPECT_EQ(LbVector::RotateCacheSize(), before + 1);
    EXPECT_FLOAT_EQ(LbVector::GetAngleWithHorizontal({0, 0}, {-1, 0}), 180);
    EXPECT_FLOAT_EQ(LbVector::GetAngleWithHorizontal({0, 0}, {0, -1}), -90);
    EXPECT_TRUE(LbVector::IsPointInSector({0, 0}, {1, 0}, {0, 0}, 10, 1));
    EXPECT_FALSE(LbVector::IsPointInSector({0, 0}, {1, 0}, {0, 1}, 90, 2));
    // Halves go to the even neighbour: 2.5 gives 2 and -1.5 gives -2.
    EXPECT_EQ(LbVector::RoundToInt({2.5f, -1.5f}), Vec2(2, -2));
}

TEST_F(GeometryFixture, WeightedPicksFollowTheirRatios) {
    // Weights that sum to zero leave nothing to pick, and -1 says so; a caller must test for it
    // before using the result as an index.
    EXPECT_EQ(RandomUtil::RandomPickByRatio({0, 0}), -1);
    int counts[2] = {};
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(RandomUtil::RandomPickByRatio({0, 5}), 1);
        ++counts[RandomUtil::RandomPickByRatio({1, 3})];
        EXPECT_FALSE(RandomUtil::RandomBoolByProb(0));
    }
    // The weights 1 and 3 give the second entry 3 / 4 of the picks. Over 2000 picks the standard
    // deviation is about 0.01, so 0.05 leaves room for chance.
    EXPECT_NEAR(counts[1] / 2000.0, 0.75, 0.05);
}

TEST_F(GeometryFixture, GuardedReadsAndShuffles) {
    int errors = 0;
    const int listener = Log::AddListener([&errors](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error && text == "Out of bounce exception: -1") ++errors;
    });
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(LbList::GetItemInList(list, 1), 2);
    EXPECT_EQ(LbList::GetItemInList(list, -1), 0);
    EXPECT_EQ(errors, 1);
    // The listener holds a reference to a local counter, so it must be gone before the test
    // returns.
    Log::RemoveListener(listener);

    std::vector<int> one{9};
    // The copy advances on its own. Both generators give the same next number if shuffling a
    // single element left the engine's one untouched.
    Random copy = engine.GetRandom();
    LbList::ShuffleInPlace(one);
    EXPECT_EQ(copy.NextU32(), engine.GetRandom().NextU32());  // drew nothing
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    auto shuffled = LbList::Shuffle(many);
    // Sorting takes the random order out of the comparison, which then shows that no element was
    // lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
}

TEST_F(GeometryFixture, BezierMovesEaseAndStopWhereTheyStand) {
    SceneObject& o = SceneObject::Create("Mover");
    MyBezierCurve& curve = o.AddComponent<MyBezierCurve>();
    EXPECT_FLOAT_EQ(curve.GetCurrentValue(0.5f), 0.125f);  // t^3 with the default points
    int done = 0;
    curve.DoLinearMove({0, 0, 0}, {10, 0, 0}, 1, [&done] { ++done; });
    for (int i = 0; i < 5; ++i) Step();
    // Stopped about halfway, the move still reports its end once, and the two later frames neither
    // shift the object nor report again.
    curve.StopMove();
    const float stoppedAt = o.LocalPosition().x;
    Step();
    Step();
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, stoppedAt);
    // Five steps of 0.1 s are half of the move from 0 to 10; the wide bounds allow for easing.
    EXPECT_GT(stoppedAt, 3);
    EXPECT_LT(stoppedAt, 7);

    curve.DoCubicBezierMove({0, 0, 0}, {0, 8, 0}, 0.5f, {0, 0}, {0, 0}, true, [&done] { ++done; });
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(o.LocalPosition().y, 8);
    EXPECT_EQ(curve.callStackSize, 0);

    // A move of no length, even with time standing still, lands on its end and finishes.
    engine.SetTimeScale(0);
    curve.DoLinearMove({0, 0, 0}, {4, 0, 0}, 0, [&done] { ++done; });
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 4);
    Step();
    EXPECT_EQ(done, 3);
    EXPECT_EQ(curve.callStackSize, 0);
}

}  // namespace
