/*
 * Maps a roll position to a zone and a zone to its gold multiplier, and separately starts, stops
 * and reads a needle driven by an animator.
 */
#include "screens/RewardMulWheel.h"

#include <cmath>

#include "data/GameUtil.h"

GO_ROLL_RESULT RewardMulWheel::GetRollResultByValue(float value) {
    // Every comparison with NaN is false, so without this check it would fall through to X4, the
    // highest zone.
    if (std::isnan(value)) return GO_ROLL_RESULT::X1;
    // The bounds are tested in rising order: 115 gives X2, 115.5 gives X15, 300 gives X1 and 600
    // gives X4.
    if (value <= 115) return GO_ROLL_RESULT::X2;
    if (value <= 292) return GO_ROLL_RESULT::X15;
    if (value <= 564) return GO_ROLL_RESULT::X1;
    return GO_ROLL_RESULT::X4;
}

float RewardMulWheel::GetGoldMulByRoller(GO_ROLL_RESULT result) {
    switch (result) {
        case GO_ROLL_RESULT::X15:
            return 1.5f;
        case GO_ROLL_RESULT::X2:
            return 2.0f;
        case GO_ROLL_RESULT::X4:
            return 4.0f;
        default:
            return 1.0f;
    }
}

void RewardMulWheel::Describe(engine::Fields<RewardMulWheel>& f) { f.Add("needle", &RewardMulWheel::needle); }

void RewardMulWheel::OnCreate() {
    animator = GetComponent<engine::Animator>();
    if (auto* a = animator.Get()) {
        a->SetFloat("Speed", 0);
        engine::Ref<RewardMulWheel> self(this);
        a->OnEvent("ChangeDirect", [self] {
            if (auto* w = self.Get()) w->ChangeDirect();
        });
    }
}

void RewardMulWheel::StartSpin() {
    if (auto* a = animator.Get()) a->SetFloat("Speed", 1);
}

float RewardMulWheel::StopSpin() {
    if (auto* a = animator.Get()) a->SetFloat("Speed", 0);
    // Returns the needle's rotation, not a zone or multiplier; without a needle it is 0.
    return GetValue();
}

float RewardMulWheel::GetValue() const {
    const engine::SceneObject* n = needle.Get();
    return n ? n->LocalRotation() : 0;
}

void RewardMulWheel::ChangeDirect() { GameUtil::PlaySound("CardSpinTick"); }
