#pragma once
// Floating texts over a unit: damage numbers, misses, critical and double-shot texts. A text is
// pooled by the battle map; each unit's holder queues them and spaces them out in time so that a
// flurry of hits stays readable.
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/ObjectPool.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

class UnitTextFx : public engine::Component, public ObjectPoolBehavior<UnitTextFx> {
public:
    static void Describe(engine::Fields<UnitTextFx>& f);

    void SetText(const std::string& text);
    void SetScale(float scale);
    void Show();
    void OnShowAniComplete();  // the end of the show animation

    void OnInstantiate(ObjectPool<UnitTextFx>* pool) override;
    void OnGetOutOfPool() override {}
    void OnBackToPool() override;

    engine::Ref<engine::Label> textLb;
    engine::Ref<engine::Animator> animator;
    ObjectPool<UnitTextFx>* myPool = nullptr;  // the map's pool; lives as long as the map
    // A text that arrives tinted (a critical hit's number) shows this much larger.
    float accentScale = 1.35f;

private:
    float fontSize_ = 0;  // the label's own size, before any accent
};

class UnitTextFxHolder : public engine::Component {
public:
    static void Describe(engine::Fields<UnitTextFxHolder>& f) { f.Add("gapTime", &UnitTextFxHolder::gapTime); }

    void ShowFx(UnitTextFx* textFx);
    void DequeueAndShow();
    void ClearAll();

    float gapTime = 0.3f;
    std::deque<engine::Ref<UnitTextFx>> fxQueue;
    bool isShowing = false;
    engine::RoutineHandle showTask;

private:
    engine::Routine ShowLoop();
};
