#pragma once
// Shows the Rig on its object inside the interface, as a graphic of its canvas: a talking
// character in a tutorial panel. The rig's origin sits at the rectangle's pivot.
#include <cstdint>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RigGraphic : public Graphic {
public:
    float scale = 1;  // canvas units per art pixel

    static void Describe(Fields<RigGraphic>& f) {
        f.Inherit<Graphic>();
        f.Add("scale", &RigGraphic::scale);
    }

    void Populate(std::vector<UiMesh>& meshes, const Rect& rect) override;
    // The rig moves on its own clock; the canvas is told to rebuild when the pose changed.
    void OnLateUpdate() override;

private:
    std::vector<Rig::Piece> pieces_;
    uint32_t seenPose_ = 0;
};

}  // namespace engine
