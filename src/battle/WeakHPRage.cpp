/*
 * Watches the vehicle's hit points on each update and switches the rage on and off as they cross
 * the weak threshold. Whatever the rage changes is remembered as the value it left behind. A value
 * that no longer equals the remembered one was rewritten by someone else, which decides whether to
 * apply the rage again or to leave the value alone.
 */
#include "battle/WeakHPRage.h"

#include <algorithm>

#include "battle/UnitVehicle.h"
#include "battle/UnitWeapon.h"
#include "engine/core/SceneObject.h"

void WeakHPRage::Init(UnitBase* owner) {
    BaseAbility::Init(owner);
    unitVehicle = GetComponent<UnitVehicle>();
    // A card value of 0.5 gives 1.5, which cuts an attack time of 0.6 to 0.4. Without a config the
    // scale is 1 and the times stay unchanged.
    buffScale = (config ? config->value1 : 0) + 1;
    sped_.clear();
}

const std::vector<engine::Ref<UnitWeapon>>* WeakHPRage::Weapons() const {
    UnitVehicle* v = unitVehicle.Get();
    return v ? &v->weapons : nullptr;
}

void WeakHPRage::OnUpdate() {
    UnitBase* owner = Unit();
    UnitVehicle* v = unitVehicle.Get();
    if (!owner || !v) return;
    const float threshold = v->weakHPLevel * v->unitInfo.maxHp;
    // The rage starts at the threshold itself and ends only above it: with a threshold of 100, 100
    // starts it and 101 ends it.
    if (v->curHp <= threshold && !isInActive) {
        isInActive = true;
        owner->unitInfo.attackDamage += kRageDamage;
        ragedDamage_ = owner->unitInfo.attackDamage;
        Active();
    }
    if (isInActive && v->curHp > threshold) {
        isInActive = false;
        // A re-application since has already brought back the plain value.
        if (owner->unitInfo.attackDamage == ragedDamage_) owner->unitInfo.attackDamage -= kRageDamage;
        Deactive();
        return;
    }
    if (!isInActive) return;
    // Statistics re-applied during the rage (an upgrade) come at full length: rage them again.
    if (owner->unitInfo.attackDamage != ragedDamage_) {
        owner->unitInfo.attackDamage += kRageDamage;
        ragedDamage_ = owner->unitInfo.attackDamage;
    }
    for (Sped& s : sped_) {
        UnitWeapon* w = s.weapon.Get();
        if (!w || (w->unitInfo.attackTime == s.attackTime && w->unitInfo.reloadTime == s.reloadTime)) continue;
        w->unitInfo.attackTime /= buffScale;
        w->unitInfo.reloadTime /= buffScale;
        s.attackTime = w->unitInfo.attackTime;
        s.reloadTime = w->unitInfo.reloadTime;
    }
}

void WeakHPRage::SpeedUp(UnitWeapon& weapon) {
    weapon.unitInfo.attackTime /= buffScale;
    weapon.unitInfo.reloadTime /= buffScale;
    // Stored after the division, so that the exact comparisons in OnUpdate and Deactive match as
    // long as nobody else has written the times.
    sped_.push_back({engine::Ref<UnitWeapon>(&weapon), weapon.unitInfo.attackTime, weapon.unitInfo.reloadTime});
}

void WeakHPRage::Active() {
    sped_.clear();
    if (const auto* weapons = Weapons())
        for (const auto& ref : *weapons)
            if (UnitWeapon* w = ref.Get()) SpeedUp(*w);
}

void WeakHPRage::Deactive() {
    for (const Sped& s : sped_) {
        UnitWeapon* w = s.weapon.Get();
        if (!w) continue;
        // Only what the rage put on comes off; a fresh re-application is left as it is.
        if (w->unitInfo.attackTime == s.attackTime) w->unitInfo.attackTime *= buffScale;
        if (w->unitInfo.reloadTime == s.reloadTime) w->unitInfo.reloadTime *= buffScale;
    }
    sped_.clear();
}
