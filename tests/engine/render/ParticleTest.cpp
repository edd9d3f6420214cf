/*
 * These tests run particle systems frame by frame and check how many particles live, how old they
 * are and where they are. Most set up a system, call Restart so that a burst at time 0 appears at
 * once, and then step the clock to chosen moments between births and deaths. Lifetimes are picked
 * so that a count can be worked out by hand. The seed test instead builds its own engine for each
 * run, so that only the seed differs.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;
using namespace rendertest;

namespace {

struct ParticleTest : HeadlessFixture {
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that falls just below a whole
        // number does not lose one: 0.6 s is 36 frames.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) Step();
    }
};

ParticleSystem& MakeSystem(const char* name = "Fx") {
    SceneObject& o = SceneObject::Create(name);
    auto& p = o.AddComponent<ParticleSystem>();
    return p;
}

// Plays one second of a spray whose speed and lifetime are ranges, so the seed has something to
// decide. The positions are copied out because the engine is local and ends with the call.
std::vector<Vec2> RunSpray(uint64_t seed) {
    VirtualClock clock;
    Engine engine(clock, seed);
    engine.AddService<Renderer>(nullptr);
    auto& p = MakeSystem();
    p.rate = 30;
    p.speed = {1, 3};
    p.spread = 90;
    p.radius = 0.5f;
    p.lifetime = {0.5f, 2};
    p.gravity = {0, -2};
    for (int i = 0; i < 60; ++i) {
        clock.Advance(1.0 / 60);
        engine.Frame();
    }
    std::vector<Vec2> out;
    for (const auto& particle : p.Particles()) out.push_back(particle.position);
    return out;
}

}  // namespace

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    const auto a = RunSpray(42), b = RunSpray(42), c = RunSpray(43);
    // Two empty lists would compare equal, so this makes sure there is something to compare. The
    // shortest lifetime is 0.5 s, so the 15 or so particles of the last half second are all still
    // alive.
    ASSERT_GT(a.size(), 10u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleTest, LiveParticlesNeverExceedTheCap) {
    auto& p = MakeSystem();
    p.rate = 1000;
    p.maxParticles = 50;
    // Longer than the test runs, so no deaths make room. At about 17 births a frame the cap is
    // reached within a few frames, and the burst at 0.5 s arrives when the system is already full.
    p.lifetime = {5, 5};
    p.bursts = {{0.5f, 100}};
    p.Restart();
    for (int i = 0; i < 60; ++i) {
        Step();
        ASSERT_LE(p.ParticleCount(), 50);
    }
    EXPECT_EQ(p.ParticleCount(), 50);
    // Asking for particles directly obeys the cap as well.
    p.Emit(10);
    EXPECT_EQ(p.ParticleCount(), 50);
}

TEST_F(ParticleTest, OneShotBurstsPlayOnceAndDieOut) {
    auto& p = MakeSystem();
    p.looping = false;
    p.rate = 0;
    p.lifetime = {1.5f, 1.5f};
    p.bursts = {{0, 5}, {0.5f, 3}};
    // Comes after the settings, so the new burst at time 0 is played here and the next check needs
    // no frame.
    p.Restart();
    EXPECT_EQ(p.ParticleCount(), 5);  // the burst at time 0 shows in the frame it is played
    Run(0.6);
    EXPECT_EQ(p.ParticleCount(), 8);
    Run(0.6);  // the cycle of 1 s has ended
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_TRUE(p.IsAlive());
    Run(0.4);  // the first five have lived 1.6 s
    EXPECT_EQ(p.ParticleCount(), 3);
    // The last three were born at 0.5 s and die at 2.0 s; the clock is now at about 2.1 s.
    Run(0.5);
    EXPECT_FALSE(p.IsAlive());
}

TEST_F(ParticleTest, LoopingRepeatsBurstsAndKeepsTheRate) {
    auto& bursting = MakeSystem("Bursts");
    bursting.duration = 0.5f;
    bursting.rate = 0;
    // Nothing dies during the test, so each count equals all that was emitted; the rate gives 20 *
    // 1.05 = 21.
    bursting.lifetime = {10, 10};
    bursting.bursts = {{0, 2}};
    auto& steady = MakeSystem("Rate");
    steady.rate = 20;
    steady.lifetime = {10, 10};
    Run(1.05);                               // a little over one second
    EXPECT_EQ(bursting.ParticleCount(), 6);  // at 0, 0.5 and 1.0
    EXPECT_NEAR(steady.ParticleCount(), 21, 1);
    steady.Stop(true);
    EXPECT_EQ(steady.ParticleCount(), 0);
    // Shows that stopping also ends emission, not just that the living particles were removed.
    Step();
    EXPECT_EQ(steady.ParticleCount(), 0);
}

TEST_F(ParticleTest, GameTimeStopsWithThePauseAndRealTimeGoesOn) {
    auto& game = MakeSystem("Game");
    auto& real = MakeSystem("Real");
    for (ParticleSystem* p : {&game, &real}) {
        p->rate = 0;
        p->bursts = {{0, 1}};
        p->looping = false;
        p->speed = {0, 0};
        p->gravity = {0, -10};
        // Gives both systems their particle before time is stopped, so the paused one has a
        // particle whose age can be read.
        p->Restart();
    }
    real.clock = ParticleClock::Real;
    engine->SetTimeScale(0);
    for (int i = 0; i < 30; ++i) Step();
    // Thirty frames of 1/60 s pass on the real clock, which makes 0.5 s, while a time scale of 0
    // holds game time still.
    EXPECT_EQ(game.Particles()[0].age, 0);
    EXPECT_NEAR(real.Particles()[0].age, 0.5f, 1e-3);
    // Under gravity from rest: 10 m/s after 0.5 s, about 1.25 m down.
    EXPECT_NEAR(real.Particles()[0].velocity.y, -5, 1e-3);
    EXPECT_NEAR(real.Particles()[0].position.y, -1.25f, 0.05f);
}

TEST_F(ParticleTest, WorldParticlesStayBehindAMovingEmitterAndLocalOnesFollow) {
    auto& world = MakeSystem("World");
    auto& local = MakeSystem("Local");
    local.space = ParticleSpace::Local;
    for (ParticleSystem* p : {&world, &local}) {
        p->rate = 0;
        p->speed = {0, 0};
        p->bursts = {{0, 1}};
        p->Owner().SetPosition(Vec2{1, 0});
        // The particle is born while the emitter is at (1, 0), and the move to (3, 0) comes
        // afterwards. With no speed and no frame in between, only the choice of space can make the
        // two positions differ.
        p->Restart();
        p->Owner().SetPosition(Vec2{3, 0});
    }
    EXPECT_EQ(world.Particles()[0].position, (Vec2{1, 0}));  // world units
    EXPECT_EQ(local.Particles()[0].position, (Vec2{0, 0}));  // the emitter's own units
}
