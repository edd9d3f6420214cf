#include "battle/FighterUnit.h"

#include <limits>

#include "battle/DeadFx.h"
#include "battle/UnitModel.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "foundation/FormatUtil.h"
#include "foundation/LbVector.h"
#include "foundation/ProgressBar.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkCommon.h"

namespace {
// The damage number over a unit (effects on), red for a critical hit.
void ShowDamage(UnitBase& unit, float damage, const std::vector<AttackEffect>* effects) {
    if (!DataManager::userData.settingData.IsFx) return;
    bool crit = false;
    if (effects)
        for (const AttackEffect& e : *effects) crit = crit || e.type == ATK_EFFECT::CRIT;
    const std::string number = FormatUtil::FormatNumber(damage, 3);
    unit.ShowTextFx(crit ? FormatUtil::ColorText(number, "D93D3D") : number, 1);
}

// The death effect along the line from the attacker's fire point to the unit's hit point.
void PlayDeadFx(UnitBase& unit, DeadFx* deadFx, UnitBase* attacker) {
    if (!deadFx || !DataManager::userData.settingData.IsFx) return;
    UnitModel* mine = unit.Model();
    UnitModel* theirs = attacker ? attacker->Model() : nullptr;
    const engine::Vec2 from =
        theirs ? theirs->GetFirePoint().Position().XY() : (attacker ? attacker->Position() : unit.Position());
    const engine::Vec2 to = mine ? mine->GetHitPoint().Position().XY() : unit.Position();
    deadFx->Play(LbVector::GetAngleWithHorizontal(from, to));
}

// Bodies that leave a push behind stop when a contact with the vehicle, a bumper or an enemy ends.
void StopAfterContact(UnitBase& unit, const engine::Contact& contact) {
    const engine::SceneObject* other = contact.other.Get();
    if (!other) return;
    if (other->CompareTag(RkCommon::TAG_VEHICLE) || other->CompareTag(RkCommon::TAG_BUMPER) ||
        other->CompareTag(RkCommon::TAG_ENEMY))
        if (engine::Body* body = unit.Rigid()) body->SetVelocity({0, 0});
}
}  // namespace

template <class Base>
void FighterUnit<Base>::Describe(engine::Fields<FighterUnit>& f) {
    f.template Inherit<Base>();
    f.Add("deadFx", &FighterUnit::deadFx);
}

template <class Base>
void FighterUnit<Base>::Init() {
    Base::Init();
    this->procAtkBehavior = std::make_unique<ProcEffectAtkBehavior>();
    this->procAtkBehavior->Init(this);
    if (!deadFx) deadFx = this->Owner().template GetComponentInChildren<DeadFx>(true);
}

template <class Base>
void FighterUnit<Base>::ApplyInfo(const UnitInfo& info, MapBase* newMap, int wave) {
    Base::ApplyInfo(info, newMap, true);
    OnNewLife(wave);
    if (ProgressBar* bar = this->HpBar()) bar->Owner().SetActive(false);
    GameUtil::PlaySound(GamePlayUtil::GetRandomEnemyAppearSound());
    this->SetShow(true);
}

template <class Base>
void FighterUnit<Base>::CheckAttack() {
    this->isAttacking = attack_cycle::StandardReady(*this);
}

template <class Base>
void FighterUnit<Base>::AttackUpdate() {
    attack_cycle::StandardUpdate(*this, aniInfo, cycleTarget_, false);
}

template <class Base>
void FighterUnit<Base>::CheckTarget() {
    UnitBase* found = this->GetNearestTargetInView();
    this->targetUnit = found;
    if (found) {
        this->moveTargetType = MOVE_TARGET_TYPE::UNIT;
        // From its first sighting on, the unit searches the whole map.
        this->unitInfo.viewRange = std::numeric_limits<float>::max();
    } else if (this->moveTargetType == MOVE_TARGET_TYPE::UNIT) {
        this->moveTargetType = MOVE_TARGET_TYPE::ARROUND;
    }
}

template <class Base>
float FighterUnit<Base>::TakeDamage(UnitBase* sourceUnit, float damage, const std::vector<AttackEffect>* effects) {
    // A corpse (for an enemy, one waiting in its pool) shows nothing: no bar, no number.
    if (this->isDead) return 0;
    if (ProgressBar* bar = this->HpBar()) bar->Owner().SetActive(true);
    const float dealt = Base::TakeDamage(sourceUnit, damage, effects);
    makeDgmUnit = sourceUnit;
    if (this->isDead) PlayDeadFx(*this, deadFx.Get(), sourceUnit);
    ShowDamage(*this, dealt, effects);
    return dealt;
}

template <class Base>
void FighterUnit<Base>::Dead() {
    const bool wasDead = this->isDead;
    Base::Dead();
    // Once: a death handler that hits the unit again reaches here with the death still under way.
    if (wasDead || !this->isDead) return;
    OnDeath();
    GameUtil::PlaySound(GamePlayUtil::GetRandomEnemyDeadSound());
}

template <class Base>
void FighterUnit<Base>::OnContactEnd(const engine::Contact& contact) {
    StopAfterContact(*this, contact);
}

template class FighterUnit<UnitBase>;
template class FighterUnit<GadgetUnit>;
