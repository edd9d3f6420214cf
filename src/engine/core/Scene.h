#pragma once
// A loaded scene: a named set of root objects. Scenes load additively and unload as a whole.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }
    SceneObject& Root(int index) const { return *roots_.at(static_cast<std::size_t>(index)); }
    // The first root with this name, or nullptr.
    SceneObject* FindRoot(const std::string& name) const;
    bool IsUnloading() const { return unloading_; }

private:
    friend class SceneObject;
    friend class Engine;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    bool unloading_ = false;
};

}  // namespace engine
