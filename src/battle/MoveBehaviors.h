#pragma once
// The steering strategies: each turns its unit's movement order into one step of its physics body
// and into the model states MOVE, RUN, DETECT, IDLE and SLEEP. A unit kind owns one and calls
// MoveUpdate only in steps where the unit moves.
#include <optional>

#include "battle/UnitBehaviors.h"
#include "engine/core/Math.h"

class UnitDrone;

// The wander order in phases: walk along the unit's wander direction for 1 to 2 s, stand for 1 to 3
// s, then draw new times and a new direction. The timer runs in the unit's scaled time.
struct WanderPhases {
    enum class Phase { Walk, Stand, New };
    float moveArroundTimer = 0;
    float moveArroundMoveTime = 0;
    float moveArroundIdleTime = 0;
    // The phase of this step (a new phase draws its times and the unit's next direction); the
    // timer then moves on by the unit's scaled step time.
    Phase Next(UnitBase& unit);
};

// The vehicle's: straight at the point, unit or transform of its order.
class SimpleMoveUpdateBehavior : public IMoveUpdateBehavior {
public:
    using IMoveUpdateBehavior::IMoveUpdateBehavior;
    void MoveUpdate() override;
};

// What the two kinds that notice their target before walking at it keep: the wander phases, the
// time spent noticing and whether the unit is in a wander stop.
class NoticingMoveUpdateBehavior : public IMoveUpdateBehavior {
public:
    using IMoveUpdateBehavior::IMoveUpdateBehavior;

    WanderPhases wander;
    float detectTargetTimer = 0;
    bool isStopPhase = false;

protected:
    // True, with the unit in DETECT, while it is still noticing its target; bosses need no pause.
    bool Noticing(UnitBase& unit, bool needsPause);
};

// Enemies: a pause to notice a new target (bosses need none), then a walk at its hit point; when
// wandering, sometimes asleep in the stops.
class EnemyMoveUpdateBehavior : public NoticingMoveUpdateBehavior {
public:
    using NoticingMoveUpdateBehavior::NoticingMoveUpdateBehavior;
    void MoveUpdate() override;

    bool isSleep = false;
};

// Drones: fly at the order's goal; moves drones only (robots carry it and stay where they are).
class DroneMoveUpdateBehavior : public IMoveUpdateBehavior {
public:
    using IMoveUpdateBehavior::IMoveUpdateBehavior;
    void MoveUpdate() override;

    float moveArroundTimer = 0;  // not used by the drone's steering
    float moveArroundMoveTime = 0;
    float moveArroundIdleTime = 0;
    engine::Ref<UnitDrone> owner;
};

// Suicide robots: as the enemies' without the pause and without sleep.
class RobotMoveUpdateBehavior : public IMoveUpdateBehavior {
public:
    using IMoveUpdateBehavior::IMoveUpdateBehavior;
    void MoveUpdate() override;

    WanderPhases wander;
};

// Bystanders: run to a point, walk to a transform, notice the vehicle and walk to it, or wander.
class NPCMoveUpdateBehavior : public NoticingMoveUpdateBehavior {
public:
    using NoticingMoveUpdateBehavior::NoticingMoveUpdateBehavior;
    void MoveUpdate() override;
};

namespace steering {
// How a unit standing still weighs against one walking: walkers pressing on a unit that attacks,
// notices or rests slide round it instead of shoving it, so a crowd held against the vehicle keeps
// still instead of jostling the front row. At 200 a zombie pressed on by the rest of a crowd of 60
// creeps by 0.02 a second, and the vehicle ramming a standing crowd keeps 99 % of its speed.
constexpr float kStandingWeight = 200;

// Where a walk at a target unit aims: at its position, or where its model takes hits.
enum class Aim { Position, HitPoint };
// The unit vector from the unit to a point; zero when the two are (almost) at one place. Toward
// an object the direction is taken in three dimensions and its x and y are used.
engine::Vec2 DirectionTo(const UnitBase& unit, engine::Vec2 point);
engine::Vec2 DirectionTo(const UnitBase& unit, engine::Vec3 point);
// Toward the goal of a POS, TRAN or UNIT order (zero when the transform or unit has gone); none
// for any other order.
std::optional<engine::Vec2> ToGoal(const UnitBase& unit, Aim aim);
// Moves the unit's body by direction x speed x its scaled step time at its walking weight; logs
// when it has no body.
void Step(UnitBase& unit, engine::Vec2 direction, float speed);
// Stops the body (a unit that stands must not drift from the last push) and plants its feet.
void Halt(UnitBase& unit);
// The wander speed of the configuration.
float WanderSpeed();
// Where the target unit's model takes hits (its position without a model).
engine::Vec3 HitPointOf(const UnitBase& target);
}  // namespace steering
