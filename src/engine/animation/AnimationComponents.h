#pragma once
// Registers the animation module's component types with ComponentTypes, for templates.
namespace engine {
void RegisterAnimationComponents();
}
