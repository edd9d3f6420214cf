/*
 * Carries a bone's offset from its setup pose over to the owner's position and angle. OnCreate
 * keeps the resting pose and each late update starts from it again, so nothing adds up over the
 * frames; without the rig, its data or the bone the owner stays as it is.
 */
#include "battle/RigBoneFollow.h"

#include "engine/animation/Rig.h"
#include "engine/animation/RigRenderer.h"
#include "engine/core/SceneObject.h"

void RigBoneFollow::Describe(engine::Fields<RigBoneFollow>& f) {
    f.Add("rig", &RigBoneFollow::rig);
    f.Add("bone", &RigBoneFollow::bone);
}

void RigBoneFollow::OnCreate() {
    rest_ = Owner().LocalPosition();
    restRotation_ = Owner().LocalRotation();
}

void RigBoneFollow::OnLateUpdate() {
    const engine::Rig* r = rig.Get();
    const engine::RigData* data = r ? r->Data() : nullptr;
    if (!data) return;
    const int index = data->FindBone(bone);
    const auto& bones = r->Pose().bones;
    if (index < 0 || static_cast<std::size_t>(index) >= bones.size()) return;
    const engine::RigBone& setup = data->bones[static_cast<std::size_t>(index)];
    const engine::RigPose::Bone& now = bones[static_cast<std::size_t>(index)];
    // Rig pixels to the rig object's units, as its renderer draws them.
    const engine::Vec2 scale = r->Owner().LocalScale();
    const auto* renderer = r->GetComponent<engine::RigRenderer>();
    const float pixels = renderer && renderer->pixelsPerUnit > 0 ? renderer->pixelsPerUnit : 100.f;
    // At 100 pixels per unit, a bone 20 pixels off its setup in y shifts the owner's y by 0.2, or
    // by 0.1 under a rig scale of 0.5.
    const engine::Vec2 moved = (now.position - setup.position) / pixels;
    Owner().SetLocalPosition(engine::Vec3{rest_.x + moved.x * scale.x, rest_.y + moved.y * scale.y, rest_.z});
    Owner().SetLocalRotation(restRotation_ + now.rotation - setup.rotation);
}
