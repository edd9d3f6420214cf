/*
 * Derives a control's look from its state by polling: OnUpdate asks for the tint that fits the
 * state now and fades towards it, so nobody has to announce a changed flag or canvas group. The
 * pointer handlers only set pressed_ and inside_. OnEnable and OnDisable skip the fade and set the
 * tint at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // One enabled group that refuses is enough, however far up it sits.
    for (const SceneObject* o = &Owner(); o; o = o->Parent())
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->Enabled() && !g->interactable) return false;
    return true;
}

SelectState Selectable::State() const {
    if (!IsInteractable()) return SelectState::Disabled;
    // Sliding off a held control shows it normal and sliding back shows it pressed again, as
    // pressed_ lasts until the pointer goes up.
    return pressed_ && inside_ ? SelectState::Pressed : SelectState::Normal;
}

Graphic* Selectable::TintedGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

Color Selectable::TargetTint() const {
    switch (State()) {
        case SelectState::Pressed:
            return pressedColor;
        case SelectState::Disabled:
            return disabledColor;
        case SelectState::Normal:
            break;
    }
    return normalColor;
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    inside_ = true;
}

void Selectable::OnPointerUp(PointerEvent&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEvent&) { inside_ = true; }
void Selectable::OnPointerExit(PointerEvent&) { inside_ = false; }

void Selectable::OnEnable() {
    fadeTo_ = fadeFrom_ = TargetTint();
    fadeTime_ = fadeDuration;
    if (Graphic* g = TintedGraphic()) g->tint = fadeTo_;
}

void Selectable::OnDisable() {
    pressed_ = inside_ = false;
    if (Graphic* g = TintedGraphic()) g->tint = disabledColor;
}

void Selectable::OnUpdate() {
    Graphic* g = TintedGraphic();
    if (!g) return;
    const Color target = TargetTint();
    if (!(target == fadeTo_)) {
        // Starts from the tint on show, so a change in mid-fade does not jump.
        fadeFrom_ = g->tint;
        fadeTo_ = target;
        fadeTime_ = 0;
    }
    fadeTime_ += Engine::Current().GetTime().realDeltaTime;
    g->tint = fadeDuration > 0 ? Color::Lerp(fadeFrom_, fadeTo_, Clamp01(fadeTime_ / fadeDuration)) : fadeTo_;
}

}  // namespace engine
