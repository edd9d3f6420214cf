/*
 * Stores the state before matching the graphic's enabled flag to it, so listeners hear of a change
 * once the graphic already shows it.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
    const bool changed = on != isOn;
    isOn = on;
    Show();
    if (changed && notify) onValueChanged.Emit(isOn);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void Toggle::Show() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

}  // namespace engine
