/*
 * Runs tweens on an engine whose clock moves by fixed steps and checks values and callbacks at
 * known moments. A tween reads its start through a getter, writes through a setter as frames pass,
 * and is reached through a Tween handle that turns false once it has ended or been killed. Steps
 * of 0.125 seconds keep the expected times exact. TweensFixture supplies a float to move and a log
 * stamped with game time; the seed test builds engines of its own.
 */
#include <string>
#include <vector>

#include "AnimationFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

using namespace engine;
using engine::test::AnimationFixture;

namespace {

// A graphic that produces no mesh; it lends the colour and the dirty flag that Tint and Fade work
// on.
class Swatch : public Graphic {
public:
    void Populate(std::vector<UiMesh>&, const Rect&) override {}
};

struct TweensFixture : AnimationFixture {
    float value = 0;
    std::vector<std::string> log;
    // The getter reads the fixture's field anew, so a test can change value behind the tween's
    // back and see when the start is taken.
    Tween Value(float to, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
    // What happened, with the game time it happened at.
    std::function<void()> Note(std::string what) {
        // to_string gives six decimals and five characters keep three of them, as in 0.500; this
        // holds for times below 10.
        return [this, what] { log.push_back(what + "@" + std::to_string(engine.GetTime().gameTime).substr(0, 5)); };
    }
};

}  // namespace

TEST_F(TweensFixture, AValueMovesFromWhereItIsWhenTheDelayEndsAndCompletesOnce) {
    int completions = 0;
    Tween t = Value(10, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    Steps(2);
    value = 2;  // changed during the delay: the tween starts from here
    Steps(2);
    EXPECT_FLOAT_EQ(value, 2);
    // Half way from 2 to 10 is 6; a start read at creation would have been 0 and given 5.
    Steps(4);  // half way
    EXPECT_FLOAT_EQ(value, 6);
    EXPECT_TRUE(t);
    Steps(4);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t);
    Steps(4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweensFixture, FromRelativeAndEaseShapeTheWay) {
    Value(4, 1).From(2).SetEase(Ease::InQuad);
    EXPECT_FLOAT_EQ(value, 2);  // From sets at once
    Steps(4);
    EXPECT_FLOAT_EQ(value, 2.5f);  // 2 + 2 * 0.25
    Vec2 p{1, 1};
    // A relative end is an offset from the start: (1, 1) + (2, -1) = (3, 0).
    Tweens::To([&] { return p; }, [&](Vec2 v) { p = v; }, Vec2{2, -1}, 1).SetRelative();
    Steps(8);
    EXPECT_EQ(p, (Vec2{3, 0}));
}

TEST_F(TweensFixture, PausedGameStopsGameTimeTweensButNotRealTimeOnes) {
    float real = 0;
    Value(1, 1);
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1, 1).SetRealTime();
    Steps(2);
    engine.SetTimeScale(0);
    Steps(2);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    engine.SetTimeScale(2);
    // At double speed two steps are worth 0.5 of game time, while the real-time tween gains 0.25
    // as before.
    Steps(2);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_FLOAT_EQ(real, 0.75f);
}

TEST_F(TweensFixture, LoopsRestartOrGoBackAndForth) {
    float restart = 0, yoyo = 0;
    int loops = 0;
    Tweens::To([&] { return restart; }, [&](float v) { restart = v; }, 1, 0.5f).SetLoops(2).OnLoop([&] { ++loops; });
    Tweens::To([&] { return yoyo; }, [&](float v) { yoyo = v; }, 1, 0.5f).SetLoops(3, LoopType::Yoyo);
    Steps(3);  // 0.375
    EXPECT_FLOAT_EQ(restart, 0.75f);
    EXPECT_FLOAT_EQ(yoyo, 0.75f);
    // Restart runs 0 to 1 again and Yoyo 1 back to 0, so half way through the pass both are at
    // 0.5.
    Steps(3);  // 0.75: second pass
    EXPECT_FLOAT_EQ(restart, 0.5f);
    EXPECT_FLOAT_EQ(yoyo, 0.5f);
    EXPECT_EQ(loops, 1);
    Steps(2);  // 1.0: restart done; yoyo starts its third pass forwards
    EXPECT_FLOAT_EQ(restart, 1);
    EXPECT_FLOAT_EQ(yoyo, 0);
    Steps(4);
    EXPECT_FLOAT_EQ(yoyo, 1);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweensFixture, ForeverLoopsEndOnlyWhenCompletedOrKilled) {
    bool done = false;
    Tween t = Value(1, 0.5f).SetLoops(-1).OnComplete([&] { done = true; });
    // 17 steps are 2.125 seconds: four passes of 0.5 and a quarter of the fifth.
    Steps(17);
    EXPECT_TRUE(t);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.Complete();  // finishes the current pass
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(t);
}

TEST_F(TweensFixture, SequencesPlaceTheirPartsInTime) {
    float a = 0, b = 0;
    Tween seq = Tweens::Sequence();
    // Join starts b together with a, the interval spans 0.5 to 0.75, and the last move ends at
    // 1.25. InsertCallback counts from the sequence's start, so it fires first although it is
    // added late.
    seq.Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 0.5f).OnComplete(Note("a done")))
        .Join(Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1, 0.25f))
        .AppendCallback(Note("call"))
        .AppendInterval(0.25f)
        .Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 3, 0.5f))
        .InsertCallback(0.125f, Note("early"))
        .OnComplete(Note("seq done"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
    Steps(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1);
    Steps(4);  // 0.75: in the interval
    EXPECT_FLOAT_EQ(a, 1);
    Steps(2);  // 1.0: the second move is half way from where the first left it
    // The second move reads its start when its turn comes; read at creation it would have been 0,
    // giving 1.5 here.
    EXPECT_FLOAT_EQ(a, 2);
    Steps(2);
    EXPECT_FLOAT_EQ(a, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"early@0.125", "a done@0.500", "call@0.500", "seq done@1.250"}));
    EXPECT_FALSE(seq);
}

TEST_F(TweensFixture, ARestartingSequenceReplaysItsPartsAndCallbacks) {
    int calls = 0;
    Tween seq = Tweens::Sequence();
    // A pass lasts 0.5 with the callback in its middle, so the calls come at 0.25, 0.75 and 1.25,
    // and the last pass ends at 1.5.
    seq.Append(Value(1, 0.25f)).AppendCallback([&] { ++calls; }).Append(Value(0, 0.25f)).SetLoops(3);
    Steps(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Steps(4);  // 0.625: second pass, half way into the first move again
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(calls, 1);
    Steps(1);
    EXPECT_EQ(calls, 2);
    Steps(8);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(seq);
}

TEST_F(TweensFixture, ATweenWhoseOwnerDiesStopsWithoutItsCallback) {
    SceneObject& box = SceneObject::Create("Box");
    bool called = false;
    // Move is tied to the box without being told, a plain value by SetOwner. Both would end at 1
    // second, and the box goes at 0.5.
    Tween move = Tweens::Move(box, {10, 0}, 1).OnComplete([&] { called = true; });
    Tween owned = Value(1, 1).SetOwner(box).OnComplete([&] { called = true; });
    Steps(4);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 5);
    box.Destroy();
    Steps(8);
    EXPECT_FALSE(move);
    EXPECT_FALSE(owned);
    EXPECT_FALSE(called);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweensFixture, CallbacksMayKillTheirOwnTweenOrAnother) {
    // Declared ahead of the callbacks, which capture the handles by reference and so see what is
    // assigned later.
    Tween other, self;
    bool otherCalled = false;
    int selfCalls = 0;
    other = Value(1, 1).OnComplete([&] { otherCalled = true; });
    Tween seq = Tweens::Sequence();
    seq.AppendInterval(0.25f)
        .AppendCallback([&] {
            other.Kill();
            // The next callback sits at the same 0.25, so the kill has to take effect within the
            // step that is running.
            seq.Kill();
        })
        .AppendCallback([&] { ++selfCalls; });
    self = Tweens::Delay(0.125f).OnComplete([&] {
        ++selfCalls;
        self.Kill();      // already ending: nothing
        self.Complete();  // nor this
    });
    Steps(4);
    EXPECT_FALSE(other);
    EXPECT_FALSE(seq);
    EXPECT_FALSE(self);
    EXPECT_FALSE(otherCalled);
    EXPECT_EQ(selfCalls, 1);  // the sequence's later callback never ran
    // A completion that starts a new tween: it runs from the next frame.
    Tween next;
    Value(2, 0.125f).OnComplete([&] { next = Value(0, 0.25f); });
    Steps(1);
    EXPECT_TRUE(next);
    Steps(2);
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweensFixture, PunchAndShakeMoveAroundTheRestValueAndEndThere) {
    SceneObject& gun = SceneObject::Create("Gun");
    gun.SetLocalPosition(Vec2{3, 4});
    Tweens::PunchPosition(gun, {-1, 0}, 0.5f, 4);
    Tweens::ShakeRotation(gun, 10, 0.5f, 20);
    float farthest = 0, turned = 0;
    for (int i = 0; i < 16; ++i) {
        // Finer steps catch the swings in between, and 16 of them are exactly 0.5 seconds, the
        // length of both effects.
        Step(1.0 / 32);
        farthest = std::max(farthest, std::abs(gun.LocalPosition().x - 3));
        turned = std::max(turned, std::abs(gun.LocalRotation()));
        EXPECT_LE(turned, 10.001f);
    }
    EXPECT_GT(farthest, 0.3f);
    EXPECT_GT(turned, 1);
    EXPECT_EQ(gun.LocalPosition(), (Vec3{3, 4, 0}));
    EXPECT_FLOAT_EQ(gun.LocalRotation(), 0);
}

TEST(Tweens, AShakeIsTheSameForTheSameSeed) {
    // Each run has a clock and an engine of its own, so the seed is the one thing that differs
    // between runs.
    auto run = [](uint64_t seed) {
        VirtualClock clock;
        Engine engine(clock, seed);
        engine.AddService<Tweens>();
        std::vector<float> xs;
        Tweens::Shake([&](Vec2 o) { xs.push_back(o.x); }, {1, 1}, 1, 10);
        for (int i = 0; i < 10; ++i) {
            clock.Advance(0.05);
            engine.Frame();
        }
        return xs;
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

TEST_F(TweensFixture, FadeAndTintWorkOnAUiGraphicAndMarkItForRebuilding) {
    SceneObject& icon = SceneObject::Create("Icon");
    Swatch& swatch = icon.AddComponent<Swatch>();
    swatch.color = Color(1, 0, 0, 1);
    Tweens::Tint(icon, Color(0, 0, 1, 1), 1);
    Steps(4);
    EXPECT_EQ(swatch.color, Color(0.5f, 0, 0.5f, 1));
    // The delay ends at 1 second, just as the tint does, so the two don't pull at the colour
    // together.
    Tweens::Fade(icon, 0, 0.5f).SetDelay(0.5f);
    Steps(6);  // the tint has ended; the fade is half way
    // Cleared so that the flag seen below comes from the next step alone, which takes alpha from
    // 0.5 to 0.25 and leaves blue as the tint left it.
    swatch.ClearDirty();
    Step();
    EXPECT_FLOAT_EQ(swatch.color.a, 0.25f);
    EXPECT_FLOAT_EQ(swatch.color.b, 1);
    EXPECT_TRUE(swatch.Dirty());
}
