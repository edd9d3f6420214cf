#pragma once
// The single-instance base of screens: the first object made registers itself; a second one loses
// its component, is reported (with the path of the refused object) and never runs the view's own creation step.
// Subclasses with a creation step of their own override OnSingletonCreate, which runs after the view's.
#include <string>

#include "engine/core/SceneObject.h"
#include "foundation/BaseScreen.h"
#include "foundation/MonoSingleton.h"

template <class T>
class ScreenSingleton : public SingleInstance<T, BaseScreen> {
protected:
    std::string RefusalMessage(const T& /*registered*/) const override {
        return "An instance of this singleton already exists: " + this->Owner().Path();
    }
};
