#pragma once
// The single-instance bases. Each concrete class T keeps one class-level slot; the component that
// carries T registers itself there when its object is created, and a second one destroys itself
// with an error. Nothing is made on demand: an instance exists only because a scene made it, and
// the slot tests false once that object has gone (a scene reload rebuilds it).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace singleton {
// The slot counts as empty when its object is gone or on its way out.
template <class T>
bool Exists(const engine::Ref<T>& slot) {
    T* t = slot.Get();
    return t && !t->IsDestroying();
}
}  // namespace singleton

// Managers. Subclasses with a creation step of their own override OnSingletonCreate, which runs
// after a successful registration.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static engine::Ref<T> Instance() { return _instance; }

    void OnCreate() final {
        if (InitSingleton()) OnSingletonCreate();
    }

    virtual bool InitSingleton() {
        if (singleton::Exists(_instance) && _instance.Get() != static_cast<T*>(this)) {
            const std::string path = _instance->Owner().Path();
            Destroy();
            engine::Log::Error("An instance of this singleton already exists {}", path);
            return false;
        }
        _instance = engine::Ref<T>(static_cast<T*>(this));
        return true;
    }

protected:
    virtual void OnSingletonCreate() {}

private:
    static inline engine::Ref<T> _instance;
};
