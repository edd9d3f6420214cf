#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "battle/DeadFx.h"
#include "battle/MapBase.h"
#include "battle/ObjectPoolController.h"
#include "battle/ResourceMap.h"
#include "battle/UnitTextFx.h"
#include "battle/YSortingOrderCommon.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

struct BattleFxTest : ContentFixture {
    ObjectPoolController* pools = nullptr;
    void SetUp() override {
        ContentFixture::SetUp();
        pools = &SceneObject::Create("Map").AddComponent<ObjectPoolController>();
        pools->Init();
    }
    bool Parked(const SceneObject& o) const { return !o.ActiveSelf() && o.Parent() == &pools->Owner(); }
};

TEST(YSortingOrder, OrderFollowsHeightInTenthsOfAUnit) {
    struct Case {
        float y, offset;
        int order;
    };
    const Case cases[] = {{0, 0, 500}, {-2.5f, 0, 525}, {0.05f, 0, 499}, {1, 50, -10}, {0, 50, 0}, {51, 0, -10}};
    for (const Case& c : cases) EXPECT_EQ(YSortingOrderFor(c.y, c.offset), c.order) << c.y << " + " << c.offset;
}

TEST_F(BattleFxTest, TheDepthCheckTouchesTheRendererOnlyOnChangeAndStopsWhenForced) {
    SceneObject& o = SceneObject::Create("Unit");
    auto& y = o.AddComponent<YSortingOrderCommon>();
    std::vector<int> applied;
    y.SetOrderFuction([&applied](int order) { applied.push_back(order); });
    y.sortingOrder = 500;  // as a template might store it
    Step();                // starts: the same order as stored reaches nothing
    EXPECT_TRUE(applied.empty());
    y.StartCheck();
    o.SetPosition(Vec2{0, 1});
    Step();
    o.SetPosition(Vec2{0, 0.96f});  // the same tenth
    Step();
    EXPECT_EQ(applied, std::vector<int>{490});
    y.ForceSetOrder(-10);
    o.SetPosition(Vec2{0, 3});
    Steps(3);
    EXPECT_EQ(applied, (std::vector<int>{490, -10}));
    EXPECT_EQ(y.sortingOrder, 490);  // a forced order is not stored
    y.SetOrder(7);
    y.StartCheck();
    EXPECT_EQ(applied, (std::vector<int>{490, -10, 7, 470}));
    y.SetOrder(8);  // without stopping the check
    o.SetPosition(Vec2{0, 2});
    Step();
    EXPECT_EQ(applied.back(), 480);
}

TEST_F(BattleFxTest, ASpriteTakesItsOrderAtCreationAndRefreshesOnlyWhenAsked) {
    SceneObject& o = SceneObject::Create("Stone");
    o.SetPosition(Vec2{0, -1});
    auto& sprite = o.AddComponent<SpriteRenderer>();
    auto& y = o.AddComponent<YSortingOrderSprite>();
    EXPECT_EQ(sprite.order, 510);
    o.SetPosition(Vec2{0, 0});
    StepFor(0.5);
    EXPECT_EQ(sprite.order, 510);
    y.StartCheck();
    EXPECT_EQ(sprite.order, 500);
    o.SetPosition(Vec2{0, 1});
    StepFor(0.1);
    EXPECT_EQ(sprite.order, 500);  // every 0.2 s
    StepFor(0.15);
    EXPECT_EQ(sprite.order, 490);
    y.EndCheck();
}

// The moments at which each of n texts handed over in one frame is shown, to a millisecond.
std::vector<double> ShowTimes(BattleFxTest& t, int n, UnitTextFxHolder& holder) {
    std::vector<UnitTextFx*> texts;
    for (int i = 0; i < n; ++i) {
        UnitTextFx* fx = t.pools->GetObject<UnitTextFx>();
        fx->SetText(std::to_string(i));
        texts.push_back(fx);
    }
    for (UnitTextFx* fx : texts) holder.ShowFx(fx);
    std::vector<double> shown(static_cast<std::size_t>(n), -1);
    double now = 0;
    while (now < 3) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (shown[i] < 0 && texts[i]->Owner().ActiveSelf() && texts[i]->Owner().Parent() == &holder.Owner())
                shown[i] = now;
        t.Step(0.001);
        now += 0.001;
    }
    return shown;
}

TEST_F(BattleFxTest, QueuedTextsAreSpacedSoThatAFlurryStaysReadable) {
    struct Case {
        int count;
        std::vector<double> gaps;  // from one text to the next
    };
    const Case cases[] = {
        {1, {}},
        {5, {0.3, 0.3, 0.3, 0.3}},
        {10, {0.3, 1 / 8.0, 1 / 7.0, 1 / 6.0, 1 / 5.0, 1 / 4.0, 0.3, 0.3, 0.3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto& holder = SceneObject::Create("Holder").AddComponent<UnitTextFxHolder>();
        const std::vector<double> shown = ShowTimes(*this, c.count, holder);
        EXPECT_DOUBLE_EQ(shown[0], 0);  // the first at once, inside the first ShowFx
        for (std::size_t i = 0; i < c.gaps.size(); ++i) EXPECT_NEAR(shown[i + 1] - shown[i], c.gaps[i], 0.0025) << i;
        EXPECT_FALSE(holder.isShowing);  // the routine ends by itself when the queue runs dry
        EXPECT_TRUE(holder.fxQueue.empty());
    }
    // A single text: the routine ends 0.3 s after it.
    auto& holder = SceneObject::Create("Holder").AddComponent<UnitTextFxHolder>();
    UnitTextFx* fx = pools->GetObject<UnitTextFx>();
    holder.ShowFx(fx);
    EXPECT_TRUE(fx->Owner().ActiveSelf());
    EXPECT_EQ(fx->Owner().LocalPosition(), (Vec3{0, 0, 0}));
    StepFor(0.25);
    EXPECT_TRUE(holder.isShowing);
    StepFor(0.1);
    EXPECT_FALSE(holder.isShowing);
}

TEST_F(BattleFxTest, AFloatingTextGoesBackToItsPoolWhenItsAnimationEnds) {
    auto& holder = SceneObject::Create("Holder").AddComponent<UnitTextFxHolder>();
    UnitTextFx* fx = pools->GetObject<UnitTextFx>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->Owner().Parent(), pools->outPoolHolder.Get());
    fx->SetScale(2);
    fx->SetText("<color=#D93D3D>128</color>");
    holder.ShowFx(fx);
    EXPECT_EQ(fx->textLb->Owner().LocalScale(), (Vec2{2, 2}));
    EXPECT_EQ(fx->textLb->Text(), "<color=#D93D3D>128</color>");
    const float critical = fx->textLb->FontSize();
    fx->SetText("64");
    EXPECT_FLOAT_EQ(critical, fx->textLb->FontSize() * 1.35f);  // a critical hit shows larger
    fx->SetText("<color=#D93D3D>128</color>");
    EXPECT_FLOAT_EQ(fx->textLb->FontSize(), critical);
    StepFor(0.5);
    EXPECT_EQ(fx->Owner().Parent(), &holder.Owner());  // still animating over its unit
    StepFor(0.5);
    EXPECT_TRUE(Parked(fx->Owner()));
    EXPECT_EQ(pools->GetObject<UnitTextFx>(), fx);  // reused
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BattleFxTest, NamedPoolsHandOutAndTakeBack) {
    SceneObject* first = pools->GetObject("Fx_Stun");
    SceneObject* second = pools->GetObject("Fx_Stun");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parent(), pools->outPoolHolder.Get());
    EXPECT_TRUE(first->ActiveSelf());
    pools->RecallFxObject("Fx_Stun", first);
    EXPECT_TRUE(Parked(*first));
    EXPECT_EQ(pools->GetObject("Fx_Stun"), first);

    pools->RecallFxObject("NoSuchPool", second);
    EXPECT_EQ(errors, std::vector<std::string>{"Logic error"});
    EXPECT_EQ(second->Parent(), pools->outPoolHolder.Get());  // untouched
    EXPECT_EQ(pools->GetObject("NoSuchTemplate"), nullptr);
    EXPECT_FALSE(pools->simpleObjectPools.contains("NoSuchTemplate"));
    EXPECT_EQ(pools->GetObject<DeadFx>(), nullptr);  // no typed pool of that type

    pools->Reset();
    EXPECT_TRUE(Parked(*first) && Parked(*second));
}

// The most particles alive at once over a second: a kill's coins come one or two at a time.
int MostParticles(BattleFxTest& t, ParticleSystem& p) {
    int most = 0;
    for (int i = 0; i < 60; ++i) {
        t.Step();
        most = std::max(most, p.ParticleCount());
    }
    return most;
}

TEST_F(BattleFxTest, AKillRewardShowsItsAmountInTheResourceColourWithFewCoins) {
    struct Case {
        RESOURCE_TYPE type;
        int64_t quantity;
        bool isFull;
        const char* text;
        uint32_t colour;
        const char* sprite;
        int maxParticles;
    };
    const Case cases[] = {
        {RESOURCE_TYPE::GOLD, 5, false, "+5", 0xFEAD1D, "fx/coins/gold", 1},
        {RESOURCE_TYPE::GOLD, 12, false, "+12", 0xFEAD1D, "fx/coins/gold", 2},
        {RESOURCE_TYPE::COIN, 3, true, "+3", 0xC9C9C9, "fx/coins/coin", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ResourceMap* pop = pools->GetObject<ResourceMap>();
        ASSERT_NE(pop, nullptr);
        pop->SetShow(c.type, c.quantity, c.isFull);
        EXPECT_TRUE(pop->Owner().ActiveSelf());
        EXPECT_EQ(pop->textTx->Text(), c.text);
        EXPECT_EQ(pop->textTx->color, Color::Rgb(c.colour));
        ParticleSystem& coins = *pop->particle;
        EXPECT_EQ(coins.sprite.Name(), c.sprite);
        EXPECT_EQ(coins.maxParticles, c.maxParticles);
        EXPECT_FLOAT_EQ(coins.rate, c.isFull ? 30.f : 10.f);
        const int most = MostParticles(*this, coins);
        if (c.isFull)
            EXPECT_GT(most, 10);
        else
            EXPECT_EQ(most, c.maxParticles);
        // Hidden by its show animation; the 2.5 s timer then finds it pooled and does nothing.
        StepFor(0.5);
        EXPECT_TRUE(Parked(pop->Owner()));
        StepFor(1.2);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BattleFxTest, AKillRewardHidesAfterTwoAndAHalfSecondsAtTheLatest) {
    ResourceMap* pop = pools->GetObject<ResourceMap>();
    pop->animator->SetEnabled(false);  // a show animation that never ends
    pop->SetShow(RESOURCE_TYPE::COIN, 2, false);
    StepFor(2.4);
    EXPECT_TRUE(pop->Owner().ActiveSelf());
    StepFor(0.15);
    EXPECT_TRUE(Parked(pop->Owner()));
}

TEST_F(BattleFxTest, ABonusReadsItsTextAndAmountWithAtMostFifteenCoins) {
    ResourceBonusMap* pop = pools->GetObject<ResourceBonusMap>();
    ASSERT_NE(pop, nullptr);
    pop->SetShow(RESOURCE_TYPE::COIN, 40, "Level bonus");
    EXPECT_EQ(pop->textTx->Text(), "Level bonus +40");
    EXPECT_EQ(pop->particle->maxParticles, 15);
    EXPECT_LE(MostParticles(*this, *pop->particle), 15);
    pop->SetShow(RESOURCE_TYPE::GOLD, 4, "Boss bonus");
    EXPECT_EQ(pop->particle->maxParticles, 4);
    StepFor(1.5);
    EXPECT_TRUE(pop->Owner().ActiveSelf());  // until its show animation ends
    StepFor(0.6);
    EXPECT_TRUE(Parked(pop->Owner()));
}

// A passed level pays coins and gold at once: the two bonus texts stand one above the other
// instead of on top of each other; once they are gone, a new one is placed afresh.
TEST_F(BattleFxTest, BonusTextsThatComeTogetherDoNotOverlap) {
    auto& road = SceneObject::Create("Road").AddComponent<MapBase>();
    road.objectPoolController = pools;
    std::vector<const SceneObject*> shown;
    auto show = [&](RESOURCE_TYPE type) {
        road.DropRewardFx(type, 10, "Level bonus");
        for (const ResourceBonusMap* pop : pools->Owner().GetComponentsInChildren<ResourceBonusMap>())
            if (std::find(shown.begin(), shown.end(), &pop->Owner()) == shown.end()) shown.push_back(&pop->Owner());
    };
    show(RESOURCE_TYPE::COIN);
    show(RESOURCE_TYPE::GOLD);
    ASSERT_EQ(shown.size(), 2u);
    const Vec3 a = shown[0]->Position(), b = shown[1]->Position();
    EXPECT_TRUE(std::abs(b.x - a.x) >= 5.2f || std::abs(b.y - a.y) >= 0.9f - 1e-4f)
        << a.x << "," << a.y << " " << b.x << "," << b.y;
    StepFor(2.5);  // both gone: the next is placed afresh, jittered round the road
    road.DropRewardFx(RESOURCE_TYPE::COIN, 10, "Level bonus");
    const auto live = pools->Owner().GetComponentsInChildren<ResourceBonusMap>();
    ASSERT_EQ(live.size(), 1u);
    const Vec3 c = live[0]->Owner().Position();
    EXPECT_LE((Vec2{c.x, c.y}).Length(), 2.0f + 1e-4f);
}

TEST_F(BattleFxTest, ADeathBurstFliesAlongTheKillingAngle) {
    SceneObject& burst = Make("battle/fx/DeadFx");
    auto& fx = *burst.GetComponent<DeadFx>();
    EXPECT_FALSE(burst.ActiveSelf());
    fx.Play(-30);
    EXPECT_TRUE(burst.ActiveSelf());
    EXPECT_FLOAT_EQ(burst.LocalRotation(), -30);
    Step();
    // Every part of the burst starts again, not only the first.
    for (ParticleSystem* p : burst.GetComponentsInChildren<ParticleSystem>()) {
        if (p->Owner().Name() == "Splat") continue;  // it follows a moment later
        EXPECT_GT(p->ParticleCount(), 0) << p->Owner().Name();
    }
    // The goo heads along the angle: right and down for -30 degrees.
    Vec2 mean;
    for (const Particle& p : fx.particle->Particles()) mean = mean + p.velocity;
    EXPECT_GT(mean.x, 0);
    EXPECT_LT(mean.y, 0);
}

}  // namespace
