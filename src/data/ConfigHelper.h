#pragma once
// The lookups through which the game reads the configuration, and the attribute and price curves.
// Every lookup reads the document in use at the moment of the call, so a document replaced during
// the boot is what every later call sees. A code or attribute the document lacks gives nullptr.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameConfig.h"
#include "engine/core/Math.h"

class ConfigHelper {
public:
    static constexpr const char* WORLD_PREFIX = "World";
    static constexpr const char* WAVE_PREFIX = "Wave";
    static constexpr const char* TURN_PREFIX = "Turn";
    static constexpr const char* DAY_PREFIX = "Day";
    static constexpr const char* LEVEL_PREFIX = "Level";
    static constexpr const char* ENEMY_WORLD_PREFIX = "E_W";

    // The document in use. The configuration loader replaces it whole; nothing else edits it.
    static GameConfig& Config();
    static void SetConfig(GameConfig config);

    static const WeaponConfig* GetWeaponConfig(const std::string& codeName);
    static const BumperConfig* GetBumperConfig(const std::string& codeName);
    static const GadgetConfig* GetGadgetConfig(const std::string& codeName);
    static const VehicleConfig* GetVehicleConfig(const std::string& codeName);
    // A missing enemy is logged: every enemy a spawn table names should be in the document.
    static const UnitEnemyConfig* GetUnitEnemyConfig(const std::string& codeName);
    static const AbilityConfig* GetAbilityCfg(const std::string& codeName);
    static const AttributeLevelConfig* GetCommonAttCfg(ATTRIBUTE att);
    static const CardConfig* GetCardCfg(CARD_ATT att);
    static const ProductConfig* GetProductConfigByCodeName(const std::string& codeName);
    static PRODUCT_TYPE GetProductType(const std::string& codeName);

    // The kind of an item read from its code: "W_", then "B_", then "G_", anywhere in the text.
    static EQUIP_TYPE GetEquipmentType(std::string_view codeName);
    static const EquipmentConfig* GetEquipmentCfg(const std::string& codeName);
    static const AttributeLevelConfig* GetEquipmentAttCfg(const std::string& codeName, ATTRIBUTE att);
    static const AttributeLevelConfig* GetVehicleAttCfg(const std::string& codeName, ATTRIBUTE att);
    static bool IsBoss(std::string_view codeName) { return codeName.find("Boss") != std::string_view::npos; }
    static bool IsVehicle(std::string_view codeName) { return codeName.find("V_") != std::string_view::npos; }

    // The value at a level. Never clamped at Max: isMax tells the rules to stop upgrading.
    static float GetAttValue(const AttributeLevelConfig& cfg, int level, bool& isMax);
    // Price of the upgrade from level to level + 1. Saturates, and is never negative.
    static int64_t GetAttUpgradeGoldPrice(const AttributeLevelConfig& cfg, int level);
    static int64_t GetAttUpgradeCointPrice(const AttributeLevelConfig& cfg, int level);

    // A negative index gives 0, one past the end the last entry; an empty list gives 0.
    static float GetValueInCfgList(const std::vector<float>& list, int index);
    static int GetValueInCfgList(const std::vector<int>& list, int index);

    static engine::Color GetColorCodeOfResource(RESOURCE_TYPE type);

    static const RewardConfig* GetLeaderBoardReward(LEADER_BOARD type, int pos);
    static const AchievementStep* GetAchiementStepCfg(ACHIEVEMENT_TYPE type, int index);
    static int GetAchievementStepCount(ACHIEVEMENT_TYPE type);
};
