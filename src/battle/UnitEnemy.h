#pragma once
// One attacker of a wave, taken from its pool by the spawner: it wanders until an allied unit
// comes into view, pauses to notice it (bosses do not), walks at it and attacks it while it is in
// range. Its hit-point bar shows from its first hit; it shows damage numbers and a death effect
// along the killing blow, and goes back to its pool when it dies.
#include <vector>

#include "battle/AttackBehaviors.h"
#include "battle/UnitBase.h"
#include "foundation/ObjectPool.h"

class DeadFx;

class UnitEnemy : public UnitBase, public ObjectPoolBehavior<UnitEnemy> {
public:
    static void Describe(engine::Fields<UnitEnemy>& f);

    void Init() override;
    using UnitBase::ApplyInfo;
    // Every spawn: a first application for that wave, bar hidden, appear sound, shown.
    void ApplyInfo(const UnitInfo& info, MapBase* map, int wave);
    void UpdateBehavior() override;
    void CheckAttack() override;
    void AttackUpdate() override;
    void CheckTarget() override;
    float TakeDamage(UnitBase* sourceUnit, float damage, const std::vector<AttackEffect>* effects) override;
    void Dead() override;
    void OnContactEnd(const engine::Contact& contact) override;

    void OnInstantiate(ObjectPool<UnitEnemy>* fromPool) override { pool = fromPool; }
    void OnGetOutOfPool() override {}
    void OnBackToPool() override {}

    UnitBase* MakeDgmUnit() const { return makeDgmUnit.Get(); }

    static constexpr const char* SPECIAL_ANI_KEY = attack_cycle::SPECIAL_ANI_KEY;
    int wave = 0;
    bool isExtraUnit = false;
    ObjectPool<UnitEnemy>* pool = nullptr;  // the spawner's pool, which outlives its enemies
    AtkAniInfo aniInfo;
    engine::Ref<DeadFx> deadFx;
    engine::Ref<UnitBase> makeDgmUnit;

private:
    attack_cycle::CycleTarget cycleTarget_;
};

namespace unit_feedback {
// The damage number over a unit (effects on), red for a critical hit.
void ShowDamage(UnitBase& unit, float damage, const std::vector<AttackEffect>* effects);
// The death effect along the line from the attacker's fire point to the unit's hit point.
void PlayDeadFx(UnitBase& unit, DeadFx* deadFx, UnitBase* attacker);
// Bodies that leave a push behind stop when a contact with the vehicle, a bumper or an enemy ends.
void StopAfterContact(UnitBase& unit, const engine::Contact& contact);
}  // namespace unit_feedback
