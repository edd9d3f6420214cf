/*
 * Moves an overlay's alpha a little each frame, in the current direction, and keeps it between 0
 * and 1. The Play methods start routines that note the time scale, set it to 1, call BeginFade and
 * wait for as long as it says. Those routines only steer and wait: OnUpdate alone changes alpha,
 * so the component has to be updated for a fade to show.
 */
#include "foundation/Fading.h"

#include <algorithm>

#include "engine/core/Engine.h"

void Fading::OnUpdate() {
    const float dt = engine::Engine::Current().GetTime().deltaTime;
    alpha = std::clamp(alpha + fadeSpeed * static_cast<float>(fadeDir) * dt, 0.f, 1.f);
    if (auto* image = fadeOutTexture.Get()) {
        image->color.a = alpha;
        image->SetDirty();
    }
}

float Fading::BeginFade(int direction) {
    fadeDir = direction;
    // At speed 0.8 a full fade takes 1 / 0.8 = 1.25 seconds, so fadeSpeed must not be zero.
    return 1 / fadeSpeed;
}

void Fading::PlayFadeEffect(FadeCallBackFucntion callback, float speed) {
    fadeSpeed = speed;
    StartRoutine(FadeThereAndBack(std::move(callback)));
}

void Fading::PlayFadeInEffect(FadeCallBackFucntion callback) { StartRoutine(FadeOnce(1, std::move(callback))); }

void Fading::PlayFadeOutEffect(FadeCallBackFucntion callback) { StartRoutine(FadeOnce(-1, std::move(callback))); }

engine::Routine Fading::FadeThereAndBack(FadeCallBackFucntion callback) {
    auto& e = engine::Engine::Current();
    preViousTimeScale = e.GetTime().timeScale;
    e.SetTimeScale(1);
    auto wait = engine::WaitSeconds(BeginFade(1));
    co_await wait;
    BeginFade(-1);
    e.SetTimeScale(preViousTimeScale);
    if (callback) callback();
}

engine::Routine Fading::FadeOnce(int direction, FadeCallBackFucntion callback) {
    auto& e = engine::Engine::Current();
    preViousTimeScale = e.GetTime().timeScale;
    e.SetTimeScale(1);
    auto wait = engine::WaitSeconds(BeginFade(direction));
    co_await wait;
    e.SetTimeScale(preViousTimeScale);
    if (callback) callback();
}
