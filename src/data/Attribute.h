#pragma once
// Every upgradable number of the player's side is an attribute. The member name is the key of the
// configuration's attribute tables and of every stored level ("ATK", "HP"), so the names and their
// order are part of the file format.
#include <boost/describe/enum.hpp>

enum class ATTRIBUTE {
    NONE = 0,
    ATK = 1,
    AS = 2,
    MAGAZINE_CAPACITY = 3,
    VIEW_RANGE = 4,
    ATK_RANGE = 5,
    CRIT = 6,
    CRIT_CHANGE = 7,
    DOUBLE_SHOT = 8,
    DOUBLE_SHOT_CHANCE = 9,
    MULTI_SHOT = 10,
    MULTI_SHOT_CHANCE = 11,
    MULTI_SHOT_TARGET = 12,
    SLOW_CHANCE = 13,
    SLOW = 14,
    RELOAD_TIME = 15,
    AOE = 16,
    ANGLE = 17,
    SPAWN_TIME = 18,
    HP = 19,
    REGEN = 20,
    DODGE = 21,
    DAMAGE_RESISTANT = 22,
    DAMAGE_RETURN = 23,
    SHILED = 24,
    HEAL_PER_KILL = 25,
    START_COIN = 26,
    COIN_LEVEL = 27,
    COIN_100_KILL = 28,
    GOLD_LEVEL = 29,
    GOLD_BOSS = 30,
    DRONE = 31,
    MINE = 32,
    ROBOT = 33,
};
BOOST_DESCRIBE_ENUM(ATTRIBUTE, NONE, ATK, AS, MAGAZINE_CAPACITY, VIEW_RANGE, ATK_RANGE, CRIT, CRIT_CHANGE, DOUBLE_SHOT,
                    DOUBLE_SHOT_CHANCE, MULTI_SHOT, MULTI_SHOT_CHANCE, MULTI_SHOT_TARGET, SLOW_CHANCE, SLOW,
                    RELOAD_TIME, AOE, ANGLE, SPAWN_TIME, HP, REGEN, DODGE, DAMAGE_RESISTANT, DAMAGE_RETURN, SHILED,
                    HEAL_PER_KILL, START_COIN, COIN_LEVEL, COIN_100_KILL, GOLD_LEVEL, GOLD_BOSS, DRONE, MINE, ROBOT)

// The rows the upgrade screen groups attributes into.
enum class ATT_GROUP { ATK_GROUP = 0, VEHICLE_GROUP = 1, RESOURCE_GROUP = 2, ALLIES_GROUP = 3 };
BOOST_DESCRIBE_ENUM(ATT_GROUP, ATK_GROUP, VEHICLE_GROUP, RESOURCE_GROUP, ALLIES_GROUP)
