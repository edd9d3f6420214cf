/*
 * Builds and changes the tree of scene objects and keeps component hooks in step with it. An
 * object sits in one owning list, its parent's children or its scene's roots, and moves by Detach
 * followed by Attach. World transforms are worked out on demand by walking up the parents.
 * Activity flows down through UpdateActivity, while Activate and Deactivate turn it into hooks and
 * engine lists. Hooks may destroy or move objects, so walks that call them hold ids and look
 * objects up again.
 */
#include "engine/core/SceneObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

SceneObject::~SceneObject() {
    // Children and components go first, while this object can still be found by them.
    children_.clear();
    components_.clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    Scene& scene = parent ? *parent->scene_ : Engine::Current().ActiveScene();
    std::unique_ptr<SceneObject> made(new SceneObject(std::move(name), scene));
    SceneObject& ref = *made;
    if (parent) {
        // A child made under a half-built parent joins its creation, so its components wait for
        // FinishCreation on the root.
        ref.creating_ = parent->creating_;
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    ref.Attach(std::move(made), parent, -1);
    return ref;
}

SceneObject& SceneObject::CreateInScene(std::string name, Scene& scene) {
    std::unique_ptr<SceneObject> made(new SceneObject(std::move(name), scene));
    SceneObject& ref = *made;
    scene.roots_.push_back(std::move(made));
    return ref;
}

void SceneObject::Attach(std::unique_ptr<SceneObject> self, SceneObject* parent, int index) {
    parent_ = parent;
    auto& list = parent ? parent->children_ : scene_->roots_;
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, std::move(self));
}

// Hands over ownership of this object. parent_ is null afterwards while scene_ stays, so callers
// must read the old parent and world transform first, and hold the result until Attach.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

int SceneObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    SceneObject* parent = parent_;
    auto self = Detach();
    // Counted after the removal: moving the first of three siblings to index 2 leaves two, so 2 is
    // in range and means last.
    const int count = static_cast<int>((parent ? parent->children_ : scene_->roots_).size());
    Attach(std::move(self), parent, std::clamp(index, 0, count));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so an object cannot go under itself either; a loop would
    // trap the upward walks.
    for (const SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: {} cannot go under its own descendant", Path());
            return;
        }
    }
    const Vec3 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vec2 worldScale = LossyScale();
    auto self = Detach();
    if (parent && parent->scene_ != scene_) {
        ForEach([parent](SceneObject& o) { o.scene_ = parent->scene_; });
    }
    Attach(std::move(self), parent, -1);
    if (keepWorld) {
        SetPosition(worldPosition);
        // A world rotation of 90 under a parent at 30 becomes a local 60. A world scale of 2 under
        // 4 becomes 0.5, and a zero parent scale gives 0.
        localRotation_ = worldRotation - (parent ? parent->Rotation() : 0.f);
        const Vec2 ps = parent ? parent->LossyScale() : Vec2{1, 1};
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0};
    }
    if (!creating_) UpdateActivity(parent ? parent->activeInHierarchy_ : true);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    // Empty parts and "." are skipped, so "/A//B" equals "A/B" and an empty path gives this
    // object. ".." climbs and fails above a root. Among children of the same name the first wins.
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent_;
            if (!at) return nullptr;
            continue;
        }
        const SceneObject* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

SceneObject* SceneObject::FindDeep(std::string_view name) {
    if (name_ == name) return this;
    for (const auto& c : children_)
        if (SceneObject* f = c->FindDeep(name)) return f;
    return nullptr;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

std::string SceneObject::Path() const {
    std::string path = "/" + name_;
    for (const SceneObject* p = parent_; p; p = p->parent_) path = "/" + p->name_ + path;
    return path;
}

void SceneObject::ForEach(const std::function<void(SceneObject&)>& f) {
    f(*this);
    // The size is read afresh each time, so children that f appends are visited too.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEach(f);
}

// ---- transform

Affine SceneObject::WorldMatrix() const {
    Affine m = LocalMatrix();
    for (const SceneObject* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Vec3 SceneObject::Position() const {
    if (!parent_) return localPosition_;
    // The parent's matrix covers x and y only. z simply adds up, 1 under a parent at 2 giving 3,
    // whatever the scale.
    const Vec2 p = parent_->WorldMatrix().Apply(localPosition_.XY());
    return {p, localPosition_.z + parent_->Position().z};
}

void SceneObject::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    const Vec2 p = parent_->WorldMatrix().Inverse().Apply(world.XY());
    localPosition_ = {p, world.z - parent_->Position().z};
}

float SceneObject::Rotation() const {
    float r = localRotation_;
    for (const SceneObject* p = parent_; p; p = p->parent_) r += p->localRotation_;
    return r;
}

Vec2 SceneObject::LossyScale() const {
    Vec2 s = localScale_;
    // Leaves rotation out, so under a rotated, unevenly scaled parent it can differ from
    // WorldMatrix.
    for (const SceneObject* p = parent_; p; p = p->parent_) s = Vec2::Scale(s, p->localScale_);
    return s;
}

// ---- components and activity

namespace {
// The name that log lines give a component added in code: its registered name, else its C++ name.
std::string NameOfType(const Component& c) {
    if (const ComponentType* type = ComponentTypes::Find(std::type_index(typeid(c)))) return type->name;
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(c).name();
    std::free(readable);
    return name;
}
}  // namespace

Component& SceneObject::AddComponentObject(std::unique_ptr<Component> component, std::string typeName, uint8_t hooks) {
    Component& c = *component;
    c.owner_ = this;
    c.typeName_ = typeName.empty() ? NameOfType(c) : std::move(typeName);
    c.hooks_ = hooks;
    // Without a start hook it counts as started, so Activate does not queue it.
    if (!(hooks & kHookStart)) c.started_ = true;
    components_.push_back(std::move(component));
    if (!creating_ && activeInHierarchy_ && !IsDestroying()) Activate(c);
    return c;
}

void SceneObject::Activate(Component& c) {
    if (c.live_ || c.IsDestroying() || !c.enabled_) return;
    const ObjectId id = c.Id();
    if (!c.created_) {
        // Set before the hook, so a nested Activate does not run OnCreate again.
        c.created_ = true;
        Engine::Guard("OnCreate", [&c] { c.OnCreate(); });
        if (!Object::Find(id)) return;
    }
    // OnCreate may have disabled the component, switched the object off or already brought it
    // live, so test again.
    if (c.live_ || c.IsDestroying() || !c.enabled_ || !activeInHierarchy_) return;
    // Marked and enlisted before OnEnable, so a Deactivate from inside that hook finds a live
    // component to delist.
    c.live_ = true;
    Engine::Current().Enlist(c);
    if (!c.started_) Engine::Current().QueueStart(c);
    Engine::Guard("OnEnable", [&c] { c.OnEnable(); });
}

void SceneObject::Deactivate(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    Engine::Current().Delist(c);
    Engine::Guard("OnDisable", [&c] { c.OnDisable(); });
}

void SceneObject::UpdateActivity(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // When a parent comes on, a child whose own switch is off stays false, so the walk ends there
    // and its branch is left alone.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Only flags change here: during creation the hooks wait for FinishCreation, and a destroyed
    // object gets none.
    if (creating_ || IsDestroying()) {
        for (auto& child : children_) child->UpdateActivity(now);
        return;
    }
    const ObjectId self = Id();
    if (!now) {
        Routines& routines = Engine::Current().GetRoutines();
        routines.StopOwnedBy(self);
        for (std::size_t i = 0; i < components_.size(); ++i) routines.StopOwnedBy(components_[i]->Id());
    }
    // Hooks may change the lists under us, so walk them by id.
    std::vector<ObjectId> comps;
    for (const auto& c : components_) comps.push_back(c->Id());
    for (ObjectId id : comps) {
        auto* c = static_cast<Component*>(Object::Find(id));
        if (!c || !Object::Find(self) || activeInHierarchy_ != now) return;
        if (now)
            Activate(*c);
        else
            Deactivate(*c);
    }
    std::vector<ObjectId> kids;
    for (const auto& child : children_) kids.push_back(child->Id());
    for (ObjectId id : kids) {
        auto* child = static_cast<SceneObject*>(Object::Find(id));
        // A hook may have switched this object back; that nested call has walked the branch
        // itself, so this one stops.
        if (!Object::Find(self) || activeInHierarchy_ != now) return;
        // A child that a hook moved elsewhere had its activity settled by SetParent.
        if (child && child->parent_ == this) child->UpdateActivity(now);
    }
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActivity(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::BeginCreation() {
    ForEach([](SceneObject& o) { o.creating_ = true; });
}

void SceneObject::FinishCreation() {
    ForEach([](SceneObject& o) { o.creating_ = false; });
    std::vector<ObjectId> all;
    ForEach([&all](SceneObject& o) {
        for (const auto& c : o.components_) all.push_back(c->Id());
    });
    // Runs over the whole branch before the first Activate, so OnCreate can rely on other
    // components' loaded fields.
    for (ObjectId id : all)
        if (auto* c = static_cast<Component*>(Object::Find(id)))
            Engine::Guard("OnFieldsLoaded", [c] { c->OnFieldsLoaded(); });
    std::vector<ObjectId> objects;
    ForEach([&objects](SceneObject& o) { objects.push_back(o.Id()); });
    for (ObjectId oid : objects) {
        auto* o = static_cast<SceneObject*>(Object::Find(oid));
        if (!o || !o->activeInHierarchy_ || o->IsDestroying()) continue;
        std::vector<ObjectId> comps;
        for (const auto& c : o->components_) comps.push_back(c->Id());
        for (ObjectId id : comps) {
            auto* c = static_cast<Component*>(Object::Find(id));
            // OnCreate and OnEnable run back to back per component, parents before children, so a
            // later component may not be created yet when an earlier one is enabled.
            if (c && Object::Find(oid) && o->activeInHierarchy_) o->Activate(*c);
        }
    }
}

// Takes the whole branch out of play at once, though its memory stays for now. No hook runs here,
// not even OnDisable.
void SceneObject::MarkDestroying() {
    destroying_ = true;
    Engine& engine = Engine::Current();
    engine.GetRoutines().StopOwnedBy(Id());
    for (auto& c : components_) {
        if (c->destroying_) continue;
        c->destroying_ = true;
        engine.GetRoutines().StopOwnedBy(c->Id());
        if (c->live_) engine.Delist(*c);
    }
    for (auto& child : children_)
        if (!child->destroying_) child->MarkDestroying();
}

void SceneObject::Destroy() {
    if (IsDestroying()) return;
    MarkDestroying();
    // Only the top object is queued, since it owns its descendants and they go with it.
    Engine::Current().QueueDestroy(*this);
}

}  // namespace engine
