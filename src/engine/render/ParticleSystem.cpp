/*
 * Emits, moves and draws particles for one emitter. While enabled it is registered twice with the
 * renderer: Advance picks a clock and runs Simulate, which ages and moves the live particles
 * before emitting new ones, and EmitDraws turns what is left into quads. Play and Stop only switch
 * emission, so particles already out live on unless they are cleared.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

Renderer* FindRenderer() { return Engine::HasCurrent() ? Engine::Current().FindService<Renderer>() : nullptr; }

constexpr float kDegrees = 3.14159265358979f / 180.f;

// The two ends may come in either order; equal ends give the value without using up a random
// number.
float RangeOf(Random& random, Vec2 range) {
    return range.x == range.y ? range.x : random.Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
    f.Add("duration", &ParticleSystem::duration);
    f.Add("looping", &ParticleSystem::looping);
    f.Add("playOnStart", &ParticleSystem::playOnStart);
    f.Add("rate", &ParticleSystem::rate);
    f.Add("bursts", &ParticleSystem::bursts);
    f.Add("maxParticles", &ParticleSystem::maxParticles);
    f.Add("lifetime", &ParticleSystem::lifetime);
    f.Add("speed", &ParticleSystem::speed);
    f.Add("angle", &ParticleSystem::angle);
    f.Add("spread", &ParticleSystem::spread);
    f.Add("radius", &ParticleSystem::radius);
    f.Add("gravity", &ParticleSystem::gravity);
    f.Add("startSize", &ParticleSystem::startSize);
    f.Add("endSize", &ParticleSystem::endSize);
    f.Add("startColor", &ParticleSystem::startColor);
    f.Add("endColor", &ParticleSystem::endColor);
    f.Add("fadeIn", &ParticleSystem::fadeIn);
    f.Add("fadeOut", &ParticleSystem::fadeOut);
    f.Add("startRotation", &ParticleSystem::startRotation);
    f.Add("spin", &ParticleSystem::spin);
    f.Add("space", &ParticleSystem::space);
    f.Add("clock", &ParticleSystem::clock);
    f.Add("sprite", &ParticleSystem::sprite);
    f.Add("blend", &ParticleSystem::blend);
    f.Add("sortingLayer", &ParticleSystem::sortingLayer);
    f.Add("order", &ParticleSystem::order);
}

void ParticleSystem::OnCreate() {
    // Each system draws from its own generator, seeded from the engine's, so emitting here does
    // not advance the engine's sequence beyond this one number.
    if (Engine::HasCurrent()) random_.Seed(Engine::Current().GetRandom().NextU32());
}

void ParticleSystem::OnEnable() {
    if (Renderer* r = FindRenderer()) {
        r->Register(static_cast<Drawable&>(*this));
        r->Register(static_cast<Simulated&>(*this));
    }
}

// Before its first frame rather than when enabled, so code that makes a system and sets its fields
// in the same frame gets what it set.
void ParticleSystem::OnStart() {
    if (playOnStart) Play();
}

void ParticleSystem::OnDisable() {
    if (Renderer* r = FindRenderer()) {
        r->Unregister(static_cast<Drawable&>(*this));
        r->Unregister(static_cast<Simulated&>(*this));
    }
}

void ParticleSystem::Play() {
    // Playing a running system changes nothing, which is why Restart clears playing_ first.
    if (playing_) return;
    time_ = 0;
    emitDebt_ = 0;
    playing_ = true;
    // Bursts at time 0 go out at once, so a pooled effect shows in the frame it is played.
    for (const auto& b : bursts)
        if (b.time <= 0) Emit(b.count);
}

void ParticleSystem::Restart() {
    playing_ = false;
    particles_.clear();
    Play();
}

void ParticleSystem::RestartWithChildren() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) system->Restart();
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Particles over the limit are dropped, not postponed: Simulate has already taken them off
    // emitDebt_.
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Particle p;
    Vec2 offset;
    if (radius > 0) {
        const float a = random_.Range(0.f, 360.f) * kDegrees;
        // The square root spreads particles evenly over the disc: a value of 0.25 gives half the
        // radius, and that inner circle holds a quarter of the area.
        const float r = radius * std::sqrt(random_.Value());
        offset = {std::cos(a) * r, std::sin(a) * r};
    }
    // spread is the full width of the cone: angle 90 with spread 30 gives 75 to 105 degrees.
    const float direction = (angle + random_.Range(-spread / 2, spread / 2)) * kDegrees;
    const Vec2 velocity = Vec2{std::cos(direction), std::sin(direction)} * RangeOf(random_, speed);
    // The floor keeps age / lifetime in EmitDraws from dividing by zero.
    p.lifetime = std::max(0.001f, RangeOf(random_, lifetime));
    p.size = RangeOf(random_, startSize);
    p.rotation = RangeOf(random_, startRotation);
    p.spin = RangeOf(random_, spin);
    // In world space the emitter's transform is applied once, at birth, so moving it later leaves
    // the particle behind. Otherwise the particle stays local and EmitDraws applies the current
    // transform.
    if (space == ParticleSpace::World) {
        const Affine m = Owner().WorldMatrix();
        p.position = m.Apply(offset);
        // Direction turns with the emitter; speed and size keep their world meaning.
        p.velocity = m.ApplyVector(velocity).Normalized() * velocity.Length();
        p.rotation += Owner().Rotation();
        // Size is a single number, so only the x scale counts; fabs keeps a mirrored emitter from
        // making it negative.
        p.size *= std::fabs(Owner().LossyScale().x);
    } else {
        p.position = offset;
        p.velocity = velocity;
    }
    particles_.push_back(p);
}

// Lets out the bursts that fall due between cycle times from and to.
void ParticleSystem::RunBursts(float from, float to) {
    // The start is excluded and the end included, so a burst on the border of two steps goes out
    // once. Bursts at time 0 are therefore left to Play and to the wrap in Simulate, and one later
    // than the cycle never fires.
    for (const auto& b : bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    std::erase_if(particles_, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    // Runs before emission, so a new particle is first drawn where it was born.
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    if (!playing_) return;
    // A cycle of zero would make every step below zero long, and a looping system would never
    // leave the loop.
    const float cycle = duration > 0 ? duration : 1;
    // Carries the fraction between calls: rate 10 at 0.016 s adds 0.16, so the seventh call emits
    // one particle and keeps 0.12.
    emitDebt_ += rate * dt;
    float remaining = dt;
    while (playing_ && remaining > 0) {
        // A step never crosses the end of the cycle. With cycle 1, time_ 0.75, rate 10, dt 0.5 and
        // no earlier debt, 5 are owed: the first 0.25 s has 2.5 due and emits 2, the rest after
        // the wrap emits 3.
        const float step = std::min(remaining, cycle - time_);
        // The share of this frame's rate that falls in this part of the cycle goes out now.
        const float due = emitDebt_ * (step / remaining);
        const int n = static_cast<int>(due);
        emitDebt_ -= float(n);
        Emit(n);
        RunBursts(time_, time_ + step);
        time_ += step;
        remaining -= step;
        if (time_ >= cycle) {
            if (looping) {
                time_ = 0;
                for (const auto& b : bursts)
                    if (b.time <= 0) Emit(b.count);
            } else {
                playing_ = false;
            }
        }
    }
    if (!playing_) emitDebt_ = 0;
}

void ParticleSystem::Advance(const Time& time) {
    Simulate(clock == ParticleClock::Real ? time.realDeltaTime : time.deltaTime);
}

void ParticleSystem::EmitDraws(Renderer& renderer) {
    // A system drawn by the interface is still simulated; only its quads are skipped here.
    if (particles_.empty() || drawnByInterface) return;
    const SpriteFrame* frame = sprite.Get(renderer);
    // Declared outside the branch because frame may point to it until the loop ends.
    SpriteFrame square;
    if (!frame) {
        square.texture = renderer.White();
        square.uv = {0, 0, 1, 1};
        square.size = {1, 1};
        frame = &square;
    }
    // All particles share one key, so they overlap in the order submitted, older ones underneath.
    const DrawKey key = SortingGroup::KeyFor(Owner(), renderer, layer_.Resolve(renderer, sortingLayer), order);
    const Affine toTarget =
        space == ParticleSpace::World ? renderer.WorldToTarget() : renderer.WorldToTarget() * Owner().WorldMatrix();
    const float aspect = frame->size.y / frame->size.x;
    for (const Particle& p : particles_) {
        const float t = Clamp01(p.age / p.lifetime);
        // endSize is a factor on the particle's own start size, not a size: 0 shrinks it to
        // nothing.
        const float s = p.size * Lerp(1, endSize, t);
        Color c = Color::Lerp(startColor, endColor, t);
        // Fades are shares of the lifetime: with fadeIn 0.2, a particle at t 0.1 has half its
        // alpha.
        if (fadeIn > 0 && t < fadeIn) c.a *= t / fadeIn;
        if (fadeOut > 0 && t > 1 - fadeOut) c.a *= (1 - t) / fadeOut;
        // Dividing by the frame's size makes s the width in units, whatever the picture's
        // resolution: a 64x32 frame with s 2 comes out 2 wide and 1 high.
        const Affine m =
            toTarget * Affine::Make(p.position, p.rotation, {s / frame->size.x, s * aspect / frame->size.y});
        renderer.AddQuad(key, *frame, m, c, blend);
    }
}

}  // namespace engine
