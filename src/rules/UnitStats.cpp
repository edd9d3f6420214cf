// The combat records of battle units: the player's side from attribute values at MAIN (both levels
// and the cards), enemies from their configuration grown by map and wave.
#include <cmath>

#include "data/ConfigHelper.h"
#include "foundation/SafeMath.h"
#include "rules/GamePlayUtil.h"

namespace {

// Cut toward zero into 32 bits; out of range stops at the ends, NaN is 0.
int Int(float value) {
    // NaN has to be caught first: each comparison below is false for it, so it would reach the
    // cast, where the result is undefined.
    if (std::isnan(value)) return 0;
    const double cut = std::trunc(static_cast<double>(value));
    // The bounds are compared in double because float cannot hold 2147483647 and would round it up
    // to 2147483648. So 3e9 gives INT32_MAX, while 7.9 gives 7 and -2.7 gives -2.
    if (cut >= 2147483647.0) return INT32_MAX;
    if (cut <= -2147483648.0) return INT32_MIN;
    return static_cast<int>(cut);
}

// Weapons, bumpers and gadgets read their attributes through this one call, so all three use the
// same map type and therefore the same mix of levels.
float Item(const std::string& code, ATTRIBUTE att) {
    return GamePlayUtil::GetEquipmentAttFinalValue(MAP_TYPE::MAIN, code, att);
}

// Maps count from 1 and the list from 0, so map 1 reads entry 0. The wave is the exponent: a
// factor of 1.1 at wave 3 gives about 1.331, and wave 0 gives 1 whatever the factor is.
double Growth(const std::vector<float>& list, int map, int wave) {
    const double factor = ConfigHelper::GetValueInCfgList(list, map - 1);
    return std::pow(factor, static_cast<double>(wave));
}

}  // namespace

UnitInfo GamePlayUtil::BuildVehicleInfo(const std::string& codeName) {
    auto value = [&](ATTRIBUTE att) { return GetVehicleAttFinalValue(MAP_TYPE::MAIN, codeName, att); };
    UnitInfo info;
    info.codeName = codeName;
    info.team = UNIT_TEAM::ALLIES;
    info.maxHp = value(ATTRIBUTE::HP);
    // Without a configuration moveSpeed keeps the default of UnitInfo; the attribute values around
    // it are asked for all the same.
    if (const VehicleConfig* cfg = ConfigHelper::GetVehicleConfig(codeName)) info.moveSpeed = cfg->ms;
    info.atkType = ATACK_TYPE::MELEE;
    info.viewRange = 5;
    info.regen = value(ATTRIBUTE::REGEN);
    info.healPerKill = value(ATTRIBUTE::HEAL_PER_KILL);
    info.damageReturn = value(ATTRIBUTE::DAMAGE_RETURN);
    info.dodgeChange = value(ATTRIBUTE::DODGE);
    info.damageResist = value(ATTRIBUTE::DAMAGE_RESISTANT);
    return info;
}

UnitInfo GamePlayUtil::BuildWeaponInfo(const std::string& codeName) {
    UnitInfo info;
    info.codeName = codeName;
    info.team = UNIT_TEAM::ALLIES;
    if (const WeaponConfig* cfg = ConfigHelper::GetWeaponConfig(codeName)) {
        info.atkType = cfg->atkType;
        // Only ranged weapons name a bullet; for the other attack types the field keeps its
        // default.
        if (cfg->atkType == ATACK_TYPE::RANGE) info.bullet = cfg->bullet;
    }
    info.attackDamage = Item(codeName, ATTRIBUTE::ATK);
    // AS is a rate and attackTime the interval between attacks, so AS 4 gives 0.25. A rate of 0
    // divides to infinity in floating point, which is what keeps such a weapon from attacking.
    info.attackTime = 1.f / Item(codeName, ATTRIBUTE::AS);  // no AS: never attacks
    info.attackRange = Item(codeName, ATTRIBUTE::ATK_RANGE);
    // A weapon sees exactly as far as it shoots. This copies the field set just above, so it has
    // to stay after it.
    info.viewRange = info.attackRange;
    // Attribute values are floats while the magazine is a whole number; the fraction is dropped,
    // not rounded.
    info.magazineCapacity = Int(Item(codeName, ATTRIBUTE::MAGAZINE_CAPACITY));
    info.reloadTime = Item(codeName, ATTRIBUTE::RELOAD_TIME);
    info.aoe = Item(codeName, ATTRIBUTE::AOE);
    info.angle = Item(codeName, ATTRIBUTE::ANGLE);
    info.criticalChance = Item(codeName, ATTRIBUTE::CRIT_CHANGE);
    info.criticalDamage = Item(codeName, ATTRIBUTE::CRIT);
    info.multiShotChance = Item(codeName, ATTRIBUTE::MULTI_SHOT_CHANCE);
    info.multiShotTarget = Int(Item(codeName, ATTRIBUTE::MULTI_SHOT_TARGET));
    info.multiShotDamage = Item(codeName, ATTRIBUTE::MULTI_SHOT);
    info.doubleShotChance = Item(codeName, ATTRIBUTE::DOUBLE_SHOT_CHANCE);
    info.doubleShotDamage = Item(codeName, ATTRIBUTE::DOUBLE_SHOT);
    info.slowChance = Item(codeName, ATTRIBUTE::SLOW_CHANCE);
    info.slowPer = Item(codeName, ATTRIBUTE::SLOW);
    return info;
}

UnitInfo GamePlayUtil::BuildBumperInfo(const std::string& codeName) {
    UnitInfo info;
    info.codeName = codeName;
    info.team = UNIT_TEAM::ALLIES;
    info.maxHp = Item(codeName, ATTRIBUTE::HP);
    info.atkType = ATACK_TYPE::MELEE;
    info.attackDamage = Item(codeName, ATTRIBUTE::ATK);
    const float as = Item(codeName, ATTRIBUTE::AS);
    // With AS 0 the configured default rate divides instead, unlike weapons and gadgets, whose
    // interval becomes infinite.
    info.attackTime = 1.f / (as == 0 ? ConfigHelper::Config().gamePlayCfg.others.defaultBumperAs : as);
    return info;
}

UnitInfo GamePlayUtil::BuildGadgetUnitInfo(const std::string& codeName) {
    UnitInfo info;
    info.codeName = codeName;
    info.team = UNIT_TEAM::ALLIES;
    // This is 2 to the power of 31, which float holds exactly.
    info.maxHp = 2147483648.f;  // drones and robots are not meant to die
    info.atkType = ATACK_TYPE::RANGE;
    // Speed, bullet and both ranges come straight from the configuration and do not grow with
    // levels; damage, rate, magazine and the rest below are attribute values.
    if (const GadgetConfig* cfg = ConfigHelper::GetGadgetConfig(codeName)) {
        info.moveSpeed = cfg->ms;
        info.bullet = cfg->bullet;
        info.attackRange = cfg->atkRange;
        info.viewRange = cfg->viewRange;
    }
    info.attackDamage = Item(codeName, ATTRIBUTE::ATK);
    info.attackTime = 1.f / Item(codeName, ATTRIBUTE::AS);
    info.magazineCapacity = Int(Item(codeName, ATTRIBUTE::MAGAZINE_CAPACITY));
    info.reloadTime = Item(codeName, ATTRIBUTE::RELOAD_TIME);
    info.aoe = Item(codeName, ATTRIBUTE::AOE);
    info.spawnTime = Item(codeName, ATTRIBUTE::SPAWN_TIME);
    return info;
}

UnitInfo GamePlayUtil::BuildEnemyInfo(const std::string& codeName, int map, int wave) {
    UnitInfo info;
    info.isBoss = ConfigHelper::IsBoss(codeName);  // by the code alone
    info.codeName = codeName;
    info.team = UNIT_TEAM::ENEMY;
    const UnitEnemyConfig* cfg = ConfigHelper::GetUnitEnemyConfig(codeName);
    // An unknown code still returns a record with its boss mark, name and team, but health, damage
    // and ranges stay at their defaults.
    if (!cfg) return info;
    const EnemyCommonConfig& common = ConfigHelper::Config().gamePlayCfg.enemyCommonCfg;
    // Power and product in double, stored single: the growth compounds over every level.
    info.maxHp = static_cast<float>(Growth(common.waveUpHP, map, wave) * cfg->hp);
    // Attack has its own list of factors, so it can grow at another pace than health. With a base
    // of 100 and a factor of 1.05, wave 10 gives about 162.9.
    info.attackDamage = static_cast<float>(Growth(common.waveUpAtk, map, wave) * cfg->atk);
    info.moveSpeed = cfg->ms;
    info.atkType = cfg->atkType;
    if (cfg->atkType == ATACK_TYPE::RANGE) info.bullet = cfg->bullet;
    info.attackTime = 1.f / cfg->atkSpeed;
    info.attackRange = cfg->atkRange;
    info.viewRange = cfg->viewRange;
    info.criticalChance = cfg->critChance;
    info.criticalDamage = cfg->critDamage;
    info.doubleShotChance = cfg->doubleShotChance;
    return info;
}

CommonAttInfo GamePlayUtil::BuildCommonAttInfo() {
    auto value = [](ATTRIBUTE att) {
        // Coins and gold are counted whole, so the float is widened to double, which loses
        // nothing, and then cut.
        return SafeMath::Trunc(static_cast<double>(GetCommonAttFinalValue(MAP_TYPE::MAIN, att)));
    };
    CommonAttInfo info;
    info.startCoint = value(ATTRIBUTE::START_COIN);
    info.coinLevel = value(ATTRIBUTE::COIN_LEVEL);
    info.coinPer100Kill = value(ATTRIBUTE::COIN_100_KILL);
    info.goldPerLevel = value(ATTRIBUTE::GOLD_LEVEL);
    info.goldBoss = value(ATTRIBUTE::GOLD_BOSS);
    return info;
}
