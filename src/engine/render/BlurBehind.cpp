/*
 * Takes part in the renderer's drawing only between enable and disable, and answers EmitDraws with
 * a blur request for the resolved layer instead of any geometry.
 */
#include "engine/render/BlurBehind.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
Renderer* FindRenderer() { return Engine::HasCurrent() ? Engine::Current().FindService<Renderer>() : nullptr; }
}  // namespace

void BlurBehind::OnEnable() {
    if (Renderer* r = FindRenderer()) r->Register(*this);
}

void BlurBehind::OnDisable() {
    if (Renderer* r = FindRenderer()) r->Unregister(*this);
}

void BlurBehind::EmitDraws(Renderer& renderer) {
    renderer.RequestBlur(layer_.Resolve(renderer, sortingLayer), strength);
}

}  // namespace engine
