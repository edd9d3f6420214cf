#pragma once
// The zones of the result roll and their gold multipliers, shared by the roller bar and by a
// wheel-shaped variant of the same roll (a needle turned by its animator, with a tick at each turn
// of direction).
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "rules/GamePlayUtil.h"

class RewardMulWheel : public engine::Component {
public:
    // The zone under an indicator's anchored x; the upper bound of each zone belongs to it.
    static GO_ROLL_RESULT GetRollResultByValue(float value);
    static float GetGoldMulByRoller(GO_ROLL_RESULT result);

    void OnCreate() override;
    void StartSpin();
    float StopSpin();
    float GetValue() const;
    void ChangeDirect();  // the animation's event at each turn of the needle

    static void Describe(engine::Fields<RewardMulWheel>& f);

    engine::Ref<engine::SceneObject> needle;
    engine::Ref<engine::Animator> animator;
};
