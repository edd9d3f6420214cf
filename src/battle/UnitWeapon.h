#pragma once
// A weapon mounted in one of the vehicle's racks: a unit of its own that never moves, picks the
// nearest enemy in its range, fires one shot per attack cycle until its magazine is empty, then
// reloads. Enemies never target it; its kills heal the vehicle.
#include <string>

#include "battle/UnitBase.h"

namespace engine {
class ParticleSystem;
}
class ReloadIcon;

class UnitWeapon : public UnitAlly {
public:
    static void Describe(engine::Fields<UnitWeapon>& f);

    void Init() override;
    void UpdateBehavior() override;
    void CheckAttack() override;
    void AttackUpdate() override;
    void KillOther(UnitBase* target) override;
    virtual void CheckReload();
    virtual void ReloadUpdate();

    // Whether some enemy can be attacked by the weapon and is within its range now.
    bool IsHaveTargetForFire();
    static void PlayFireSound(const std::string& wCodeName);
    static void PlayReloadSound(const std::string& wCodeName);
    void StartReload() {}

    engine::Ref<ReloadIcon> reloadIcon;
    engine::Ref<engine::ParticleSystem> gunShell;  // spent cases thrown out per shot; may be absent
    bool isReloading = false;
    float reloadTimer = 0;
    int bulletRemain = 0;  // a new weapon starts empty and reloads first
    float procDmgMoment = 0;
    engine::Ref<UnitBase> ownerVehicle;
};

void RegisterVehicleComponents();
