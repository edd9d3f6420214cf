/*
 * Drives the skeleton and sprite models of units on the shipped rigs and checks what reaches the
 * rig, the renderer and the particles. Most tests build a unit from a template with a given attack
 * time, call the unit or its model, and read the result from the rig or renderer below it. Attack
 * data passes through two stages: the configured list is fitted into the attack time, and picking
 * an attack then chooses the entry that the ATK state plays. Logged errors gather in one list
 * shared within a test, so it is cleared where a later check needs a fresh start. Animations and
 * flashes advance only when the test steps the engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "battle/YSortingOrderCommon.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

using UnitModelTest = ContentFixture;

// The arguments are in the field order of AtkAniInfo: name, duration, time of the hit, time scale.
AtkAniInfo Attack(std::string name, float duration, float hit, float scale) {
    return {std::move(name), duration, hit, scale};
}

// Looks for a part of a line, since a logged line may carry more text than the test cares about.
bool Logged(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// An attack plays for duration / scale. If that exceeds the attack time, the scale becomes
// duration / attack time; otherwise it stays. The time of the hit is divided by the resulting
// scale, so it stays at the same point of the movement.
TEST_F(UnitModelTest, AttackAnimationsAreFittedIntoTheAttackTime) {
    // The walker's rig has "attack" of 0.9 s.
    struct Case {
        const char* what;
        AtkAniInfo configured;
        float attackTime;
        AtkAniInfo expected;  // aniName, aniDuration, procAtkTime, aniTimeScale
        // Null means that the case must log nothing at all.
        const char* error;
    };
    // First case: 0.9 s in 0.6 s gives scale 1.5 and a hit at 0.405 / 1.5 = 0.27. Second case: the
    // configured duration of 5 is replaced by the rig's 0.9, and 0.9 / 0.8 = 1.125 s fits into 2
    // s, so 0.8 stays. The missing animation has duration 0, so its hit at 0.2 comes after the end
    // and logs the same error as the case before it.
    const Case cases[] = {
        {"too long: sped up to the attack time", Attack("attack", 0.9f, 0.405f, 1), 0.6f,
         Attack("attack", 0.9f, 0.27f, 1.5f), nullptr},
        {"short enough: keeps its scale, takes the rig's duration", Attack("attack", 5, 0.405f, 0.8f), 2,
         Attack("attack", 0.9f, 0.405f / 0.8f, 0.8f), nullptr},
        {"scale 0 counts as 1", Attack("attack", 0.9f, 0.3f, 0), 0.45f, Attack("attack", 0.9f, 0.15f, 2), nullptr},
        {"scale 0 and room to spare: 1", Attack("attack", 0.9f, 0.3f, 0), 3, Attack("attack", 0.9f, 0.3f, 1), nullptr},
        {"hit after the end: logged, fitted anyway", Attack("attack", 0.9f, 1.2f, 1), 2,
         Attack("attack", 0.9f, 1.2f, 1), "attack proct time error: Z_Walker|attack"},
        {"an animation the rig lacks lasts 0", Attack("nope", 1, 0.2f, 1), 2, Attack("nope", 0, 0.2f, 1),
         "attack proct time error: Z_Walker|nope"},
    };
    UnitBase& unit = MakeUnit("battle/enemies/Z_Walker");
    UnitSkeletonModel& model = ModelOf(unit);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one unit, so errors of the case before must not count for this one.
        errors.clear();
        model.atkAniInfos = {c.configured};
        model.CalibAtkAniTime(c.attackTime);
        ASSERT_EQ(model.calibrateAtkAniInfos.size(), 1u);
        const AtkAniInfo& got = model.calibrateAtkAniInfos[0];
        EXPECT_EQ(got.aniName, c.expected.aniName);
        EXPECT_FLOAT_EQ(got.aniDuration, c.expected.aniDuration);
        EXPECT_FLOAT_EQ(got.procAtkTime, c.expected.procAtkTime);
        EXPECT_FLOAT_EQ(got.aniTimeScale, c.expected.aniTimeScale);
        if (c.error)
            EXPECT_TRUE(Logged(errors, c.error)) << c.error;
        else
            EXPECT_TRUE(errors.empty()) << errors.front();
    }
    // The fitted play time is the attack time: the Part's 1.2 s example on the boss's rig.
    EXPECT_FALSE(model.animationsTime.contains("nope"));  // a missing animation is not cached
    // The cached time is the rig's own, although one case configured a duration of 5.
    EXPECT_FLOAT_EQ(model.animationsTime.at("attack"), 0.9f);
}

TEST_F(UnitModelTest, AttackTimesOutsideTheFitLeaveTheListAlone) {
    // The last argument is the attack time. With 0 the list stays empty and no error is logged,
    // unlike the 150 below.
    UnitBase& unit = MakeUnit("battle/enemies/Z_Walker", UNIT_TEAM::ENEMY, 0);
    UnitSkeletonModel& model = ModelOf(unit);
    EXPECT_TRUE(model.calibrateAtkAniInfos.empty());  // attack time 0: never attacks, nothing to say
    EXPECT_TRUE(errors.empty());
    model.CalibAtkAniTime(150);
    EXPECT_TRUE(model.calibrateAtkAniInfos.empty());
    EXPECT_TRUE(Logged(errors, "Z_Walker|attack time error: Z_Walker|150")) << errors.front();
    // A valid fit comes first so that there is something to lose: 0.9 / 0.6 = 1.5 must still be
    // there after the second rejected call.
    model.CalibAtkAniTime(0.6f);
    model.CalibAtkAniTime(150);
    ASSERT_EQ(model.calibrateAtkAniInfos.size(), 1u);  // the earlier fit stays
    EXPECT_FLOAT_EQ(model.calibrateAtkAniInfos[0].aniTimeScale, 1.5f);

    // The boss's 1.2 s attack hitting at 0.66, in an attack time of 0.8 s: scale 1.5, play time 0.8.
    UnitBase& boss = MakeUnit("battle/enemies/Z_BossTitan", UNIT_TEAM::ENEMY, 0.8f);
    const AtkAniInfo fitted = ModelOf(boss).calibrateAtkAniInfos.at(0);
    EXPECT_FLOAT_EQ(fitted.aniTimeScale, 1.5f);
    // The hit moves with the scale: 0.66 / 1.5 = 0.44.
    EXPECT_FLOAT_EQ(fitted.procAtkTime, 0.44f);
    EXPECT_FLOAT_EQ(fitted.GetAniTime(), 0.8f);
}

TEST_F(UnitModelTest, AttacksArePickedFromTheActiveListOrBySpecialKey) {
    UnitBase& unit = MakeUnit("battle/enemies/Z_BossBrute", UNIT_TEAM::ENEMY, 2);
    UnitSkeletonModel& model = ModelOf(unit);
    // Maps a key to an index in the attack list. Init turns this list into the dictionary that
    // picking uses, so it has to run again after each change of the list.
    model.specialAtkAniList = {{"special", 1}};
    model.Init(&unit);
    // An unknown key falls back to the active list. Twenty picks make it likely that a choice from
    // outside that list would show.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(model.PickAtkAni("unknown").aniName, "attack");  // activeAtkList [0]
    EXPECT_EQ(model.PickAtkAni("special").aniName, "attack2");
    // The pick leaves its index behind, and the ATK state later plays the attack at that index. An
    // attack must therefore be picked before the state is set.
    EXPECT_EQ(model.curAtkSkeletonIndex, 1);
    model.UpdateActiveList(MODEL_STATE::ATK, {1});
    EXPECT_EQ(model.PickAtkAni().aniName, "attack2");
    // The attack plays at the fitted speed times the unit's own.
    model.SetTimeScale(0.5f);
    model.SetState(MODEL_STATE::ATK);
    EXPECT_EQ(model.Skeleton()->Current(), "attack2");
    // Two factors are multiplied here, the unit's own 0.5 and the scale of the fitted attack.
    // Leaving ATK must drop the second one, as the check after it shows.
    EXPECT_FLOAT_EQ(model.Skeleton()->timeScale, 0.5f * model.calibrateAtkAniInfos[1].aniTimeScale);
    model.SetState(MODEL_STATE::IDLE);
    EXPECT_FLOAT_EQ(model.Skeleton()->timeScale, 0.5f);

    // A repeated special key is a mistake of the template; the first one holds.
    model.specialAtkAniList = {{"special", 1}, {"special", 0}};
    model.Init(&unit);
    EXPECT_TRUE(Logged(errors, "the special attack key \"special\" is given twice"));
    // Index 1 from the first entry holds; had the second entry overwritten it, the value would be
    // 0.
    EXPECT_EQ(model.specialAtkAniDic.at("special"), 1);
}

TEST_F(UnitModelTest, EachStateShowsOneOfItsAnimations) {
    UnitBase& unit = MakeUnit("battle/enemies/Z_BossTitan");
    UnitSkeletonModel& model = ModelOf(unit);
    Rig& rig = *model.Skeleton();
    EXPECT_EQ(rig.Current(), "idle");  // the first application shows IDLE
    // Lists left empty on the template allow every name; set ones stay.
    EXPECT_EQ(model.ActiveList(MODEL_STATE::DETECT), std::vector<int>{0});
    EXPECT_EQ(model.ActiveList(MODEL_STATE::MOVE), std::vector<int>{0});
    // Each round goes through IDLE so that MOVE is entered anew and picks again. The rig also has
    // walk2, which must not appear while only index 0 is active.
    for (int i = 0; i < 10; ++i) {
        model.SetState(MODEL_STATE::MOVE);
        EXPECT_EQ(rig.Current(), "walk");
        model.SetState(MODEL_STATE::IDLE);
    }
    model.UpdateActiveList(MODEL_STATE::MOVE, {1});
    model.SetState(MODEL_STATE::MOVE);
    EXPECT_EQ(rig.Current(), "walk2");
    model.SetState(MODEL_STATE::DETECT);
    EXPECT_EQ(rig.Current(), "detect");

    // A state without names leaves the animation playing; only the speed follows.
    model.SetTimeScale(2);
    // The speed set just before reaches the rig even though RUN has no animation to start.
    model.SetState(MODEL_STATE::RUN);
    EXPECT_EQ(rig.Current(), "detect");
    EXPECT_FLOAT_EQ(rig.timeScale, 2);

    // Faulty lists are logged, and the animation stays.
    errors.clear();
    // An empty list given at run time is an error, unlike one left empty on the template, which is
    // filled with every name.
    model.UpdateActiveList(MODEL_STATE::IDLE, {});
    model.SetState(MODEL_STATE::IDLE);
    EXPECT_TRUE(Logged(errors, "|activeIndexList is empty"));
    // Index 3 lies beyond the names of IDLE, so nothing can be chosen and the rig keeps playing
    // detect.
    model.UpdateActiveList(MODEL_STATE::IDLE, {3});
    model.SetState(MODEL_STATE::IDLE);
    EXPECT_TRUE(Logged(errors, "|index out of range: 3 | 2"));
    EXPECT_EQ(rig.Current(), "detect");
}

TEST_F(UnitModelTest, AOneTimeAnimationReturnsToTheStateAnimation) {
    UnitBase& unit = MakeUnit("battle/enemies/Z_Walker");
    UnitSkeletonModel& model = ModelOf(unit);
    model.SetTimeScale(1);
    model.PlayOneTimeAni("hurt");  // 0.35 s
    EXPECT_EQ(model.Skeleton()->Current(), "hurt");
    // The checks lie on both sides of the animation's end: at 0.3 s it still plays, at 0.4 s the
    // state animation is back.
    StepFor(0.3);
    EXPECT_EQ(model.Skeleton()->Current(), "hurt");
    StepFor(0.1);
    EXPECT_EQ(model.Skeleton()->Current(), "idle");
    // A state change before the end wins, and the end of the old one changes nothing.
    model.PlayOneTimeAni("hurt");
    model.SetState(MODEL_STATE::MOVE);
    // Half a second goes well past the 0.35 s at which the interrupted animation would have ended.
    StepFor(0.5);
    EXPECT_EQ(model.Skeleton()->Current(), "walk");
}

TEST_F(UnitModelTest, OnlyEnemiesFlashWhenHitAndEachFlashEnds) {
    UnitBase& enemy = MakeUnit("battle/enemies/Z_Walker");
    // The ally uses the same template as the enemy, so the team is the only difference that can
    // decide about the flash.
    UnitBase& ally = MakeUnit("battle/enemies/Z_Walker", UNIT_TEAM::ALLIES);
    RigRenderer& enemyLook = *ModelOf(enemy).MeshRenderer();
    RigRenderer& allyLook = *ModelOf(ally).MeshRenderer();
    enemy.HPChange(-10);
    ally.HPChange(-10);
    // The flash is at full strength right after the hit, before any step has run.
    EXPECT_FLOAT_EQ(enemyLook.flash, 1);
    EXPECT_EQ(enemyLook.flashColor, (Color{1, 1, 1, 0.5f}));
    EXPECT_FLOAT_EQ(allyLook.flash, 0);
    StepFor(0.1);
    EXPECT_FLOAT_EQ(enemyLook.flash, 0);
    enemy.HPChange(-10);
    // One step lets the first flash begin to fade, so the second hit falls in the middle of it.
    Step();
    enemy.HPChange(-10);  // overlapping flashes: each ends with the phase at 0
    StepFor(0.1);
    EXPECT_FLOAT_EQ(enemyLook.flash, 0);
    EXPECT_FLOAT_EQ(ModelOf(enemy).mpb->floats.at("_Cull"), 2);
}

TEST_F(UnitModelTest, SlowTintInvisibilityFlipAndShow) {
    UnitBase& unit = MakeUnit("battle/enemies/Z_Walker");
    UnitSkeletonModel& model = ModelOf(unit);
    RigRenderer& look = *model.MeshRenderer();
    look.darkColor = {0.3f, 0, 0, 1};  // an override the renderer had before
    unit.SetSlowFx(true);
    EXPECT_EQ(look.darkColor, (Color{0, 0.25f, 0.5f, 1}));
    unit.SetSlowFx(false);
    EXPECT_EQ(look.darkColor, (Color{0, 0, 0, 1}));  // black, not the earlier override
    EXPECT_FALSE(model.isSlow);

    unit.SetInvisible(true);
    // An invisible unit is drawn faintly, at alpha 0.3, rather than switched off; hiding it
    // completely is the work of SetShow.
    EXPECT_FLOAT_EQ(model.Skeleton()->color.a, 0.3f);
    unit.SetInvisible(false);
    EXPECT_FLOAT_EQ(model.Skeleton()->color.a, 1);

    unit.SetFlip(true);
    // The flip mirrors the model's own object, so everything hung below it turns as well.
    EXPECT_EQ(model.Owner().LocalScale(), (Vec2{-1, 1}));
    EXPECT_EQ(model.Skeleton()->Owner().LocalScale(), (Vec2{1, 1}));  // the rig's own scale is left alone
    unit.SetFlip(false);
    EXPECT_EQ(model.Owner().LocalScale(), (Vec2{1, 1}));

    EXPECT_EQ(look.sortingLayer, "YSortingLayer");
    unit.SetShow(false);
    EXPECT_FALSE(look.Enabled());
    unit.SetShow(true);
    EXPECT_TRUE(look.Enabled());
}

TEST_F(UnitModelTest, TheRendererFollowsTheUnitsHeightWhileShown) {
    UnitBase& unit = MakeUnit("battle/enemies/Z_Walker");
    RigRenderer& look = *ModelOf(unit).MeshRenderer();
    unit.Owner().SetPosition(Vec2{0, 0.05f});
    unit.SetShow(true);
    // The orders fit 500 - 10 * y with the fraction dropped: y = 0.05 gives 499.5 and so 499, y =
    // -2.5 gives 525. Lower units get higher orders and are drawn in front. No step has run yet,
    // so showing the unit sets the order at once.
    EXPECT_EQ(look.order, 499);
    unit.Owner().SetPosition(Vec2{3, -2.5f});
    Step();
    EXPECT_EQ(look.order, 525);
    unit.SetShow(false);
    // At y = 0 a followed unit would get 500, so an order still at 525 proves that the update has
    // stopped.
    unit.Owner().SetPosition(Vec2{3, 0});
    Step();
    EXPECT_EQ(look.order, 525);  // hidden units are not followed
}

TEST_F(UnitModelTest, SpecialParticlesBurstOrPlayByName) {
    UnitBase& unit = MakeUnit("battle/enemies/Z_Walker");
    UnitSkeletonModel& model = ModelOf(unit);
    SceneObject& sparks = SceneObject::Create("Sparks", &model.Owner());
    auto& outer = sparks.AddComponent<ParticleSystem>();
    auto& inner = SceneObject::Create("Inner", &sparks).AddComponent<ParticleSystem>();
    // Neither system may emit by itself, so the counts below come from the burst alone.
    for (ParticleSystem* p : {&outer, &inner}) {
        p->playOnStart = false;
        p->looping = false;
        p->rate = 0;
    }
    // The effect starts inactive, so playing it must also activate its object.
    sparks.SetActive(false);
    model.specialFxs = {Ref<ParticleSystem>(outer)};

    model.PlaySpecialParticle("Other", false, 5);
    EXPECT_FALSE(sparks.ActiveSelf());
    // Without the loop flag the call emits a burst of 5 from the named system and from the one
    // nested in it, and leaves both stopped.
    model.PlaySpecialParticle("Sparks", false, 5);
    EXPECT_TRUE(sparks.ActiveSelf());
    EXPECT_EQ(outer.ParticleCount(), 5);
    EXPECT_EQ(inner.ParticleCount(), 5);
    EXPECT_FALSE(outer.IsPlaying());
    // With the flag set both systems play on and loop, even though looping was turned off above.
    // Stopping then also deactivates the object.
    model.PlaySpecialParticle("Sparks", true, 0);
    EXPECT_TRUE(outer.IsPlaying() && inner.IsPlaying());
    EXPECT_TRUE(outer.looping && inner.looping);
    model.StopSpecialParticle("Sparks");
    EXPECT_FALSE(outer.IsPlaying());
    EXPECT_FALSE(sparks.ActiveSelf());
}

TEST_F(UnitModelTest, TheSkinCombinerWearsEverySkinTheRigHas) {
    SceneObject& o = SceneObject::Create("Brute");
    auto& rig = o.AddComponent<Rig>();
    rig.rig = "brute";
    // Called by hand after the rig's name is set, because the component was added before it had
    // one.
    rig.OnCreate();
    auto& combiner = o.AddComponent<SkeletonSkinCombiner>();
    // The rig has no skin called missing. It must be passed over without a warning, and the skin
    // after it must still be worn.
    combiner.listSkin = {"shield", "missing", "nonshield"};
    std::vector<std::string> warnings;
    // The listener writes into a local vector, so it is removed again before that vector goes out
    // of scope.
    const int id = Log::AddListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    Step();
    Log::RemoveListener(id);
    std::vector<Rig::Piece> pieces;
    rig.CollectPieces(pieces);
    std::vector<std::string> sprites;
    for (const Rig::Piece& p : pieces) sprites.push_back(*p.sprite);
    auto has = [&](const char* s) { return std::find(sprites.begin(), sprites.end(), s) != sprites.end(); };
    // Both sprites must be there together, which shows that the last skin is added to the first
    // and does not replace it.
    EXPECT_TRUE(has("enemy/brute/extra/shield"));
    EXPECT_TRUE(has("enemy/brute/extra/torso_torn"));
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(UnitModelTest, TheSpriteModelShowsFlipsAndSortsItsSprite) {
    SceneObject& o = SceneObject::Create("Crate");
    auto& sprite = o.AddComponent<SpriteRenderer>();
    o.AddComponent<YSortingOrderCommon>();
    auto& model = o.AddComponent<UnitSpriteModel>();
    model.spriteRenderer = &sprite;
    // The sprite model is set up without a unit, so what follows depends on its own object alone.
    model.Init(nullptr);
    model.SetSortingLayer("YSortingLayer");
    model.SetFlip(true);
    model.SetShow(false);
    EXPECT_EQ(sprite.sortingLayer, "YSortingLayer");
    // The sprite is mirrored by its own flag, where the skeleton model mirrors the scale of its
    // object.
    EXPECT_TRUE(sprite.flipX);
    EXPECT_TRUE(model.isFlip);
    EXPECT_FALSE(sprite.Enabled());
    o.SetPosition(Vec2{0, -2.5f});
    model.StartCheckYOrder();
    // The height of -2.5 gives the same order as for a skeleton, so crates and units sort
    // correctly among each other. It is set by the call itself, without a step.
    EXPECT_EQ(sprite.order, 525);
    // The base keeps what the sprite model does not show.
    model.SetState(MODEL_STATE::ATK);
    model.SetSlowFx(true);
    EXPECT_EQ(model.state, MODEL_STATE::ATK);
    EXPECT_TRUE(model.isSlow);
    EXPECT_EQ(model.PickAtkAni().aniName, "");
}

}  // namespace
