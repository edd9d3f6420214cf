/*
 * Keeps one process-wide table of component types and uses it to build components by name and to
 * copy object trees. Lookups by name and by C++ type both lead through an index into the same
 * vector. Copying takes two passes: the first builds the objects and components and records each
 * old and new id in a Remap, the second copies the fields through that map. A field can therefore
 * refer to something built later in the tree than its own component.
 */
#include "engine/core/ComponentTypes.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The maps hold indexes rather than pointers because the vector may move its elements as it grows.
struct Registry {
    std::vector<ComponentType> types;
    std::unordered_map<std::string, std::size_t> byName;
    std::unordered_map<std::type_index, std::size_t> byType;
};
Registry& GetRegistry() {
    // Built on first use, so types can be registered even while other static objects are still
    // being initialised.
    static Registry registry;
    return registry;
}
}  // namespace

void ComponentTypes::Add(ComponentType type) {
    Registry& r = GetRegistry();
    if (auto it = r.byName.find(type.name); it != r.byName.end()) {
        // A name taken over by another class: the old class must no longer find this entry.
        std::erase_if(r.byType, [&](const auto& entry) { return entry.second == it->second; });
        // The new class takes over the old index, so byName stays right as it is. This line must
        // come before the move below, which may empty type.
        r.byType[type.type] = it->second;
        r.types[it->second] = std::move(type);
        return;
    }
    // The size before the push is the index the new entry will get: with 3 types present, the
    // fourth is stored at 3.
    r.byName[type.name] = r.types.size();
    r.byType[type.type] = r.types.size();
    r.types.push_back(std::move(type));
}

const ComponentType* ComponentTypes::Find(const std::string& name) {
    const Registry& r = GetRegistry();
    auto it = r.byName.find(name);
    // The pointer leads into the vector, so it must not be kept across a later registration.
    return it == r.byName.end() ? nullptr : &r.types[it->second];
}

const ComponentType* ComponentTypes::Find(std::type_index type) {
    const Registry& r = GetRegistry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : &r.types[it->second];
}

std::vector<std::string> ComponentTypes::Names() {
    std::vector<std::string> names;
    for (const auto& t : GetRegistry().types) names.push_back(t.name);
    std::sort(names.begin(), names.end());
    return names;
}

Component* ComponentTypes::Add(SceneObject& object, const std::string& name) {
    const ComponentType* type = Find(name);
    if (!type) {
        Log::Error("unknown component type {} on {}", name, object.Path());
        return nullptr;
    }
    return &object.AddComponentObject(type->make(), type->name, type->hooks);
}

namespace {
// Builds the copy's objects and components, noting every id pair.
SceneObject& CopyTree(const SceneObject& from, SceneObject* parent, Remap& remap,
                      std::vector<std::pair<const Component*, Component*>>& pairs) {
    SceneObject& to = SceneObject::Create(from.Name(), parent);
    to.BeginCreation();
    to.SetTag(from.Tag());
    to.SetLayer(from.Layer());
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    to.SetActive(from.ActiveSelf());
    remap.Add(from.Id(), to.Id());
    for (const auto& c : from.Components()) {
        if (c->IsDestroying()) continue;
        // typeid on the dereferenced component gives its most derived class, not Component, so the
        // copy is made as that same class.
        const ComponentType* type = ComponentTypes::Find(std::type_index(typeid(*c)));
        if (!type) {
            Log::Error("cannot copy {}: its component {} is not registered", from.Path(), c->TypeName());
            continue;
        }
        Component& made = to.AddComponentObject(type->make(), type->name, type->hooks);
        made.SetEnabled(c->Enabled());
        remap.Add(c->Id(), made.Id());
        pairs.emplace_back(c.get(), &made);
    }
    for (int i = 0; i < from.ChildCount(); ++i) {
        const SceneObject& child = from.Child(i);
        if (!child.IsDestroying()) CopyTree(child, &to, remap, pairs);
    }
    return to;
}
}  // namespace

SceneObject& CopyObject(const SceneObject& original, SceneObject* parent) {
    Remap remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    SceneObject& copy = CopyTree(original, parent, remap, pairs);
    for (auto [from, to] : pairs) {
        // No null check is needed: CopyTree adds a pair only after finding this type in the table.
        const ComponentType* type = ComponentTypes::Find(std::type_index(typeid(*from)));
        for (const FieldInfo& f : type->fields) f.copy(*from, *to, remap);
    }
    copy.FinishCreation();
    return copy;
}

}  // namespace engine
