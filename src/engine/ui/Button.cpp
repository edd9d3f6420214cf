#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Button::Click() {
    if (IsInteractable()) onClick.Emit();
}

void Button::OnPointerClick(PointerEvent&) { Click(); }

void Button::OnUpdate() {
    Selectable::OnUpdate();
    const float target = State() == SelectState::Pressed ? pressScale : 1.f;
    if (squash_ == 1 && target == 1) return;  // leaves the scale alone unless squashing
    if (squash_ == 1) baseScale_ = Owner().LocalScale();
    // Eases most of the way in about 0.05 s, and lands exactly.
    const float dt = Engine::Current().GetTime().realDeltaTime;
    squash_ = Lerp(squash_, target, Clamp01(dt * 25));
    if (std::fabs(squash_ - target) < 0.002f) squash_ = target;
    Owner().SetLocalScale(baseScale_ * squash_);
}

void Button::OnDisable() {
    Selectable::OnDisable();
    if (squash_ != 1) Owner().SetLocalScale(baseScale_);
    squash_ = 1;
}

}  // namespace engine
