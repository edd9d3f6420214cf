#pragma once
// Keeps an object on a bone of a rig that is drawn beside it: the truck's weapon racks ride on
// its body bone, so the guns bounce and tip with the box they are bolted to. The object is placed
// at its resting position plus the bone's movement away from its setup pose, once a frame after
// the animations have run.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Rig;
}

class RigBoneFollow : public engine::Component {
public:
    static void Describe(engine::Fields<RigBoneFollow>& f);

    void OnCreate() override;
    void OnLateUpdate() override;

    engine::Ref<engine::Rig> rig;
    std::string bone;

private:
    engine::Vec3 rest_{};
    float restRotation_ = 0;
};
