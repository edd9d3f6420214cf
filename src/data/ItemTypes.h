#pragma once
// The kinds of things the game counts and fights with: currencies, equipment, attack styles, teams
// and maps. The configuration and the save name them by number, or by member name as keys.
#include <boost/describe/enum.hpp>

// COIN is earned and spent inside a battle; the other three last.
enum class RESOURCE_TYPE { COIN = 0, GOLD = 1, GEM = 2, CRYSTAL = 3 };
BOOST_DESCRIBE_ENUM(RESOURCE_TYPE, COIN, GOLD, GEM, CRYSTAL)

enum class EQUIP_TYPE { NONE = 0, WEAPON = 1, BUMPER = 2, GADGET = 3 };
BOOST_DESCRIBE_ENUM(EQUIP_TYPE, NONE, WEAPON, BUMPER, GADGET)

enum class ATACK_TYPE { MELEE = 0, RANGE = 1 };
BOOST_DESCRIBE_ENUM(ATACK_TYPE, MELEE, RANGE)

enum class WEAPON_TYPE {
    NONE = 0,
    ALL = 1,
    PISTOL = 2,
    SHOT_GUN = 3,
    L_RIFLE = 4,
    H_RIFLE = 5,
    S_RIFLE = 6,
    GRENADE = 7
};
BOOST_DESCRIBE_ENUM(WEAPON_TYPE, NONE, ALL, PISTOL, SHOT_GUN, L_RIFLE, H_RIFLE, S_RIFLE, GRENADE)

enum class GADGET_TYPE { NONE = 0, DRONE = 1, ROBOT = 2 };
BOOST_DESCRIBE_ENUM(GADGET_TYPE, NONE, DRONE, ROBOT)

enum class UNIT_TEAM { NONE = 0, ALLIES = 1, ENEMY = 2 };
BOOST_DESCRIBE_ENUM(UNIT_TEAM, NONE, ALLIES, ENEMY)

// NONE is outside battle (permanent levels, gold prices); MAIN the main battle (in-battle levels
// on top, coin prices). GOLD and TD are treated as NONE.
enum class MAP_TYPE { NONE = 0, MAIN = 1, GOLD = 2, TD = 3 };
BOOST_DESCRIBE_ENUM(MAP_TYPE, NONE, MAIN, GOLD, TD)
