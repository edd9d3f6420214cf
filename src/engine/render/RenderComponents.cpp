/*
 * Ties five component classes to registry strings. Three strings differ from their class names
 * (SpriteRenderer is "Sprite", ParticleSystem "Particles", BlurBehind "Blur"), so renaming a class
 * need not change its string.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentTypes.h"
#include "engine/render/BlurBehind.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentTypes::Register<Camera>("Camera");
    ComponentTypes::Register<SpriteRenderer>("Sprite");
    ComponentTypes::Register<SortingGroup>("SortingGroup");
    ComponentTypes::Register<ParticleSystem>("Particles");
    ComponentTypes::Register<BlurBehind>("Blur");
}

}  // namespace engine
