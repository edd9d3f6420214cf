/*
 * Draws each piece of the rig as a sprite quad in the world, with up to two silhouette quads after
 * it for the dark tint and the flash. The component registers with the renderer while enabled.
 */
#include "engine/animation/RigRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void RigRenderer::EmitDraws(Renderer& renderer) {
    Rig* rig = GetComponent<Rig>();
    if (!rig || !rig->Data()) return;
    rig->CollectPieces(pieces_);
    // 100 pixels per unit give 0.01; zero or less falls back to one pixel per unit instead of
    // dividing by zero.
    const float unit = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 1.f;
    const Affine toTarget = renderer.WorldToTarget() * Owner().WorldMatrix() * Affine::Make({}, 0, {unit, unit});
    const DrawKey key{renderer.SortingLayer(sortingLayer), order, Owner().Position().z};
    const bool tintsDark = darkColor.r > 0 || darkColor.g > 0 || darkColor.b > 0;
    for (const Rig::Piece& p : pieces_) {
        const SpriteFrame* frame = renderer.FindSprite(*p.sprite);
        if (!frame) {
            // The same sprite can be missing on every draw, so its name is logged once per
            // component.
            if (std::find(missing_.begin(), missing_.end(), *p.sprite) == missing_.end()) {
                missing_.push_back(*p.sprite);
                Log::Error("rig on {}: no sprite \"{}\"", Owner().Path(), *p.sprite);
            }
            continue;
        }
        const Affine m = toTarget * p.transform;
        renderer.AddQuad(key, *frame, m, p.color);
        if (!frame->silhouette) continue;
        SpriteFrame white = *frame;
        white.texture = frame->silhouette;
        white.uv = frame->silhouetteUv;
        // Only the darker half of a piece would take the colour, so the whole takes about half of it.
        if (tintsDark)
            renderer.AddQuad(key, white, m, darkColor.WithAlpha(darkColor.a * p.color.a * 0.55f), Blend::Additive);
        // With an opaque piece, flash 0.5 and a flashColor alpha of 0.5 give an alpha of 0.25.
        if (flash > 0) renderer.AddQuad(key, white, m, flashColor.WithAlpha(flashColor.a * Clamp01(flash) * p.color.a));
    }
}

void RigRenderer::OnEnable() {
    if (auto* r = Engine::Current().FindService<Renderer>()) r->Register(*this);
}

void RigRenderer::OnDisable() {
    if (auto* r = Engine::Current().FindService<Renderer>()) r->Unregister(*this);
}

}  // namespace engine
