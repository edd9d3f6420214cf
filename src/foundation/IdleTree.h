#pragma once
// Scenery that sways: a slow rock between two angles with a period drawn anew each time the object
// is enabled, started after a random delay so trees do not sway together.
#include <cstdint>

#include "engine/animation/Tweens.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class IdleTree : public engine::Component {
public:
    void SetFx(bool isEnable);
    void OnEnable() override;
    void OnDisable() override { SetFx(false); }

    static void Describe(engine::Fields<IdleTree>& f) {
        f.Add("leftAngle", &IdleTree::leftAngle);
        f.Add("rightAngle", &IdleTree::rightAngle);
        f.Add("minInterval", &IdleTree::minInterval);
        f.Add("maxInterval", &IdleTree::maxInterval);
    }

    float leftAngle = -3;  // degrees
    float rightAngle = 3;
    float minInterval = 10;
    float maxInterval = 18;
    float Interval() const { return interval; }

private:
    void Play(uint32_t generation);

    engine::Tween sequence;
    float interval = 6;
    uint32_t generation_ = 0;
};
