/*
 * Maps a pointer position to a value and a value to anchors. Presses and drags go through
 * SetFromPointer to SetValue, which limits the value, moves the fill and handle through ShowValue
 * and then tells listeners if the value changed. Each drag event sets the value afresh from the
 * pointer, so no error builds up.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::NormalizedValue() const {
    // Holds for a range that runs downwards too: from 10 to 0, value 7 gives 0.3. An empty range
    // would divide by zero.
    return maxValue == minValue ? 0.f : Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v, bool notify) {
    // std::clamp needs its bounds in order, and minValue may be the larger.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value;
    value = v;
    ShowValue();
    if (changed && notify) onValueChanged.Emit(value);
}

void Slider::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::SetFromPointer(const PointerEvent& e) {
    // Measured along the handle's track when there is one, else along the slider itself.
    const RectTransform* track = GetComponent<RectTransform>();
    if (RectTransform* h = handleRect.Get(); h && h->Owner().Parent())
        if (const auto* p = h->Owner().Parent()->GetComponent<RectTransform>()) track = p;
    Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    if (!track || !canvas) return;
    const Vec2 local = track->ToCanvas().Inverse().Apply(canvas->Root().TargetToCanvas(e.position));
    const Rect r = track->LocalRect();
    const int axis = AxisOf(direction);
    const float length = axis == 0 ? r.w : r.h;
    if (length <= 0) return;
    // With r.x -100 and length 200, local.x 50 gives 0.75; reversed, that becomes 0.25.
    float t = Clamp01(axis == 0 ? (local.x - r.x) / length : (local.y - r.y) / length);
    if (Reversed(direction)) t = 1 - t;
    SetValue(Lerp(minValue, maxValue, t));
}

void Slider::ShowValue() {
    float t = NormalizedValue();
    const int axis = AxisOf(direction);
    const bool reversed = Reversed(direction);
    if (RectTransform* fill = fillRect.Get()) {
        // Only one end moves: t 0.3 fills 0 to 0.3, or 0.7 to 1 when reversed.
        Vec2 lo{0, 0}, hi{1, 1};
        if (axis == 0)
            (reversed ? lo.x : hi.x) = reversed ? 1 - t : t;
        else
            (reversed ? lo.y : hi.y) = reversed ? 1 - t : t;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = reversed ? 1 - t : t;
        // Both anchors meet at the value along the axis and span the track across it.
        Vec2 lo{0, 0}, hi{1, 1};
        if (axis == 0)
            lo.x = hi.x = at;
        else
            lo.y = hi.y = at;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

}  // namespace engine
