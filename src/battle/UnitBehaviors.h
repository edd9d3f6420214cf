#pragma once
// The strategy interfaces a unit kind plugs into its physics step: how it steers and how a hit is
// delivered. The unit owns its strategy objects; a strategy keeps only a handle to its unit.
#include "engine/core/Object.h"

class UnitBase;

// One steering step of the unit's movement order. The base does nothing.
class IMoveUpdateBehavior {
public:
    IMoveUpdateBehavior() = default;
    explicit IMoveUpdateBehavior(UnitBase* owner);
    virtual ~IMoveUpdateBehavior() = default;
    virtual void MoveUpdate() {}

protected:
    UnitBase* Unit() const;  // nullptr once the unit is gone
    engine::Ref<UnitBase> unit;
};

// Turns the moment of a hit into projectiles or direct damage.
class IProcAtkBehavior {
public:
    virtual ~IProcAtkBehavior() = default;
    virtual void Init(UnitBase* owner) = 0;
    virtual void ProcAtk() = 0;
    virtual void ProcDmg(bool isMainShot) = 0;
};

// Declared for completeness: nothing sets it on a unit.
class IAttackUpdateBehavior {
public:
    virtual ~IAttackUpdateBehavior() = default;
    virtual void Attack(UnitBase* unit) = 0;
};
