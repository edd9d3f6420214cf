#pragma once
// A looping idle animation that draws the eye to a button: a zoom and shake, a zoom, a fade or a
// turn, with a small random pause first so neighbouring buttons do not move in step. Pressing
// the button lets the current pass finish and holds the loop until release.
#include <cstdint>

#include <boost/describe/enum.hpp>

#include "engine/animation/Tweens.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/PointerEvents.h"

enum class IDLE_ANI_TYPE : uint8_t { ZOOM_OUT_AND_SHAKE = 0, ZOOM_OUT = 1, FADE_IN_OUT = 2, ROTATE = 3 };
BOOST_DESCRIBE_ENUM(IDLE_ANI_TYPE, ZOOM_OUT_AND_SHAKE, ZOOM_OUT, FADE_IN_OUT, ROTATE)

class UIIdleAni : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    void SetFx(bool isEnable);

    void OnEnable() override { SetFx(true); }
    void OnDisable() override { SetFx(false); }
    void OnPointerDown(engine::PointerEvent&) override { SetFx(false); }
    void OnPointerUp(engine::PointerEvent&) override { SetFx(true); }

    static void Describe(engine::Fields<UIIdleAni>& f) {
        f.Add("type", &UIIdleAni::type);
        f.Add("scaleFactor", &UIIdleAni::scaleFactor);
        f.Add("intervalTime", &UIIdleAni::intervalTime);
        f.Add("angelFactor", &UIIdleAni::angelFactor);
        f.Add("randomOffset", &UIIdleAni::randomOffset);
        f.Add("timeScale", &UIIdleAni::timeScale);
        f.Add("isReverse", &UIIdleAni::isReverse);
    }

    IDLE_ANI_TYPE type = IDLE_ANI_TYPE::ZOOM_OUT_AND_SHAKE;
    float scaleFactor = 1.5f;
    float intervalTime = 0.5f;
    float angelFactor = 10;  // degrees
    float randomOffset = 0.2f;
    float timeScale = 1;
    bool isReverse = false;

private:
    void Play(uint32_t generation, float pause);

    engine::Tween sequence;
    uint32_t generation_ = 0;  // a pass restarts only while its call is the latest
};
