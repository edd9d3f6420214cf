#pragma once
// The component types that templates may name. The application registers each type once at
// start-up (app/ComponentList.cpp); a template naming an unknown type is an error.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    uint8_t hooks = 0;
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(std::string_view fieldName) const {
        for (const auto& f : fields)
            if (f.name == fieldName) return &f;
        return nullptr;
    }
};

class ComponentTypes {
public:
    // Registers T under name. T needs a default constructor and, when it has settable fields,
    // a static Describe(Fields<T>&).
    template <class T>
    static void Register(const std::string& name) {
        ComponentType type;
        type.name = name;
        type.type = typeid(T);
        type.hooks = HooksOf<T>();
        type.make = [] { return std::make_unique<T>(); };
        if constexpr (requires(Fields<T> & f) { T::Describe(f); }) {
            Fields<T> fields;
            T::Describe(fields);
            type.fields = fields.List();
        }
        Add(std::move(type));
    }
    static const ComponentType* Find(const std::string& name);
    static const ComponentType* Find(std::type_index type);
    static std::vector<std::string> Names();
    // Adds a component of the named type to object, running hooks as AddComponent does.
    static Component* Add(SceneObject& object, const std::string& name);

private:
    static void Add(ComponentType type);
};

// Copies one live object's tree (Instantiate): children, components and their fields, with
// references inside the tree pointing at the copy. The copy is made under parent.
SceneObject& CopyObject(const SceneObject& original, SceneObject* parent);

}  // namespace engine
