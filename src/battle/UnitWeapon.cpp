/*
 * Steps a weapon through attacking, reloading and looking for a target, one of them per update and
 * in that order of preference. The phases are linked by bulletRemain: each shot lowers it, an
 * empty magazine leads to a reload once the running cycle ends, and the reload refills it. A timer
 * at zero marks the first step of its phase, so attackTimer and reloadTimer must return to 0 when
 * the phase ends.
 */
#include "battle/UnitWeapon.h"

#include <limits>

#include "battle/AttackBehaviors.h"
#include "battle/MapBase.h"
#include "battle/ReloadIcon.h"
#include "battle/RigBoneFollow.h"
#include "battle/UnitBumper.h"
#include "battle/UnitModel.h"
#include "battle/UnitVehicle.h"
#include "battle/VehicleSlotsHolder.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/ProgressBar.h"
#include "foundation/SoundMusicManager.h"

namespace {
// Timers are only ever set to 0 or increased: below the smallest positive float is zero.
bool AtZero(float timer) { return timer < std::numeric_limits<float>::min(); }

// The fallback is also used when there is no sound manager to ask.
std::string SoundOrDefault(const std::string& name, const char* fallback) {
    SoundMusicManager* sounds = SoundMusicManager::Instance().Get();
    return sounds && sounds->isHaveSound(name) ? name : std::string(fallback);
}
}  // namespace

void UnitWeapon::Describe(engine::Fields<UnitWeapon>& f) {
    f.Inherit<UnitAlly>();
    f.Add("gunShell", &UnitWeapon::gunShell);
}

void UnitWeapon::Init() {
    UnitAlly::Init();
    reloadIcon = Owner().GetComponentInChildren<ReloadIcon>(true);
    procAtkBehavior = std::make_unique<ProcEffectAtkBehavior>();
    procAtkBehavior->Init(this);
    if (ProgressBar* bar = HpBar()) bar->Owner().SetActive(false);
}

void UnitWeapon::UpdateBehavior() {
    if (isDead) return;
    const bool wasAttacking = isAttacking;
    CheckAttack();
    if (isAttacking) {
        if (!wasAttacking) StartAttack();
        AttackUpdate();
        return;
    }
    CheckReload();
    if (isReloading)
        ReloadUpdate();
    else
        CheckTarget();
}

void UnitWeapon::CheckAttack() {
    isAttacking = false;
    // Stun is tested before the started cycle, so it holds that up as well.
    if (isDead || isStunning) return;
    // A started cycle always runs to its end, so a weapon never stops between its hit and its end.
    if (isAttacked) {
        isAttacking = true;
        return;
    }
    UnitBase* target = TargetUnit();
    // The magazine counts only for starting a cycle. After the last shot bulletRemain is 0, yet
    // isAttacked keeps the attack going until attackTime has passed.
    isAttacking = bulletRemain > 0 && target && target->CanBeAttacked(this) && IsInRange(target);
}

// One cycle, with procDmgMoment 0.25, attackTime 0.55 and steps of 0.1: the first step builds the
// effects and picks the animation, the third (0.3) fires, and the sixth (0.6) resets the cycle.
void UnitWeapon::AttackUpdate() {
    UnitModel* m = Model();
    if (AtZero(attackTimer)) {
        atkEffects = BuildAtkEffect(unitInfo);
        BuildAtkAttribute();
        // The moment of the hit comes from the animation just picked, so it can differ from one
        // cycle to the next.
        if (!isAttacked && m) procDmgMoment = m->PickAtkAni().procAtkTime;
        if (m) m->SetState(MODEL_STATE::ATK);
    }
    attackTimer += ScaledStepTime();
    if (attackTimer > procDmgMoment && !isAttacked) {
        isAttacked = true;
        if (procAtkBehavior) procAtkBehavior->ProcAtk();
        PlayFireSound(unitInfo.codeName);
        if (DataManager::userData.settingData.IsFx)
            if (engine::ParticleSystem* shell = gunShell.Get()) shell->Emit(1);
        --bulletRemain;
    } else if (attackTimer > unitInfo.attackTime) {
        attackTimer = 0;
        isAttacked = false;
    }
    UpdateFaceDirection();
}

void UnitWeapon::CheckReload() { isReloading = bulletRemain <= 0; }

void UnitWeapon::ReloadUpdate() {
    // The sound and the icon's countdown start once per reload, on its first step.
    if (AtZero(reloadTimer)) {
        PlayReloadSound(unitInfo.codeName);
        if (ReloadIcon* icon = reloadIcon.Get()) icon->SetCoolDown(unitInfo.reloadTime);
    }
    reloadTimer += StepTime();  // a slowed weapon still reloads at full speed
    if (unitInfo.reloadTime < reloadTimer) {
        isReloading = false;
        reloadTimer = 0;
        // Filling the magazine is what lets CheckAttack start a cycle again; CheckReload works out
        // isReloading afresh from this count.
        bulletRemain = unitInfo.magazineCapacity;
    }
}

void UnitWeapon::KillOther(UnitBase* target) {
    // The weapon gains nothing itself. Without an owner vehicle the kill has no effect here.
    if (UnitBase* vehicle = ownerVehicle.Get()) vehicle->KillOther(target);
}

// Looks through the map's list and not at the current target, and ignores the magazine, so it can
// be true during a reload.
bool UnitWeapon::IsHaveTargetForFire() {
    MapBase* m = Map();
    if (!m) return false;
    for (const auto& ref : m->GetTargetList(this))
        if (UnitBase* u = ref.Get(); u && u->CanBeAttacked(this) && IsInRange(u)) return true;
    return false;
}

void UnitWeapon::PlayFireSound(const std::string& wCodeName) {
    GameUtil::PlaySound(SoundOrDefault(wCodeName + "_shot", "W_default_shot"));
}

void UnitWeapon::PlayReloadSound(const std::string& wCodeName) {
    GameUtil::PlaySound(SoundOrDefault(wCodeName + "_reload", "W_default_reload"));
}

void RegisterVehicleComponents() {
    engine::ComponentTypes::Register<UnitVehicle>("UnitVehicle");
    engine::ComponentTypes::Register<UnitWeapon>("UnitWeapon");
    engine::ComponentTypes::Register<UnitBumper>("UnitBumper");
    engine::ComponentTypes::Register<VehicleSlotsHolder>("VehicleSlotsHolder");
    engine::ComponentTypes::Register<ReloadIcon>("ReloadIcon");
    engine::ComponentTypes::Register<RigBoneFollow>("RigBoneFollow");
}
