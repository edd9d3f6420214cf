#pragma once
// The small shared vocabulary of a battle: what a unit is told to move to, which way it faces,
// what its model shows, and the extras one attack may carry. Stored and compared as integers.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>

enum class MOVE_TARGET_TYPE { NOT_SET = 0, POS = 1, TRAN = 2, UNIT = 3, ARROUND = 4, GUARD = 5 };
BOOST_DESCRIBE_ENUM(MOVE_TARGET_TYPE, NOT_SET, POS, TRAN, UNIT, ARROUND, GUARD)

enum class UNIT_FACE_DIRECTION { NOT_SET = 0, LEFT = 1, RIGHT = 2 };
BOOST_DESCRIBE_ENUM(UNIT_FACE_DIRECTION, NOT_SET, LEFT, RIGHT)

enum class MODEL_STATE { NONE = 0, MOVE = 1, RUN = 2, DETECT = 3, ATK = 4, IDLE = 5, SLEEP = 6, DEAD = 7 };
BOOST_DESCRIBE_ENUM(MODEL_STATE, NONE, MOVE, RUN, DETECT, ATK, IDLE, SLEEP, DEAD)

// The damage pipeline acts on CRIT, STUNT and SLOW; KNOCK_BACK and DEAD_HIT can be rolled but do
// nothing; the rest are names only.
enum class ATK_EFFECT {
    CRIT = 0,
    BOUNCE = 1,
    RANGER_BONUS = 2,
    STUNT = 3,
    SLOW = 4,
    KNOCK_BACK = 5,
    DEAD_HIT = 6,
    STACK_DAMAGE = 7,
    SAT_EFFECT = 8,
    DEAD_EXPLODE = 9
};
BOOST_DESCRIBE_ENUM(ATK_EFFECT, CRIT, BOUNCE, RANGER_BONUS, STUNT, SLOW, KNOCK_BACK, DEAD_HIT, STACK_DAMAGE, SAT_EFFECT,
                    DEAD_EXPLODE)

// One rolled effect of one attack. CRIT: mainValue is the damage factor. STUNT: mainValue is the
// duration. SLOW: mainValue is the fraction of speed removed, subValue the duration.
struct AttackEffect {
    AttackEffect() = default;
    explicit AttackEffect(ATK_EFFECT t) : type(t) {}
    ATK_EFFECT type = ATK_EFFECT::CRIT;
    float mainValue = 0;
    float subValue = 0;
};

// The extras rolled for the current attack.
struct UnitState {
    bool isDoubleShot = false;
    bool isMultiShot = false;
    bool isDeadHit = false;
};

// One attack animation as set on a model's template: its length at speed 1, the moment of the
// hit within it and its playback speed.
struct AtkAniInfo {
    std::string aniName;
    float aniDuration = 0;
    float procAtkTime = 0;
    float aniTimeScale = 0;
    float GetAniTime() const { return aniTimeScale == 0 ? aniDuration : aniDuration / aniTimeScale; }
};
BOOST_DESCRIBE_STRUCT(AtkAniInfo, (), (aniName, aniDuration, procAtkTime, aniTimeScale))

// A named attack animation of a model (by index into its attack list), such as "special".
struct AtkSpecialAni {
    std::string key;
    int aniIndex = 0;
};
BOOST_DESCRIBE_STRUCT(AtkSpecialAni, (), (key, aniIndex))
