#include "battle/ParallaxLayer.h"

#include "battle/CameraController.h"
#include "engine/core/SceneObject.h"
#include "foundation/BackgroundLooper.h"

void ParallaxLayer::OnCreate() { Anchor(); }

// The layer's x as the template placed it: taken before the first move, since a map made in the
// middle of a frame is moved late in that frame, before its components have started.
void ParallaxLayer::Anchor() {
    if (anchored_) return;
    startX_ = Owner().LocalPosition().x;
    anchored_ = true;
}

void ParallaxLayer::OnLateUpdate() {
    auto camera = CameraController::Instance();
    if (!camera) return;
    Anchor();
    engine::SceneObject& target = camera->Owner();
    if (!watching_) {
        if (auto* looper = GetComponent<BackgroundLooper>()) looper->SetFollowTarget(target);
        watching_ = true;
    }
    engine::Vec3 at = Owner().LocalPosition();
    const engine::SceneObject* parent = Owner().Parent();
    const float parentX = parent ? parent->Position().x : 0;
    at.x = startX_ + (camera->ViewCentreX() - parentX) * follow;
    Owner().SetLocalPosition(at);
}
