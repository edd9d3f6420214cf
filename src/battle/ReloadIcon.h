#pragma once
// The little clock over a weapon or drone that sweeps round while its magazine refills, then goes
// away by itself.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

class ReloadIcon : public engine::Component {
public:
    static void Describe(engine::Fields<ReloadIcon>& f);

    void OnCreate() override;
    void OnUpdate() override;

    // Shows the sweep for time seconds of game time from empty.
    void SetCoolDown(float time);

    engine::Ref<engine::Image> icon;
    bool isShow = false;
    float totalTime = 0;
    float passedTime = 0;

private:
    void Show(bool show);
};
