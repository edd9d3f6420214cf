#pragma once
// The red flash over the whole screen when the player's vehicle is hit while badly hurt. Each
// hit restarts it at full strength; it fades a little every frame and hides itself when gone.
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/UIPanelSingleton.h"

namespace engine {
class Image;
}

class RedAlertPanel : public UIPanelSingleton<RedAlertPanel> {
public:
    static void Describe(engine::Fields<RedAlertPanel>& f);

    void Show() override;
    void Hide() override;
    void UpdateAlpha(float alpha);
    void OnUpdate() override;

    // How much alpha one frame takes away: 0.7 lasts about 2.9 s at 60 frames a second.
    static constexpr float kFadePerFrame = 0.004f;

    engine::Ref<engine::Image> redImage;
    float maxRed = 0.7f;
    float curAlpha = -1;
};
