#pragma once

namespace engine {

// Registers the drawing components under the names templates use: Camera, Sprite, SortingGroup,
// Particles and Blur.
void RegisterRenderComponents();

}  // namespace engine
