#pragma once
// The single-instance base of screens, on the pattern of MonoSingleton: the first object made
// registers itself; a second one loses its component, is reported (with the path of the refused object) and
// never runs the view's own creation step. Subclasses with a creation step of their own override
// OnSingletonCreate, which runs after the view's.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/BaseScreen.h"
#include "foundation/MonoSingleton.h"

template <class T>
class ScreenSingleton : public BaseScreen {
public:
    static engine::Ref<T> Instance() { return _instance; }

    void OnCreate() final {
        if (!InitSingleton()) return;
        BaseScreen::OnCreate();
        OnSingletonCreate();
    }

    virtual bool InitSingleton() {
        if (singleton::Exists(_instance) && _instance.Get() != static_cast<T*>(this)) {
            Destroy();
            engine::Log::Error("An instance of this singleton already exists: {}", Owner().Path());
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
