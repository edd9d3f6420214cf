#pragma once
// Draws the particles of the ParticleSystem on the same object as part of the interface: in the
// object's own space, in canvas units, between the graphics before and after it in the hierarchy,
// under the canvas's alpha and clipping. The system keeps simulating as usual; set its sizes and
// speeds in canvas units. Coins that burst out of a reward and fly into the top bar are drawn so.
#include "engine/core/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UiParticles : public Graphic {
public:
    UiParticles() { raycastTarget = false; }

    void OnCreate() override;
    void OnLateUpdate() override { SetDirty(); }
    void Populate(std::vector<UiMesh>& meshes, const Rect& rect) override;
    bool Hit(Vec2, const Rect&) const override { return false; }

    static void Describe(Fields<UiParticles>& f) { f.Inherit<Graphic>(); }

private:
    Ref<ParticleSystem> system_;
};

}  // namespace engine
