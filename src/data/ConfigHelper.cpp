/*
 * Holds the one configuration document and answers the game's questions about it. Lookups by code,
 * attribute or type go to the matching table of that document, and the equipment lookups first
 * read the kind of item from its code to pick the table. The value and price functions take an
 * attribute's curve and a level and touch no shared state. SetConfig replaces the document whole,
 * so a pointer taken from a lookup must not be kept across it.
 */
#include "data/ConfigHelper.h"

#include <boost/describe/enum_to_string.hpp>

#include <cmath>

#include "engine/core/Log.h"
#include "foundation/SafeMath.h"

namespace {
// Built on the first call, so code that runs early still finds an empty document rather than an
// unconstructed one.
GameConfig& Document() {
    static GameConfig config;
    return config;
}

// trunc(a * L) + trunc(base) * trunc(x^(L+1)): the power is cut on its own, so prices rise in
// steps. The parts are cut and summed with saturation, and a negative price counts as free.
int64_t Price(float base, float x, float a, int level) {
    // With base 10, x 1.5, a 2 and level 1, the linear part is 2 and the power 2.25 is cut to 2,
    // so the price is 2 + 10 * 2 = 22. At level 2 the power 3.375 is cut to 3 and the price is 4 +
    // 30 = 34.
    const float linear = a * static_cast<float>(level);
    const int64_t first = SafeMath::Trunc(static_cast<double>(linear));
    const int64_t scale = SafeMath::Trunc(static_cast<double>(base));
    const int64_t power = SafeMath::Trunc(std::pow(static_cast<double>(x), static_cast<double>(level) + 1.0));
    return SafeMath::ClampToZero(SafeMath::Add(first, SafeMath::Mul(scale, power)));
}

template <class T>
T ClampedRead(const std::vector<T>& list, int index) {
    // The sign is tested before the cast below: as an unsigned size, -1 would become huge and
    // wrongly give the last entry.
    if (index < 0 || list.empty()) return T{};
    if (static_cast<std::size_t>(index) >= list.size()) return list.back();
    return list[static_cast<std::size_t>(index)];
}
}  // namespace

GameConfig& ConfigHelper::Config() { return Document(); }
void ConfigHelper::SetConfig(GameConfig config) { Document() = std::move(config); }

const WeaponConfig* ConfigHelper::GetWeaponConfig(const std::string& codeName) {
    return Config().gamePlayCfg.weaponCfg.get(codeName);
}
const BumperConfig* ConfigHelper::GetBumperConfig(const std::string& codeName) {
    return Config().gamePlayCfg.bumperCfg.get(codeName);
}
const GadgetConfig* ConfigHelper::GetGadgetConfig(const std::string& codeName) {
    return Config().gamePlayCfg.gadgetCfg.get(codeName);
}
const VehicleConfig* ConfigHelper::GetVehicleConfig(const std::string& codeName) {
    return Config().gamePlayCfg.vehicleCfg.get(codeName);
}

const UnitEnemyConfig* ConfigHelper::GetUnitEnemyConfig(const std::string& codeName) {
    const UnitEnemyConfig* cfg = Config().gamePlayCfg.unitEnemyCfg.get(codeName);
    if (!cfg) engine::Log::Error("GetUnitConfigByCodeName null: {}", codeName);
    return cfg;
}

const AbilityConfig* ConfigHelper::GetAbilityCfg(const std::string& codeName) {
    return Config().gamePlayCfg.abilitiesCfg.get(codeName);
}
const AttributeLevelConfig* ConfigHelper::GetCommonAttCfg(ATTRIBUTE att) {
    return Config().gamePlayCfg.commonAttCfg.get(att);
}
const CardConfig* ConfigHelper::GetCardCfg(CARD_ATT att) {
    return Config().gamePlayCfg.cardFunctionCfg.listCards.get(att);
}
const ProductConfig* ConfigHelper::GetProductConfigByCodeName(const std::string& codeName) {
    return Config().monetizeCfg.shopConfig.productList.get(codeName);
}

// An unknown code counts as consumable. A caller that must tell the two apart has to look up the
// product itself.
PRODUCT_TYPE ConfigHelper::GetProductType(const std::string& codeName) {
    const ProductConfig* cfg = GetProductConfigByCodeName(codeName);
    return cfg ? cfg->GetProductType() : PRODUCT_TYPE::Consumable;
}

EQUIP_TYPE ConfigHelper::GetEquipmentType(std::string_view codeName) {
    // The order decides for a code that holds more than one mark: "G_W_1" is a weapon, because
    // "W_" is looked for first.
    if (codeName.find("W_") != std::string_view::npos) return EQUIP_TYPE::WEAPON;
    if (codeName.find("B_") != std::string_view::npos) return EQUIP_TYPE::BUMPER;
    if (codeName.find("G_") != std::string_view::npos) return EQUIP_TYPE::GADGET;
    return EQUIP_TYPE::NONE;
}

// The mark in the code alone picks the table, so an item listed under a table that does not fit
// its mark is not found. A code without a mark gives nullptr.
const EquipmentConfig* ConfigHelper::GetEquipmentCfg(const std::string& codeName) {
    switch (GetEquipmentType(codeName)) {
        case EQUIP_TYPE::WEAPON:
            return GetWeaponConfig(codeName);
        case EQUIP_TYPE::BUMPER:
            return GetBumperConfig(codeName);
        case EQUIP_TYPE::GADGET:
            return GetGadgetConfig(codeName);
        default:
            return nullptr;
    }
}

const AttributeLevelConfig* ConfigHelper::GetEquipmentAttCfg(const std::string& codeName, ATTRIBUTE att) {
    const EquipmentConfig* cfg = GetEquipmentCfg(codeName);
    return cfg ? cfg->attCfg.get(att) : nullptr;
}

const AttributeLevelConfig* ConfigHelper::GetVehicleAttCfg(const std::string& codeName, ATTRIBUTE att) {
    const VehicleConfig* cfg = GetVehicleConfig(codeName);
    return cfg ? cfg->attCfg.get(att) : nullptr;
}

// A constant attribute gives Base at every level and never reports its maximum. Otherwise Max
// chooses the curve: a Max other than 0 that lies below Base means the value falls, anything else
// means it rises.
float ConfigHelper::GetAttValue(const AttributeLevelConfig& cfg, int level, bool& isMax) {
    isMax = false;
    if (cfg.IsConstant()) return cfg.Base;
    const float l = static_cast<float>(level);
    if (cfg.Max != 0 && cfg.Base > cfg.Max) {
        // With Base 3, A 0.25 and Max 1, level 4 gives 2 and level 8 gives 1, where isMax turns
        // true.
        const float value = cfg.Base - cfg.A * l;  // a falling attribute, such as a reload time
        isMax = value <= cfg.Max;
        return value;
    }
    // With Base 10, X 1.5, A 2 and Max 25, level 2 gives 22.5 + 4 = 26.5, which is returned as it
    // is with isMax true. At level 0 the power is 1 and the value is Base. A Max of 0 means no
    // limit.
    const float power = static_cast<float>(std::pow(static_cast<double>(cfg.X), static_cast<double>(level)));
    const float value = cfg.Base * power + cfg.A * l;
    isMax = cfg.Max != 0 && value >= cfg.Max;
    return value;
}

int64_t ConfigHelper::GetAttUpgradeGoldPrice(const AttributeLevelConfig& cfg, int level) {
    return Price(cfg.goldBase, cfg.goldX, cfg.goldA, level);
}

int64_t ConfigHelper::GetAttUpgradeCointPrice(const AttributeLevelConfig& cfg, int level) {
    return Price(cfg.coinBase, cfg.coinX, cfg.coinA, level);
}

float ConfigHelper::GetValueInCfgList(const std::vector<float>& list, int index) { return ClampedRead(list, index); }
int ConfigHelper::GetValueInCfgList(const std::vector<int>& list, int index) { return ClampedRead(list, index); }

engine::Color ConfigHelper::GetColorCodeOfResource(RESOURCE_TYPE type) {
    switch (type) {
        case RESOURCE_TYPE::COIN:
            return engine::Color::Rgb(0xC9C9C9);
        case RESOURCE_TYPE::GOLD:
            return engine::Color::Rgb(0xFEAD1D);
        case RESOURCE_TYPE::GEM:
            return engine::Color::Rgb(0xA829EE);
        case RESOURCE_TYPE::CRYSTAL:
            return engine::Color::Rgb(0x2791E7);
    }
    // Reached by a value that has no case above.
    return engine::Color::White();
}

// Rewards are keyed by the position as decimal text, so position 3 looks up "3". There is no
// clamping: a position without an entry of its own gives nullptr, as does any other board.
const RewardConfig* ConfigHelper::GetLeaderBoardReward(LEADER_BOARD type, int pos) {
    if (type != LEADER_BOARD::ZOMBIE_KILL) return nullptr;
    return Config().leaderBoardCfg.topBossReward.get(std::to_string(pos));
}

// Unlike GetValueInCfgList, an index past the end gives nullptr and not the last step, so callers
// can tell that no step is left.
const AchievementStep* ConfigHelper::GetAchiementStepCfg(ACHIEVEMENT_TYPE type, int index) {
    const auto* steps = Config().achievementCfg.achievementList.get(type);
    if (!steps || index < 0 || static_cast<std::size_t>(index) >= steps->size()) return nullptr;
    return &(*steps)[static_cast<std::size_t>(index)];
}

int ConfigHelper::GetAchievementStepCount(ACHIEVEMENT_TYPE type) {
    const auto* steps = Config().achievementCfg.achievementList.get(type);
    return steps ? static_cast<int>(steps->size()) : 0;
}
