#pragma once
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRef.h"

namespace engine {

// A number of particles let out at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 1;
};
BOOST_DESCRIBE_STRUCT(ParticleBurst, (), (time, count))

// World: particles stay where they were let out when the emitter moves (smoke behind a vehicle).
// Local: they move with it (a glow around a unit).
enum class ParticleSpace : uint8_t { World, Local };
BOOST_DESCRIBE_ENUM(ParticleSpace, World, Local)

// Game time stops with a paused battle; real time keeps interface effects going.
enum class ParticleClock : uint8_t { Game, Real };
BOOST_DESCRIBE_ENUM(ParticleClock, Game, Real)

// One particle being simulated, in world or local units according to the system's space.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0, lifetime = 1;
    float size = 1;                // at birth; sizeOverLife scales it
    float rotation = 0, spin = 0;  // degrees, degrees per second
};

// Lets out particles at a rate and in bursts over a cycle of `duration` seconds, moves them under
// gravity, grows, colours and fades them over their life, and draws them as sprites (a plain square
// without one). Ranges are [min, max]; `angle` is the direction in degrees (0 along +x, 90 up) and
// `spread` the width of the cone around it. The count of live particles never exceeds
// maxParticles. Chance comes from its own generator, seeded from the engine's when it is made, so
// a run with the same seed looks the same and effects never shift the game's own chances.
class ParticleSystem : public Component, public Drawable, public Simulated {
public:
    float duration = 1;
    bool looping = true;
    bool playOnStart = true;
    float rate = 10;  // per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 100;
    Vec2 lifetime{1, 1};
    Vec2 speed{1, 1};
    float angle = 90;
    float spread = 0;
    float radius = 0;  // particles start anywhere within this circle
    Vec2 gravity;      // world units per second squared
    Vec2 startSize{0.2f, 0.2f};
    float endSize = 1;  // size at death as a multiple of the size at birth
    Color startColor = Color::White();
    Color endColor = Color::White();
    float fadeIn = 0, fadeOut = 0;  // parts of the lifetime over which alpha rises from and falls to 0
    Vec2 startRotation;
    Vec2 spin;
    ParticleSpace space = ParticleSpace::World;
    ParticleClock clock = ParticleClock::Game;
    SpriteRef sprite;
    Blend blend = Blend::Normal;
    std::string sortingLayer;
    int order = 0;
    // Set by an interface graphic that draws these particles among the interface instead.
    bool drawnByInterface = false;

    // Starts emitting from the start of a cycle; particles already out stay.
    void Play();
    // Rewinds to time 0, clears and plays: what a pooled effect does each time it is shown.
    void Restart();
    // Restart for this system and every system below its object: an effect made of several.
    void RestartWithChildren();
    // Stops emitting; with clear, removes the live particles too.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Lets out count particles now, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // The live particles to move by hand (an effect that steers them to a target); the count
    // must not change through it.
    std::vector<Particle>& EditParticles() { return particles_; }
    float CycleTime() const { return time_; }
    void SetSeed(uint64_t seed) { random_.Seed(seed); }

    // Moves the system by dt seconds (the renderer's animation phase calls Advance).
    void Simulate(float dt);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void EmitDraws(Renderer& renderer) override;
    void Advance(const Time& time) override;

    static void Describe(Fields<ParticleSystem>& f);

private:
    void EmitOne();
    void RunBursts(float from, float to);

    std::vector<Particle> particles_;
    Random random_;
    float time_ = 0;
    float emitDebt_ = 0;
    bool playing_ = false;
    LayerName layer_;
};

}  // namespace engine
