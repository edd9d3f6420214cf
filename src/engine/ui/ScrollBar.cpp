/*
 * Turns a position and a size, both held within 0 to 1, into the anchors of a handle inside its
 * parent's rectangle. SetValue and SetSize clamp, then move the handle through ShowValue. A drag
 * goes through SetValue too, so its listeners hear of it.
 */
#include "engine/ui/ScrollBar.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollBar::SetValue(float v, bool notify) {
    v = Clamp01(v);
    const bool changed = v != value;
    value = v;
    ShowValue();
    if (changed && notify) onValueChanged.Emit(value);
}

void ScrollBar::SetSize(float s) {
    size = Clamp01(s);
    ShowValue();
}

void ScrollBar::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void ScrollBar::OnDrag(PointerEvent& e) {
    if (!IsInteractable()) return;
    RectTransform* handle = handleRect.Get();
    const RectTransform* track =
        handle && handle->Owner().Parent() ? handle->Owner().Parent()->GetComponent<RectTransform>() : nullptr;
    if (!track) return;
    const int axis = AxisOf(direction);
    // The handle travels the track less its own length.
    const float travel = (axis == 0 ? track->Size().x : track->Size().y) * (1 - size);
    // Travel is zero when the handle fills the track, and the division below needs it positive.
    if (travel <= 0) return;
    const Vec2 d = e.CanvasDelta();
    float step = (axis == 0 ? d.x : d.y) / travel;
    if (Reversed(direction)) step = -step;
    SetValue(value + step);
}

void ScrollBar::ShowValue() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = AxisOf(direction);
    // The handle's low end: value 0.5 with size 0.2 gives 0.4, so it spans 0.4 to 0.6; reversed,
    // value 0 gives 0.8 to 1.
    float lo = value * (1 - size);
    if (Reversed(direction)) lo = 1 - size - lo;
    Vec2 a{0, 0}, b{1, 1};
    if (axis == 0) {
        a.x = lo;
        b.x = lo + size;
    } else {
        a.y = lo;
        b.y = lo + size;
    }
    handle->anchorMin = a;
    handle->anchorMax = b;
    handle->sizeDelta = {};
    handle->anchoredPosition = {};
}

}  // namespace engine
