#include "battle/ParallaxLayer.h"

#include "battle/CameraController.h"
#include "engine/core/SceneObject.h"
#include "foundation/BackgroundLooper.h"

void ParallaxLayer::OnStart() { startX_ = Owner().LocalPosition().x; }

void ParallaxLayer::OnLateUpdate() {
    auto camera = CameraController::Instance();
    if (!camera) return;
    engine::SceneObject& target = camera->Owner();
    if (!watching_) {
        if (auto* looper = GetComponent<BackgroundLooper>()) looper->SetFollowTarget(target);
        watching_ = true;
    }
    engine::Vec3 at = Owner().LocalPosition();
    const engine::SceneObject* parent = Owner().Parent();
    const float parentX = parent ? parent->Position().x : 0;
    at.x = startX_ + (target.Position().x - parentX) * follow;
    Owner().SetLocalPosition(at);
}
