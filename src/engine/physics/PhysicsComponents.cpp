/*
 * Ties each physics component type to its template name; a template must use exactly the string
 * registered here.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentTypes.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

void RegisterPhysicsComponents() {
    ComponentTypes::Register<Body>("Body");
    ComponentTypes::Register<BoxCollider>("BoxCollider");
}

}  // namespace engine
