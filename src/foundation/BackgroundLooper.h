#pragma once
// The endless battle background: a row of tiles that follows a target (the battle camera). When
// the target passes the rearmost tile by more than resetPositionOffset, that tile jumps ahead of
// the others; one tile moves per frame at most, so a long jump of the camera catches up over
// several frames.
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class BackgroundLooper : public engine::Component {
public:
    void SetFollowTarget(engine::SceneObject& target);
    void OnStart() override;
    void OnUpdate() override;

    static void Describe(engine::Fields<BackgroundLooper>& f) {
        f.Add("backgrounds", &BackgroundLooper::backgrounds);
        f.Add("backgroundWidth", &BackgroundLooper::backgroundWidth);
        f.Add("resetPositionOffset", &BackgroundLooper::resetPositionOffset);
    }

    std::vector<engine::Ref<engine::SceneObject>> backgrounds;
    float backgroundWidth = 0;  // one tile, in world units
    float resetPositionOffset = 20;

private:
    engine::Ref<engine::SceneObject> targetTran;
    std::deque<engine::Ref<engine::SceneObject>> activeBackgrounds;  // rearmost first
};
