/*
 * Holds the few configuration methods that need more than a member read: turning a product's type
 * text into an enumerator, bounds-checked step lookup, scaling of wheel rewards and counting of
 * equipment attributes. Bad or missing input gets a fallback (Consumable, or null) and not an
 * error.
 */
#include "data/GameConfig.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/mp11.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

#include "data/ConfigHelper.h"
#include "foundation/SafeMath.h"

PRODUCT_TYPE ProductConfig::GetProductType() const {
    PRODUCT_TYPE type = PRODUCT_TYPE::Consumable;
    if (boost::describe::enum_from_string(productType.c_str(), type)) return type;
    // A number names a member too, as long as it is one.
    int number = 0;
    const char* end = productType.data() + productType.size();
    auto [at, ec] = std::from_chars(productType.data(), end, number);
    // The whole text must be a number: with "1x" parsing stops before the end, so the result is
    // Consumable.
    if (ec == std::errc() && at == end && !productType.empty()) {
        bool known = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<PRODUCT_TYPE>>(
            [&](auto d) { known = known || static_cast<int>(d.value) == number; });
        // The cast is made only after the number matched a described enumerator, so no unnamed
        // value leaves here.
        if (known) return static_cast<PRODUCT_TYPE>(number);
    }
    return PRODUCT_TYPE::Consumable;
}

const SeasonPassStepConfig* SeasonPassConfig::GetSeasonStepConfig(int step) const {
    if (step < 0 || static_cast<std::size_t>(step) >= StepsConfig.size()) return nullptr;
    return &StepsConfig[static_cast<std::size_t>(step)];
}

namespace {
int ScaledCount(int count, float mul) {
    // Clamped while still 64-bit, because narrowing first could wrap a large product. A count of 3
    // times 1.5 is 4.5 and becomes 4.
    const int64_t cut = SafeMath::Trunc(static_cast<double>(static_cast<float>(count) * mul));
    return static_cast<int>(std::clamp<int64_t>(cut, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void LuckyWheelReward::Multi(float mul) {
    resource.Multi(mul);
    goldTribeKey = ScaledCount(goldTribeKey, mul);
    crystalCaveKey = ScaledCount(crystalCaveKey, mul);
    spinTicket = ScaledCount(spinTicket, mul);
}

float EnemyCommonConfig::GetWaveUpAtk(int world) const { return ConfigHelper::GetValueInCfgList(waveUpAtk, world); }

int EquipmentConfig::GetNoneConstantAttCount() const {
    int count = 0;
    // Adds one for each attribute whose configuration is not constant.
    for (const auto& [att, cfg] : attCfg) count += cfg.IsConstant() ? 0 : 1;
    return count;
}
