/*
 * Points the interface's lookups at the renderer and passes it the built canvas draws when asked,
 * using the white texture where a draw has none.
 */
#include "engine/ui/UiRendering.h"

#include "engine/ui/UiSystem.h"

namespace engine {

UiRendering::UiRendering(UiSystem& ui, Renderer& renderer) : ui_(ui), renderer_(renderer) {
    Renderer* r = &renderer;
    ui.SetViewportSource([r] { return r->Viewport(); });
    ui.SetSortingLayerSource([r](const std::string& name) { return r->SortingLayer(name); });
    ui.SetSpriteSource([r](const std::string& name) { return r->FindSprite(name); });
    ui.SetWorldToTargetSource([r] { return r->WorldToTarget(); });
    renderer.Register(*this);
}

UiRendering::~UiRendering() {
    // Draws stop first, then the callbacks are cleared, because they hold a plain renderer pointer
    // that must not outlive the renderer.
    renderer_.Unregister(*this);
    ui_.SetViewportSource(nullptr);
    ui_.SetSortingLayerSource(nullptr);
    ui_.SetSpriteSource(nullptr);
    ui_.SetWorldToTargetSource(nullptr);
}

void UiRendering::EmitDraws(Renderer& renderer) {
    for (const CanvasDraw& d : ui_.BuildDraws())
        renderer.Add(d.key, d.texture ? d.texture : renderer.White(), d.blend, d.vertices, d.indices, d.clip);
}

}  // namespace engine
