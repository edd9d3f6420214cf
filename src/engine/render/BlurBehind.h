#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace engine {

// Put on a popup: while it is enabled, everything drawn below sortingLayer is shown blurred, so the
// popup stands out from the screen behind it. strength is how far the copy is scaled down.
class BlurBehind : public Component, public Drawable {
public:
    std::string sortingLayer;
    float strength = 8;

    void OnEnable() override;
    void OnDisable() override;
    void EmitDraws(Renderer& renderer) override;

    static void Describe(Fields<BlurBehind>& f) {
        f.Add("sortingLayer", &BlurBehind::sortingLayer);
        f.Add("strength", &BlurBehind::strength);
    }

private:
    LayerName layer_;
};

}  // namespace engine
