#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Draw.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRef.h"

namespace engine {

enum class SpriteDrawMode : uint8_t { Simple, Sliced };
BOOST_DESCRIBE_ENUM(SpriteDrawMode, Simple, Sliced)

// A sprite from an atlas drawn in the world at its object's transform, at the renderer's pixels
// per unit unless size (world units) says otherwise. Sliced keeps the nine-slice borders at art
// scale while the middle stretches to size. Flash lays the sprite's white silhouette over it, for
// hits, without touching its colour.
class SpriteRenderer : public Component, public Drawable {
public:
    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    Vec2 size;  // world units; 0 keeps the sprite's own size
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Blend blend = Blend::Normal;
    std::string sortingLayer;
    int order = 0;

    void SetSprite(const std::string& name) { sprite = SpriteRef(name); }
    // A colour multiplied with `color` at runtime (a slowed unit's tint), so the template's colour stays.
    void SetTint(Color tint) { tint_ = tint; }
    Color Tint() const { return tint_; }
    // Covers the sprite with its silhouette in `color` at `amount` (0 ends the flash).
    void Flash(Color flashColor, float amount) {
        flashColor_ = flashColor;
        flashAmount_ = amount;
    }
    float FlashAmount() const { return flashAmount_; }
    // The drawn size in world units, before the object's scale.
    Vec2 WorldSize() const;

    void OnEnable() override;
    void OnDisable() override;
    void EmitDraws(Renderer& renderer) override;

    static void Describe(Fields<SpriteRenderer>& f) {
        f.Add("sprite", &SpriteRenderer::sprite);
        f.Add("color", &SpriteRenderer::color);
        f.Add("flipX", &SpriteRenderer::flipX);
        f.Add("flipY", &SpriteRenderer::flipY);
        f.Add("size", &SpriteRenderer::size);
        f.Add("drawMode", &SpriteRenderer::drawMode);
        f.Add("blend", &SpriteRenderer::blend);
        f.Add("sortingLayer", &SpriteRenderer::sortingLayer);
        f.Add("order", &SpriteRenderer::order);
    }

private:
    Color tint_ = Color::White();
    Color flashColor_ = Color::White();
    float flashAmount_ = 0;
    LayerName layer_;
};

}  // namespace engine
