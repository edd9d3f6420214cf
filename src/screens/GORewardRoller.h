#pragma once
// The result roll's bar: its animator sweeps an indicator to and fro across the four zones, and
// the indicator's anchored x, read at any moment, is the roll's value. Speed 1 runs the sweep,
// speed 0 holds it.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

class GORewardRoller : public engine::Component {
public:
    static constexpr float kRestX = 0;
    static constexpr float kRestY = -58.7f;

    void OnCreate() override;
    void Reset();
    void StartRoll();
    float StopRoll();
    float GetCurrentValue() const;

    static void Describe(engine::Fields<GORewardRoller>& f) {
        f.Add("rollerIndicator", &GORewardRoller::rollerIndicator);
    }

    engine::Ref<engine::SceneObject> rollerIndicator;

private:
    engine::Ref<engine::Animator> animator_;
};
