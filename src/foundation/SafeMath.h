#pragma once
// Arithmetic on currencies. Balances, prices and rewards are signed 64-bit amounts that long play,
// big multipliers or a doctored document can push past the range; every such sum, product and
// float conversion saturates here instead of wrapping, so a price never turns negative and a
// reward never turns into a debt.
#include <cmath>
#include <cstdint>
#include <limits>

namespace SafeMath {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

constexpr int64_t Add(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? kMax : kMin;
    return out;
}

constexpr int64_t Sub(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_sub_overflow(a, b, &out)) return b < 0 ? kMax : kMin;
    return out;
}

constexpr int64_t Mul(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) return (a < 0) == (b < 0) ? kMax : kMin;
    return out;
}

constexpr int64_t ClampToZero(int64_t value) { return value < 0 ? 0 : value; }

// A real number as an amount: NaN is 0, the rest saturates at the range's ends.
inline int64_t FromDouble(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exact in a double; anything at or above it does not fit.
    if (value >= 9223372036854775808.0) return kMax;
    if (value < -9223372036854775808.0) return kMin;
    return static_cast<int64_t>(value);
}

// Cut toward zero, saturated.
inline int64_t Trunc(double value) { return FromDouble(std::trunc(value)); }

// Nearest whole number, halves to even, saturated.
inline int64_t RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    return FromDouble(std::nearbyint(value));  // the default rounding mode is to nearest, ties to even
}

}  // namespace SafeMath
