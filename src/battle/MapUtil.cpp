/*
 * Picks a random appear sound by name and finds the nearest living, visible unit by a single pass
 * over a list.
 */
#include "battle/MapUtil.h"

#include "battle/UnitBase.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

std::string MapUtil::GetRandomAppearSound() {
    // The integer Range leaves out its upper bound, so 6 is never drawn.
    return "EnemyAppear" + std::to_string(engine::Engine::Current().GetRandom().Range(1, 6));
}

UnitBase* MapUtil::GetNearestUnitInRange(const UnitBase* centerUnit, const std::vector<engine::Ref<UnitBase>>& units,
                                         float range) {
    if (!centerUnit) return nullptr;
    const engine::Vec3 centre = centerUnit->Owner().Position();
    UnitBase* nearest = nullptr;
    float best = range;
    for (const auto& ref : units) {
        UnitBase* unit = ref.Get();
        if (!unit || unit == centerUnit || unit->isDead || unit->isInvisible) continue;
        const float distance = (unit->Owner().Position() - centre).Length();
        if (distance > range) continue;
        // The first candidate is taken even at exactly the range, where distance < best would
        // fail.
        if (!nearest || distance < best) {
            nearest = unit;
            best = distance;
        }
    }
    return nearest;
}
