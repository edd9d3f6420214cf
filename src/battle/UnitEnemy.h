#pragma once
// One attacker of a wave, taken from its pool by the spawner: it wanders until an allied unit
// comes into view, pauses to notice it (bosses do not), walks at it and attacks it while it is in
// range. Its hit-point bar shows from its first hit; it shows damage numbers and a death effect
// along the killing blow, and goes back to its pool when it dies.
#include "battle/FighterUnit.h"
#include "foundation/ObjectPool.h"

class UnitEnemy : public FighterUnit<UnitBase>, public ObjectPoolBehavior<UnitEnemy> {
public:
    static void Describe(engine::Fields<UnitEnemy>& f);

    void Init() override;
    void UpdateBehavior() override;

    void OnInstantiate(ObjectPool<UnitEnemy>* fromPool) override { pool = fromPool; }
    void OnGetOutOfPool() override {}
    void OnBackToPool() override {}

    UnitBase* MakeDgmUnit() const { return makeDgmUnit.Get(); }

    int wave = 0;
    bool isExtraUnit = false;
    ObjectPool<UnitEnemy>* pool = nullptr;  // the spawner's pool, which outlives its enemies

protected:
    // Every spawn is a new life for that wave, with no attacker yet.
    void OnNewLife(int newWave) override;
    void OnDeath() override;
};
