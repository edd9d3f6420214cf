#pragma once
// A full-screen fade over everything: an overlay picture whose alpha moves towards opaque or clear
// each frame. The fades run with the game at normal speed and put its speed back afterwards.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

using FadeCallBackFucntion = std::function<void()>;

class Fading : public engine::Component {
public:
    // Sets the direction (1 towards opaque, -1 towards clear); returns how long a full fade takes.
    float BeginFade(int direction);
    // To opaque, then back to clear; the callback when it is clear again.
    void PlayFadeEffect(FadeCallBackFucntion callback, float speed);
    void PlayFadeInEffect(FadeCallBackFucntion callback);
    void PlayFadeOutEffect(FadeCallBackFucntion callback);
    float Alpha() const { return alpha; }

    void OnUpdate() override;

    static void Describe(engine::Fields<Fading>& f) {
        f.Add("fadeOutTexture", &Fading::fadeOutTexture);
        f.Add("fadeSpeed", &Fading::fadeSpeed);
    }

    engine::Ref<engine::Image> fadeOutTexture;  // the overlay, stretched over the screen
    float fadeSpeed = 0.8f;                     // alpha per second

private:
    engine::Routine FadeThereAndBack(FadeCallBackFucntion callback);
    engine::Routine FadeOnce(int direction, FadeCallBackFucntion callback);

    float alpha = 1;
    int fadeDir = -1;
    float preViousTimeScale = 1;
};
