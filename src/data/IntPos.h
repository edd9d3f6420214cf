#pragma once
// A cell of an equipment grid, or a footprint's width and height. (-1, -1) means off the grid.
// Column x grows to the right, row y upward; arithmetic wraps like the 32-bit values it stores.
#include <cstddef>
#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

struct IntPos {
    int x = 0;
    int y = 0;

    static constexpr IntPos None() { return {-1, -1}; }
    static constexpr IntPos zero() { return {0, 0}; }
    static constexpr IntPos one() { return {1, 1}; }
    bool operator==(const IntPos&) const = default;

    friend constexpr IntPos operator+(IntPos a, IntPos b) { return {Wrap(a.x, b.x, 1), Wrap(a.y, b.y, 1)}; }
    friend constexpr IntPos operator-(IntPos a, IntPos b) { return {Wrap(a.x, b.x, -1), Wrap(a.y, b.y, -1)}; }

    // Each coordinate hashes to itself, so (1, 1) and (2, 2) share a hash; grids are tiny.
    int GetHashCode() const { return x ^ y; }
    // "(3, 1)": the garage's drop log reads cells this way.
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

private:
    static constexpr int Wrap(int a, int b, int sign) {
        return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(sign) * static_cast<uint32_t>(b));
    }
};
BOOST_DESCRIBE_STRUCT(IntPos, (), (x, y))

template <>
struct std::hash<IntPos> {
    std::size_t operator()(const IntPos& p) const noexcept { return static_cast<std::size_t>(p.GetHashCode()); }
};
