#pragma once
// Draws the Rig on its object in the world: one sprite quad per shown slot, back to front, with
// the rig's tint and an optional hit flash drawn over each piece from its white silhouette. A dark
// colour other than black lifts the shadows of every piece toward it (a slowed unit turns blue):
// the silhouette is added over the piece in that colour.
#include <string>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Renderer.h"

namespace engine {

class RigRenderer : public Component, public Drawable {
public:
    std::string sortingLayer;
    int order = 0;
    float pixelsPerUnit = 100;  // art pixels in one world unit
    Color flashColor{1, 1, 1, 0.5f};
    float flash = 0;              // 0..1: how much of the flash colour covers the pieces
    Color darkColor{0, 0, 0, 1};  // black draws the pieces as they are

    static void Describe(Fields<RigRenderer>& f) {
        f.Add("sortingLayer", &RigRenderer::sortingLayer);
        f.Add("order", &RigRenderer::order);
        f.Add("pixelsPerUnit", &RigRenderer::pixelsPerUnit);
        f.Add("flashColor", &RigRenderer::flashColor);
        f.Add("darkColor", &RigRenderer::darkColor);
    }

    void EmitDraws(Renderer& renderer) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Rig::Piece> pieces_;
    std::vector<std::string> missing_;  // sprites already reported
};

}  // namespace engine
