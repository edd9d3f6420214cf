/*
 * Registers the animation component types with the engine under text names; nothing is registered
 * until the function is called, so that must precede any lookup by name.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigGraphic.h"
#include "engine/animation/RigRenderer.h"
#include "engine/core/ComponentTypes.h"

namespace engine {

void RegisterAnimationComponents() {
    ComponentTypes::Register<Animator>("Animator");
    ComponentTypes::Register<Rig>("Rig");
    ComponentTypes::Register<RigRenderer>("RigRenderer");
    ComponentTypes::Register<RigGraphic>("RigGraphic");
}

}  // namespace engine
