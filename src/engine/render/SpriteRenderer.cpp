/*
 * Puts a sprite on the renderer's list while enabled and, when asked for draws, turns its frame,
 * size, flips and tint into one quad or nine-slice. A running flash adds the silhouette with the
 * same key and transform, so it covers the same shape.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
Renderer* FindRenderer() { return Engine::HasCurrent() ? Engine::Current().FindService<Renderer>() : nullptr; }
}  // namespace

void SpriteRenderer::OnEnable() {
    if (Renderer* r = FindRenderer()) r->Register(*this);
}

void SpriteRenderer::OnDisable() {
    if (Renderer* r = FindRenderer()) r->Unregister(*this);
}

Vec2 SpriteRenderer::WorldSize() const {
    // Both axes must be positive: a size of {2, 0} counts as unset.
    if (size.x > 0 && size.y > 0) return size;
    const Renderer* r = FindRenderer();
    const SpriteFrame* frame = r ? sprite.Get(*r) : nullptr;
    return frame && r ? frame->size / r->PixelsPerUnit() : Vec2{};
}

void SpriteRenderer::EmitDraws(Renderer& renderer) {
    const SpriteFrame* frame = sprite.Get(renderer);
    // An empty frame would make the scale below divide by zero.
    if (!frame || frame->size.x <= 0 || frame->size.y <= 0) return;
    const DrawKey key = SortingGroup::KeyFor(Owner(), renderer, layer_.Resolve(renderer, sortingLayer), order);
    const Color c = color * tint_;
    const float fx = flipX ? -1.f : 1.f, fy = flipY ? -1.f : 1.f;
    const float ppu = renderer.PixelsPerUnit();
    // Applied right to left: object to world, then world to target pixels.
    const Affine world = renderer.WorldToTarget() * Owner().WorldMatrix();
    const bool sized = size.x > 0 && size.y > 0;
    if (drawMode == SpriteDrawMode::Sliced) {
        // Borders stay at art scale: the quad's space is art pixels, stretched to size in them.
        const Vec2 pixels = sized ? size * ppu : frame->size;
        const Affine m = world * Affine::Make({}, 0, {fx / ppu, fy / ppu});
        renderer.AddSliced(key, *frame, m, pixels, c, blend);
        // The sprite's alpha scales the flash as well: flash alpha 1, amount 0.5 and sprite alpha
        // 0.5 give 0.25.
        if (flashAmount_ > 0)
            renderer.AddSliced(key, *frame, m, pixels, flashColor_.WithAlpha(flashColor_.a * flashAmount_ * c.a),
                               Blend::Normal, {}, true);
        return;
    }
    // Size 2 on a frame 64 pixels wide gives 2 / 64 = 0.03125 world units per pixel.
    const Vec2 scale = sized ? Vec2{size.x / frame->size.x, size.y / frame->size.y} : Vec2{1 / ppu, 1 / ppu};
    const Affine m = world * Affine::Make({}, 0, {fx * scale.x, fy * scale.y});
    renderer.AddQuad(key, *frame, m, c, blend);
    if (flashAmount_ > 0)
        renderer.AddSilhouette(key, *frame, m, flashColor_.WithAlpha(flashColor_.a * flashAmount_ * c.a));
}

}  // namespace engine
