#pragma once

namespace engine {

// Registers Body and BoxCollider under their names for templates.
void RegisterPhysicsComponents();

}  // namespace engine
