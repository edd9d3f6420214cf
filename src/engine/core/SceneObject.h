#pragma once
// A node of a scene: a name, a tag, an active switch, a 2D transform, ordered children and
// components. Scene objects are owned by their parent (roots by their scene) and destroyed at the
// end of the frame in which Destroy was called.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;

class SceneObject final : public Object {
public:
    // Makes an active object under parent, or at the root of the engine's current scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    static SceneObject& CreateInScene(std::string name, Scene& scene);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // ---- activity
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Destroys this object, its children and components at the end of the frame. From this call
    // on none of them gets a hook, and their routines have stopped.
    void Destroy();

    // ---- hierarchy
    SceneObject* Parent() const { return parent_; }
    Scene& GetScene() const { return *scene_; }
    // Moves this object under parent (nullptr: a root of its scene). With keepWorld, its world
    // position, rotation and scale stay where they are.
    void SetParent(SceneObject* parent, bool keepWorld = false);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A descendant by path of names, "Frame/Title"; nullptr when there is none.
    SceneObject* Find(std::string_view path) const;
    // The first descendant (depth first, this object included) with the name.
    SceneObject* FindDeep(std::string_view name);
    bool IsDescendantOf(const SceneObject& ancestor) const;
    // "/Root/Child/This", the path that error messages quote.
    std::string Path() const;
    // Calls f for this object and every descendant, parents before children.
    void ForEach(const std::function<void(SceneObject&)>& f);

    // ---- components
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Adds a component made elsewhere (the template loader). Hooks run as for AddComponent.
    Component& AddComponentObject(std::unique_ptr<Component> component, std::string typeName, uint8_t hooks);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // ---- transform (world units; y up)
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    void SetLocalPosition(Vec2 p) { localPosition_ = {p.x, p.y, localPosition_.z}; }
    float LocalRotation() const { return localRotation_; }  // degrees, counter-clockwise
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) { localScale_ = s; }
    Affine LocalMatrix() const { return Affine::Make(localPosition_.XY(), localRotation_, localScale_); }
    Affine WorldMatrix() const;
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    void SetPosition(Vec2 world) { SetPosition(Vec3{world, Position().z}); }
    float Rotation() const;
    Vec2 LossyScale() const;

    // While set, AddComponent runs no hooks; the template loader sets fields first and then
    // calls FinishCreation on the root, which runs OnFieldsLoaded, OnCreate and OnEnable.
    void BeginCreation();
    void FinishCreation();

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    SceneObject(std::string name, Scene& scene);
    void UpdateActivity(bool parentActive);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void MarkDestroying();
    std::unique_ptr<SceneObject> Detach();
    void Attach(std::unique_ptr<SceneObject> self, SceneObject* parent, int index);
    static void ComponentAdded(SceneObject& owner, Component& c);

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool creating_ = false;
    Scene* scene_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *made;
    AddComponentObject(std::move(made), {}, HooksOf<T>());
    return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
