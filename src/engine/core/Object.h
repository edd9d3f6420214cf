#pragma once
// Identity and safe references for everything that lives in a scene.
//
// Scene objects and components are referred to by a generation-checked handle, never by a stored
// raw pointer: a Ref tests false once its target has been destroyed, and using a dead Ref throws
// DeadReference, which the frame loop logs like any other exception out of a hook.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never issued, so a default id names nothing
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

class DeadReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of SceneObject and Component: owns a slot in the table of live things.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }
    // Asked to go: it still exists until the end of the frame but takes no part in it.
    bool IsDestroying() const { return destroying_; }

    // The live object with this id, or nullptr.
    static Object* Find(ObjectId id);

protected:
    Object();

private:
    friend class SceneObject;
    friend class Component;
    ObjectId id_;
    bool destroying_ = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
    Ref(T& target) : id_(static_cast<const Object&>(target).Id()) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : id_(other.Id()) {}

    // Unchecked id, for comparing and for the template loader.
    static Ref FromId(ObjectId id) {
        Ref r;
        r.id_ = id;
        return r;
    }

    T* Get() const {
        Object* o = Object::Find(id_);
        return o ? dynamic_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

private:
    T& Checked() const {
        T* t = Get();
        if (!t) throw DeadReference("use of a destroyed or missing object");
        return *t;
    }
    ObjectId id_;
};

}  // namespace engine
