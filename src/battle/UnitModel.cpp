/*
 * Gives the base behaviour that the drawing models share: it passes y-order checks on to the
 * sorting component, starts and stops named particle effects, and answers where shots leave and
 * land.
 */
#include "battle/UnitModel.h"

#include "battle/UnitBase.h"
#include "battle/YSortingOrderCommon.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

void UnitModel::Describe(engine::Fields<UnitModel>& f) {
    f.Add("firePoint", &UnitModel::firePoint);
    f.Add("hitPoint", &UnitModel::hitPoint);
    f.Add("topFxHolder", &UnitModel::topFxHolder);
    f.Add("bottomFxHolder", &UnitModel::bottomFxHolder);
    f.Add("specialFxs", &UnitModel::specialFxs);
}

void UnitModel::OnCreate() {
    // A sorting component set beforehand is kept; otherwise one on the same object is used, and
    // with none the y-order calls do nothing.
    if (!ySortingOrder) ySortingOrder = GetComponent<YSortingOrderCommon>();
}

void UnitModel::Init(UnitBase* owner) { unit = owner; }

void UnitModel::StartCheckYOrder() {
    if (YSortingOrderCommon* y = ySortingOrder.Get()) y->StartCheck();
}

void UnitModel::EndCheckYOrder() {
    if (YSortingOrderCommon* y = ySortingOrder.Get()) y->EndCheck();
}

void UnitModel::PlaySpecialParticle(const std::string& name, bool isLoop, int specialCount) {
    for (const auto& ref : specialFxs) {
        engine::ParticleSystem* fx = ref.Get();
        if (!fx || fx->Owner().Name() != name) continue;
        // Switched on before playing, because StopSpecialParticle leaves the object inactive.
        if (!fx->Owner().ActiveSelf()) fx->Owner().SetActive(true);
        for (engine::ParticleSystem* system : fx->Owner().GetComponentsInChildren<engine::ParticleSystem>(true)) {
            // A count of 20 makes each system found emit 20, and isLoop is then ignored; a count
            // of 0 plays them instead.
            if (specialCount != 0) {
                system->Emit(specialCount);
            } else {
                system->looping = isLoop;
                system->Play();
            }
        }
    }
}

void UnitModel::StopSpecialParticle(const std::string& name) {
    for (const auto& ref : specialFxs) {
        engine::ParticleSystem* fx = ref.Get();
        if (!fx || fx->Owner().Name() != name) continue;
        fx->Stop();
        // Only the named system is told to stop; switching its object off takes its children out
        // too.
        fx->Owner().SetActive(false);
    }
}

engine::SceneObject& UnitModel::GetFirePoint() const { return firePoint ? *firePoint.Get() : Owner(); }
engine::SceneObject& UnitModel::GetHitPoint() const { return hitPoint ? *hitPoint.Get() : Owner(); }
UnitBase* UnitModel::Unit() const { return unit.Get(); }
