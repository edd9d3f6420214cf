#pragma once
// A cell of an equipment grid, or a footprint's width and height. (-1, -1) means off the grid.
#include <boost/describe/class.hpp>

struct IntPos {
    int x = 0;
    int y = 0;

    static constexpr IntPos None() { return {-1, -1}; }
    bool operator==(const IntPos&) const = default;
};
BOOST_DESCRIBE_STRUCT(IntPos, (), (x, y))
