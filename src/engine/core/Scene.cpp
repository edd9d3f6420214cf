/*
 * Holds a scene's out-of-line parts and finds roots by exact name, skipping those already being
 * destroyed.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

SceneObject* Scene::FindRoot(const std::string& name) const {
    for (const auto& r : roots_)
        if (r->Name() == name && !r->IsDestroying()) return r.get();
    return nullptr;
}

}  // namespace engine
