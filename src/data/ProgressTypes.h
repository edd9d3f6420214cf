#pragma once
// Steps of the player's journey: tutorials and one-off guides (saved by member name), the boot's
// progress events, leaderboards, and the kinds of the event features the configuration carries.
#include <boost/describe/enum.hpp>

// TEST is a second name for 1. It is left out of the described names, so a save always writes
// the key "OPEN_SCENE" (and the test framework's macro of that name is not tripped over).
enum class TUTORIAL { NONE = 0, OPEN_SCENE = 1, USE_COIN = 2, USE_GOLD = 3, USE_EQUIP = 4, CARD = 5, TEST = 1 };
BOOST_DESCRIBE_ENUM(TUTORIAL, NONE, OPEN_SCENE, USE_COIN, USE_GOLD, USE_EQUIP, CARD)

// One stage page of the home pager: the map it belongs to and its number, counted from 1 across maps.
struct MapStageItemData {
    int map = 0;
    int stage = 1;
};

enum class NPC_GUIDE { REVIEW = 0, GAME_SPEED = 1 };
BOOST_DESCRIBE_ENUM(NPC_GUIDE, REVIEW, GAME_SPEED)

enum class LoadEventType { START = 0, DATA_DONE = 1, CONFIG_DONE = 2, INIT_DONE = 3, LOAD_DONE = 4 };
BOOST_DESCRIBE_ENUM(LoadEventType, START, DATA_DONE, CONFIG_DONE, INIT_DONE, LOAD_DONE)

enum class LEADER_BOARD { NONE = 0, POWER = 1, ZOMBIE_KILL = 2 };
BOOST_DESCRIBE_ENUM(LEADER_BOARD, NONE, POWER, ZOMBIE_KILL)

enum class ACHIEVEMENT_TYPE { EVENT_PLAY = 0 };
BOOST_DESCRIBE_ENUM(ACHIEVEMENT_TYPE, EVENT_PLAY)

enum class LuckyWheelRewardType {
    GOLD = 0,
    GEM = 1,
    CRYSTAL = 2,
    GOLD_KEY = 3,
    CRYSTAL_KEY = 4,
    SPIN_TICKET = 5,
    COUNT = 6
};
BOOST_DESCRIBE_ENUM(LuckyWheelRewardType, GOLD, GEM, CRYSTAL, GOLD_KEY, CRYSTAL_KEY, SPIN_TICKET, COUNT)
