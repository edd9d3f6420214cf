#pragma once
// Two small helpers of the battle map: the name of a random enemy-appear sound, and the nearest
// live, visible unit of a list around another unit.
#include <string>
#include <vector>

#include "engine/core/Object.h"

class UnitBase;

namespace MapUtil {
// "EnemyAppear1" to "EnemyAppear5", each as likely.
std::string GetRandomAppearSound();
// The unit of the list nearest to centerUnit (distance in 3D, at most range), other than
// centerUnit, not dead and not invisible; the first found wins a tie; nullptr when none.
UnitBase* GetNearestUnitInRange(const UnitBase* centerUnit, const std::vector<engine::Ref<UnitBase>>& units,
                                float range);
}  // namespace MapUtil
