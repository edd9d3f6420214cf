#pragma once
// Clocks and chance, both handed to the engine so that a run can be replayed exactly.
#include <cstdint>
#include <memory>

namespace engine {

// What the frame loop reads once a frame.
struct Time {
    int64_t frame = 0;
    double gameTime = 0;  // scaled seconds; stops while the scale is 0
    double realTime = 0;  // unscaled seconds since start
    float deltaTime = 0;  // scaled length of this frame
    float realDeltaTime = 0;
    float timeScale = 1;
    float fixedStep = 0.02f;    // 0 means no physics steps
    float maxDeltaTime = 0.1f;  // a longer stall is clamped, never caught up
    bool inFixedStep = false;
};

// Real seconds since start and the local wall clock in ticks of 100 ns since 0001-01-01.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double RealSeconds() = 0;
    virtual int64_t WallTicks() = 0;
};

constexpr int64_t kTicksPerSecond = 10'000'000;

class SystemClock final : public Clock {
public:
    SystemClock();
    double RealSeconds() override;
    int64_t WallTicks() override;

private:
    int64_t startNanos_;
};

// Moves only when told: the drive tool and tests advance it frame by frame.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(int64_t wallTicksAtStart = kDefaultStart) : wall_(wallTicksAtStart) {}
    double RealSeconds() override { return seconds_; }
    int64_t WallTicks() override { return wall_ + static_cast<int64_t>(seconds_ * kTicksPerSecond); }
    void Advance(double seconds) { seconds_ += seconds; }
    // Moves the wall clock alone, as when the player changes the device's date.
    void ShiftWall(int64_t ticks) { wall_ += ticks; }
    // 2027-01-04 09:00 local: a fixed Monday morning, so replays agree.
    static constexpr int64_t kDefaultStart = 639'346'500'000'000'000;

private:
    double seconds_ = 0;
    int64_t wall_;
};

// A small, fast generator with the same results on every machine (xoshiro128**).
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    float Value();                         // [0, 1]
    float Range(float min, float max);     // [min, max]
    int Range(int min, int maxExclusive);  // [min, max); min when the range is empty
    bool Chance(float probability) { return Value() < probability; }

private:
    uint32_t s_[4]{};
};

}  // namespace engine
