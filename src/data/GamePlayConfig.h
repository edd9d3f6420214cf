#pragma once
// The gameplay half of the configuration: units, equipment, vehicles, attribute curves, abilities,
// cards, spawn tables and game speeds. Every value comes from the document; a record left out of
// it reads as zeros.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "data/Attribute.h"
#include "data/CardTypes.h"
#include "data/IntPos.h"
#include "data/ItemTypes.h"
#include "data/OrderedMap.h"
#include "data/RewardConfig.h"
#include "data/SpawnConfig.h"

// The growth of one attribute: its value curve and the gold and coin price curves of its levels.
struct AttributeLevelConfig {
    float Base = 0;
    float X = 0;
    float A = 0;
    float Max = 0;
    float goldBase = 0;
    float goldX = 0;
    float goldA = 0;
    float coinBase = 0;
    float coinX = 0;
    float coinA = 0;

    // A constant attribute has the same value at every level.
    bool IsConstant() const { return X == 0 && A == 0; }
};
BOOST_DESCRIBE_STRUCT(AttributeLevelConfig, (), (Base, X, A, Max, goldBase, goldX, goldA, coinBase, coinX, coinA))

using AttributeTable = OrderedMap<ATTRIBUTE, AttributeLevelConfig>;

struct Others {
    float screenRefRatio = 0;
    float mapWidth = 0;
    float mapHeight = 0;
    float topHubOffset = 0;
    float bottomHubOffset = 0;
    std::string firstVehicle;  // the vehicle of a save that has no progress at all
    float bounceRange = 0;
    float spawnDistance = 0;
    float spawnAreaHeight = 0;
    std::string defaultVehicle;
    std::string defaultWeapon;
    int mainMapStartCoin = 0;
    float defaultBumperAs = 0;  // attacks per second of a bumper whose AS is 0
    float levelGiftRate = 0;
    int levelGiftRateOffset = 0;
    std::vector<float> zoomPercents;
};
BOOST_DESCRIBE_STRUCT(Others, (),
                      (screenRefRatio, mapWidth, mapHeight, topHubOffset, bottomHubOffset, firstVehicle, bounceRange,
                       spawnDistance, spawnAreaHeight, defaultVehicle, defaultWeapon, mainMapStartCoin, defaultBumperAs,
                       levelGiftRate, levelGiftRateOffset, zoomPercents))

struct EnemyCommonConfig {
    // Growth per map, indexed by map - 1; the last entry serves every later map.
    std::vector<float> waveUpAtk;
    std::vector<float> waveUpHP;
    int waveCountForUpCoin = 0;
    int waveUpCoin = 0;
    float moveArroundSpeed = 0;

    float GetWaveUpAtk(int world) const;
};
BOOST_DESCRIBE_STRUCT(EnemyCommonConfig, (), (waveUpAtk, waveUpHP, waveCountForUpCoin, waveUpCoin, moveArroundSpeed))

// What enemies and vehicles share.
struct UnitConfig {
    ATACK_TYPE atkType = ATACK_TYPE::MELEE;
    float atk = 0;
    float hp = 0;
    float ms = 0;        // move speed
    float atkSpeed = 0;  // attacks per second
    float atkRange = 0;
    float viewRange = 0;
    std::string bullet;  // projectile of a RANGE unit
    OrderedMap<std::string, int> skills;
};
BOOST_DESCRIBE_STRUCT(UnitConfig, (), (atkType, atk, hp, ms, atkSpeed, atkRange, viewRange, bullet, skills))

struct UnitEnemyConfig : UnitConfig {
    RewardRandomConfig deadReward;
    float critDamage = 0;
    float critChance = 0;
    float doubleShotChance = 0;
};
BOOST_DESCRIBE_STRUCT(UnitEnemyConfig, (UnitConfig), (deadReward, critDamage, critChance, doubleShotChance))

struct VehicleConfig : UnitConfig {
    AttributeTable attCfg;
    int price = 0;  // gems
    IntPos size;    // the vehicle's grid
};
BOOST_DESCRIBE_STRUCT(VehicleConfig, (UnitConfig), (attCfg, price, size))

// What weapons, bumpers and gadgets share.
struct EquipmentConfig {
    AttributeTable attCfg;
    IntPos size;  // footprint in grid cells

    int GetNoneConstantAttCount() const;
};
BOOST_DESCRIBE_STRUCT(EquipmentConfig, (), (attCfg, size))

struct WeaponConfig : EquipmentConfig {
    ATACK_TYPE atkType = ATACK_TYPE::MELEE;
    WEAPON_TYPE type = WEAPON_TYPE::NONE;
    std::string bullet;
};
BOOST_DESCRIBE_STRUCT(WeaponConfig, (EquipmentConfig), (atkType, type, bullet))

struct BumperConfig : EquipmentConfig {};
BOOST_DESCRIBE_STRUCT(BumperConfig, (EquipmentConfig), ())

struct GadgetConfig : EquipmentConfig {
    GADGET_TYPE type = GADGET_TYPE::NONE;
    ATACK_TYPE atkType = ATACK_TYPE::MELEE;
    float ms = 0;
    float viewRange = 0;
    float atkRange = 0;
    std::string bullet;
    std::string abilityName;  // the ability the gadget's unit carries
};
BOOST_DESCRIBE_STRUCT(GadgetConfig, (EquipmentConfig), (type, atkType, ms, viewRange, atkRange, bullet, abilityName))

struct AbilityConfig {
    std::string script;  // the ability kind
    std::vector<std::string> effects;
    float value1 = 0;
    float value2 = 0;
    std::string stringValue;
};
BOOST_DESCRIBE_STRUCT(AbilityConfig, (), (script, effects, value1, value2, stringValue))

struct EffectConfig {
    float value1 = 0;
    float value2 = 0;
};
BOOST_DESCRIBE_STRUCT(EffectConfig, (), (value1, value2))

struct GameSpeedInfo {
    float display = 0;  // the multiplier shown
    float value = 0;    // the time scale applied
};
BOOST_DESCRIBE_STRUCT(GameSpeedInfo, (), (display, value))

struct CardConfig {
    std::vector<float> values;  // the value at card level L is entry L - 1
    CARD_BUFF_TARGET target = CARD_BUFF_TARGET::VEHICLE;
    WEAPON_TYPE buffWeaponType = WEAPON_TYPE::NONE;
    GADGET_TYPE buffGadgetType = GADGET_TYPE::NONE;
    CARD_BUFF_TYPE buffType = CARD_BUFF_TYPE::ADD;
    ATTRIBUTE buffAtt = ATTRIBUTE::NONE;
    std::string abilityName;  // of a SPECIAL_ABILITY card
};
BOOST_DESCRIBE_STRUCT(CardConfig, (), (values, target, buffWeaponType, buffGadgetType, buffType, buffAtt, abilityName))

struct CardFunctionConfig {
    int levelUnlock = 0;
    int roll1Price = 0;
    int quantityForLevelUp = 0;
    int maxCardLevel = 0;
    int setCount = 0;
    int maxSlot = 0;
    std::vector<int> gemUnlockPrice;
    OrderedMap<CARD_ATT, CardConfig> listCards;
    std::vector<CARD_ATT> gdForFirstCard;  // the pool of a player's first roll
};
BOOST_DESCRIBE_STRUCT(CardFunctionConfig, (),
                      (levelUnlock, roll1Price, quantityForLevelUp, maxCardLevel, setCount, maxSlot, gemUnlockPrice,
                       listCards, gdForFirstCard))

struct GamePlayConfig {
    Others others;
    EnemyCommonConfig enemyCommonCfg;
    OrderedMap<std::string, UnitEnemyConfig> unitEnemyCfg;
    OrderedMap<std::string, WeaponConfig> weaponCfg;
    OrderedMap<std::string, BumperConfig> bumperCfg;
    OrderedMap<std::string, GadgetConfig> gadgetCfg;
    std::vector<int> unlockGadgetPrices;  // gems
    OrderedMap<std::string, VehicleConfig> vehicleCfg;
    AttributeTable commonAttCfg;  // the player-wide attributes
    OrderedMap<std::string, AbilityConfig> abilitiesCfg;
    CardFunctionConfig cardFunctionCfg;
    std::vector<int> mainMapCPs;
    SpawnPassiveCfg legacySpawnCfg;
    SpawnFixedTimeCfg mainSpawmCfg;
    SpawnFixedTimeCfg testSpawmCfg;
    std::vector<std::string> listDropEquipment;  // one item per stage, in order
    std::vector<GameSpeedInfo> listGameSpeed;
    int startGameSpeedIndex = 0;
    int maxFreeGameSpeedIndex = 0;
    int iapGameSpeedIndex = 0;

    const WeaponConfig* GetWeaponConfig(const std::string& codeName) const { return weaponCfg.get(codeName); }
};
BOOST_DESCRIBE_STRUCT(GamePlayConfig, (),
                      (others, enemyCommonCfg, unitEnemyCfg, weaponCfg, bumperCfg, gadgetCfg, unlockGadgetPrices,
                       vehicleCfg, commonAttCfg, abilitiesCfg, cardFunctionCfg, mainMapCPs, legacySpawnCfg,
                       mainSpawmCfg, testSpawmCfg, listDropEquipment, listGameSpeed, startGameSpeedIndex,
                       maxFreeGameSpeedIndex, iapGameSpeedIndex))

// Pieces the document does not hold; kept as the shapes other code may want.
struct CameraConfig {
    float mapWidth = 0;
    float mapHight = 0;
    float camPosXoffset = 0;
    float camPosYoffset = 0;
};
BOOST_DESCRIBE_STRUCT(CameraConfig, (), (mapWidth, mapHight, camPosXoffset, camPosYoffset))

struct AttributeLockConfig {
    std::vector<ATTRIBUTE> atts;
    int price = 0;
};
BOOST_DESCRIBE_STRUCT(AttributeLockConfig, (), (atts, price))

struct WeaponCommonConfig {
    int quantityPerLevel = 0;
};
BOOST_DESCRIBE_STRUCT(WeaponCommonConfig, (), (quantityPerLevel))
