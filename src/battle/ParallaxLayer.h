#pragma once
// One far layer of the battle background (sky, skyline, buildings): it rides along with the
// middle of the battle view at a fraction of the view's sideways travel, so that it drifts past more slowly
// than the road and reads as distance. A BackgroundLooper on the same object keeps its tiles
// ahead of the camera; this layer hands it the camera to watch.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class ParallaxLayer : public engine::Component {
public:
    static void Describe(engine::Fields<ParallaxLayer>& f) { f.Add("follow", &ParallaxLayer::follow); }

    void OnCreate() override;
    // Late in the frame, once the camera has moved.
    void OnLateUpdate() override;

    // The share of the camera's travel the layer makes: 1 stays with the camera, 0 with the road.
    float follow = 0.9f;

private:
    void Anchor();

    float startX_ = 0;  // the layer's own x when the camera stood at 0
    bool anchored_ = false;
    bool watching_ = false;
};
