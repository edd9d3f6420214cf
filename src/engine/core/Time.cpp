/*
 * Supplies the engine's real clock and its random numbers. Elapsed time comes from a steady source
 * measured from construction, so changes to the system date do not disturb it, while local wall
 * time is worked out separately. The generator spreads one 64-bit seed over four words of state,
 * which each draw then advances.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
int64_t SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
}  // namespace

SystemClock::SystemClock() : startNanos_(SteadyNanos()) {}

double SystemClock::RealSeconds() { return static_cast<double>(SteadyNanos() - startNanos_) / 1e9; }

int64_t SystemClock::WallTicks() {
    const auto now = std::chrono::system_clock::now();
    const int64_t micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(micros / 1'000'000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // A microsecond is 10 ticks. The zone offset is in seconds, so at UTC+1 it adds 3600 *
    // 10,000,000 ticks.
    return kUnixEpochTicks + micros * 10 + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

namespace {
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    const uint64_t a = SplitMix(seed), b = SplitMix(seed);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    // From four zero words the shifts and xors could never leave zero, and each draw would be 0.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::NextU32() {
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

// The top 24 bits fit a float exactly, so both 0 and 1 can come out.
float Random::Value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Scales the draw to the span: for 3 to 7 the span is 4, and a draw of 2^31 gives 2^33 >> 32 =
    // 2, so 5.
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

}  // namespace engine
