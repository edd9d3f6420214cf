/*
 * Turns uniform draws from the engine's generator into yes-or-no results, weighted indexes and
 * points in a circle. Both weighted picks share Walk.
 */
#include "foundation/RandomUtil.h"

#include "engine/core/Engine.h"

namespace {
float Draw(float max) { return engine::Engine::Current().GetRandom().Range(0.f, max); }

// Returns the first index whose running sum passes the draw: ratios 1, 3, 6 and draw 3.5 give sums
// 1, 4, so index 1. The strict comparison keeps a zero ratio from being picked here.
int Walk(const std::vector<float>& ratios, float draw) {
    float sum = 0;
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        sum += ratios[i];
        if (sum > draw) return static_cast<int>(i);
    }
    // Reached when no sum passes the draw, as when it equals the total.
    return 0;
}
}  // namespace

bool RandomUtil::RandomBoolByProb(float prob) { return Draw(1.f) < prob; }

engine::Vec2 RandomUtil::InsideUnitCircle() {
    auto& random = engine::Engine::Current().GetRandom();
    // Rejection keeps the spread even; three draws in four land inside.
    while (true) {
        const engine::Vec2 p{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
        if (p.LengthSquared() <= 1.f) return p;
    }
}

int RandomUtil::RandomPickByRatio(const std::vector<float>& ratioList) {
    float total = 0;
    for (float r : ratioList) total += r;
    if (total == 0) return -1;
    return Walk(ratioList, Draw(total));
}

int RandomUtil::RandomPickByRatio(const std::vector<float>& ratioList, float preCountSum) {
    return Walk(ratioList, Draw(preCountSum));
}
