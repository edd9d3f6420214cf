#pragma once
// The picture of a battle unit, found among the unit's children. The unit tells it what state to
// show, which way to face, how fast to animate and when it is slowed, invisible or hit; the model
// picks animations and fits attack animations into the attack time. This base stores what it is
// told and does nothing else; the skeletal and sprite models do the drawing.
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine
class UnitBase;
class YSortingOrderCommon;

class UnitModel : public engine::Component {
public:
    static void Describe(engine::Fields<UnitModel>& f);

    void OnCreate() override;

    virtual void Init(UnitBase* owner);
    virtual void SetInfo() {}
    virtual void SetCodeName(const std::string& /*codeName*/) {}
    virtual void SetShow(bool /*isShow*/) {}
    virtual void SetState(MODEL_STATE newState) { state = newState; }
    virtual void SetTimeScale(float aniTimeScale) { aniBaseTimeScale = aniTimeScale; }
    virtual void SetAniSpeed(float /*speed*/) {}
    virtual void SetFlip(bool flip) { isFlip = flip; }
    virtual void SetSlowFx(bool slow) { isSlow = slow; }
    virtual void SetInvisilbe(bool invisible) { isInvisible = invisible; }
    virtual void TakeDamage() {}
    virtual void StartCheckYOrder();
    virtual void EndCheckYOrder();
    virtual float GetAniTime(const std::string& /*aniName*/) { return 0; }
    virtual void SetSortingLayer(const std::string& /*sortingLayerName*/) {}
    virtual void ForceAniIndex(int /*index*/) {}
    virtual AtkAniInfo PickAtkAni() { return {}; }
    virtual AtkAniInfo PickAtkAni(const std::string& /*key*/) { return {}; }
    // Plays (or, with a count, bursts) every special effect whose object is named name.
    virtual void PlaySpecialParticle(const std::string& name, bool isLoop, int specialCount);
    virtual void StopSpecialParticle(const std::string& name);

    // Where projectiles leave and hits land: the set points, or the model's own object.
    engine::SceneObject& GetFirePoint() const;
    engine::SceneObject& GetHitPoint() const;
    UnitBase* Unit() const;

    engine::Ref<YSortingOrderCommon> ySortingOrder;
    engine::Ref<engine::SceneObject> firePoint;
    engine::Ref<engine::SceneObject> hitPoint;
    engine::Ref<engine::SceneObject> topFxHolder;
    engine::Ref<engine::SceneObject> bottomFxHolder;
    std::vector<engine::Ref<engine::ParticleSystem>> specialFxs;
    bool isFlip = false;
    MODEL_STATE state = MODEL_STATE::NONE;
    bool isSlow = false;
    bool isInvisible = false;
    float aniBaseTimeScale = 1;
    engine::Ref<UnitBase> unit;
};
