#pragma once
// The player's armoured vehicle: it drives right along the road, carries its weapons and bumpers
// as units of their own in its grids, regenerates, turns weak below a fifth of its hit points,
// reacts to stones, drops and the end gate on the road, heals per kill and dies.
#include <string>
#include <vector>

#include "battle/UnitBase.h"
#include "engine/core/Routine.h"

class UnitBumper;
class UnitWeapon;
class VehicleSlotsHolder;

class UnitVehicle : public UnitAlly {
public:
    static void Describe(engine::Fields<UnitVehicle>& f);

    void Init() override;
    void UpdateBehavior() override;
    void HPRegentUpdate() override;
    void SetShow(bool isShow) override;
    float TakeDamage(UnitBase* sourceUnit, float damage, const std::vector<AttackEffect>* effects) override;
    void KillOther(UnitBase* target) override;
    void Dead() override;
    void OnContactBegin(const engine::Contact& contact) override;

    void LoadEquipment();
    void DisArm();
    bool IsHaveTargetInView();
    bool IsHaveTargetForFire();
    void PickUpFx();
    void HitObstacle();

    engine::Ref<VehicleSlotsHolder> mainWeaponGrid;
    engine::Ref<engine::SceneObject> topBodyJoin;
    engine::Ref<VehicleSlotsHolder> subWeaponGrid;
    engine::Ref<VehicleSlotsHolder> frontbumperGrid;
    engine::Ref<VehicleSlotsHolder> backbumperGrid;
    engine::Ref<engine::SceneObject> centerPoint;
    std::vector<engine::Ref<UnitWeapon>> weapons;
    std::vector<engine::Ref<UnitBumper>> bumpers;
    float weakHPLevel = 0.2f;
    bool isWeak = false;
    float hpTimer = 0;

private:
    // The bump over a stone: front wheels, then back wheels a collider's width later.
    engine::Routine ObstacleBump();
    void PlayBumpAnimation();
};
