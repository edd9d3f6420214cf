#pragma once
// Connects the interface service to the renderer: the viewport, sorting layers and sprites come
// from the renderer, and every frame the canvases' triangles go to it. Kept apart from UiSystem so
// that the interface runs without a renderer in tests.
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

class UiSystem;

class UiRendering : public EngineService, public Drawable {
public:
    // Both must outlive this; it registers with the renderer until destroyed.
    UiRendering(UiSystem& ui, Renderer& renderer);
    ~UiRendering() override;
    UiRendering(const UiRendering&) = delete;
    UiRendering& operator=(const UiRendering&) = delete;

    void EmitDraws(Renderer& renderer) override;

private:
    UiSystem& ui_;
    Renderer& renderer_;
};

}  // namespace engine
