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

// The body that every single-instance base shares, over the class it extends (a plain component
// for managers, a view for popups, screens and panels). The first object made registers itself; a
// second one loses its component and is reported, and neither the base's creation step nor
// OnSingletonCreate runs for it. The kinds word the report their own way in RefusalMessage.
template <class T, class Base>
class SingleInstance : public Base {
public:
    static engine::Ref<T> Instance() { return _instance; }

    void OnCreate() final {
        if (!InitSingleton()) return;
        Base::OnCreate();
        OnSingletonCreate();
    }

    virtual bool InitSingleton() {
        if (singleton::Exists(_instance) && _instance.Get() != static_cast<T*>(this)) {
            const std::string message = RefusalMessage(*_instance.Get());
            this->Destroy();
            engine::Log::Error("{}", message);
            return false;
        }
        _instance = engine::Ref<T>(static_cast<T*>(this));
        return true;
    }

protected:
    // Runs after a successful registration and the base's own creation step.
    virtual void OnSingletonCreate() {}
    // The error logged for a refused copy, given the instance already registered.
    virtual std::string RefusalMessage(const T& registered) const = 0;

private:
    static inline engine::Ref<T> _instance;
};

// Managers: the report names the scene path of the instance already registered.
template <class T>
class MonoSingleton : public SingleInstance<T, engine::Component> {
protected:
    std::string RefusalMessage(const T& registered) const override {
        return "An instance of this singleton already exists " + registered.Owner().Path();
    }
};
