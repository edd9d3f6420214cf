#pragma once
// The few tweens the widgets play, with a plain jump to the end when no tween service runs (tools
// and tests that build a bare engine).
#include <functional>

#include "engine/animation/Tweens.h"
#include "engine/core/SceneObject.h"

namespace widget_tweens {

inline bool Available() {
    return engine::Engine::HasCurrent() && engine::Engine::Current().FindService<engine::Tweens>() != nullptr;
}

// Uniform scale of an object's transform.
inline engine::Tween ScaleTo(engine::SceneObject& object, float scale, float duration, bool realTime = false) {
    if (!Available()) {
        object.SetLocalScale(engine::Vec2{scale, scale});
        return {};
    }
    return engine::Tweens::Scale(object, engine::Vec2{scale, scale}, duration).SetRealTime(realTime);
}

// A float read and written through get and set, owned by owner.
inline engine::Tween FloatTo(const engine::Object& owner, std::function<float()> get, std::function<void(float)> set,
                             float to, float duration, bool realTime = false) {
    if (!Available()) {
        set(to);
        return {};
    }
    return engine::Tweens::To(std::move(get), std::move(set), to, duration).SetOwner(owner).SetRealTime(realTime);
}

}  // namespace widget_tweens
