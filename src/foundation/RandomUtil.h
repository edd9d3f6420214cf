#pragma once
// The probability test and the weighted pick behind critical hits, dodges, movement choices,
// reward rolls and the spawn tables. Every draw comes from the engine's one generator.
#include <vector>

#include "engine/core/Math.h"

class RandomUtil {
public:
    static bool RandomBoolByProb(float prob);
    // Index picked with chance proportional to its ratio; -1 when all are 0.
    static int RandomPickByRatio(const std::vector<float>& ratioList);
    // The same with the caller's total; never -1.
    static int RandomPickByRatio(const std::vector<float>& ratioList, float preCountSum);
    // A point drawn evenly from inside the circle of radius 1.
    static engine::Vec2 InsideUnitCircle();
};
