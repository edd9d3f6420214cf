/*
 * Checks the easing curves by value: first the rules shared by the enumerators of Ease, then
 * chosen points, then the range some curves cover when sampled finely. EaseValue does the shaping
 * and EaseFromName the lookup by name; neither needs an engine or a clock here.
 */
#include <gtest/gtest.h>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/animation/Easing.h"

using namespace engine;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneAndClampsItsInput) {
    // The enumerators come from the enum's description, so a newly described curve is tested
    // without an edit here.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>([](auto e) {
        SCOPED_TRACE(e.name);
        EXPECT_FLOAT_EQ(EaseValue(e.value, 0), 0);
        EXPECT_NEAR(EaseValue(e.value, 1), 1, 1e-6);
        EXPECT_FLOAT_EQ(EaseValue(e.value, -3), EaseValue(e.value, 0));
        EXPECT_FLOAT_EQ(EaseValue(e.value, 7), EaseValue(e.value, 1));
        // A fatal failure leaves just this lambda call, and the remaining curves are still tried.
        ASSERT_EQ(EaseFromName(e.name), e.value);
    });
    EXPECT_EQ(EaseFromName("outback"), std::nullopt);
}

TEST(Easing, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InOutCubic at 0.75 is 1 - 0.5^3 / 2 = 0.9375. The InOut curves listed at 0.5 give 0.5, where
    // their two halves meet.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::Step, 0.99f, 0},
        {Ease::InOutBack, 0.5f, 0.5f},      {Ease::InOutElastic, 0.5f, 0.5f},   {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
}

TEST(Easing, BackOvershootsElasticWobblesBounceStaysInside) {
    float maxOutBack = 0, minInBack = 0, maxOutElastic = 0, minBounce = 1, maxBounce = 0;
    // Both ends, 0 and 1, are among the samples.
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000;
        maxOutBack = std::max(maxOutBack, EaseValue(Ease::OutBack, t));
        minInBack = std::min(minInBack, EaseValue(Ease::InBack, t));
        maxOutElastic = std::max(maxOutElastic, EaseValue(Ease::OutElastic, t));
        minBounce = std::min(minBounce, EaseValue(Ease::OutBounce, t));
        maxBounce = std::max(maxBounce, EaseValue(Ease::OutBounce, t));
    }
    EXPECT_NEAR(maxOutBack, 1.1f, 0.01f);  // a popup grows about a tenth past its size
    EXPECT_NEAR(minInBack, -0.1f, 0.01f);
    EXPECT_GT(maxOutElastic, 1.2f);
    EXPECT_GE(minBounce, 0);
    EXPECT_LE(maxBounce, 1.0001f);
}
