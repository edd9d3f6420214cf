#pragma once
// The combat statistics a battle unit copies into itself when it is built and again after an
// upgrade, and the player-wide coin and gold bonuses the battle map pays out. The rules fill them;
// the battle only reads them. A new record is all zero.
#include <cstdint>
#include <string>

#include "data/ItemTypes.h"

struct UnitInfo {
    bool isBoss = false;
    std::string codeName;
    UNIT_TEAM team = UNIT_TEAM::NONE;
    float maxHp = 0;
    float moveSpeed = 0;
    ATACK_TYPE atkType = ATACK_TYPE::MELEE;
    std::string bullet;
    float attackDamage = 0;
    float attackTime = 0;  // seconds between attacks
    float attackRange = 0;
    int magazineCapacity = 0;
    float reloadTime = 0;
    float aoe = 0;
    float angle = 0;
    float viewRange = 0;
    float criticalChance = 0;
    float criticalDamage = 0;
    float multiShotChance = 0;
    int multiShotTarget = 0;
    float multiShotDamage = 0;
    float doubleShotChance = 0;
    float doubleShotDamage = 0;
    float deadHitChance = 0;
    float stunChance = 0;
    float stunTime = 0;
    float slowChance = 0;
    float slowPer = 0;
    float slowTime = 0;
    float knockChance = 0;
    float spawnTime = 0;
    float regen = 0;
    float healPerKill = 0;
    float damageReturn = 0;
    float dodgeChange = 0;
    float damageResist = 0;
};

struct CommonAttInfo {
    int64_t startCoint = 0;
    int64_t coinLevel = 0;
    int64_t coinPer100Kill = 0;
    int64_t goldPerLevel = 0;
    int64_t goldBoss = 0;
};
