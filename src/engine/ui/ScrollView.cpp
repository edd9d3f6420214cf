/*
 * Scrolls by rewriting the content's anchoredPosition. Drag, wheel and glide put a proposed move
 * to Offset, which answers with the correction that brings it back in range, and
 * SetContentPosition applies the result at once so that later reads agree. OnLateUpdate glides or
 * springs released content, then brings the bars in step and tells listeners. During a drag it
 * moves nothing and only samples the speed for the release.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// How far content pulled `over` past its end follows the finger: less and less, never beyond the view.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Pulling 100 past the end in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5; the sign
    // of `over` is kept.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// A critically damped spring toward target that arrives in about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any positive x, so a slow frame cannot
    // make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {  // overshot
        out = target;
        velocity = 0;
    }
    return out;
}

float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

Rect ScrollView::ViewRect() const {
    if (const RectTransform* v = viewport.Get()) return v->CanvasRect();
    const RectTransform* own = GetComponent<RectTransform>();
    return own ? own->CanvasRect() : Rect{};
}

Rect ScrollView::ContentRect() const {
    const RectTransform* c = content.Get();
    return c ? c->CanvasRect() : Rect{};
}

Vec2 ScrollView::Offset(Vec2 delta) const {
    Vec2 offset;
    if (movement == ScrollMovement::Unrestricted || !content) return offset;
    const Rect view = ViewRect();
    Rect bounds = ContentRect();
    bounds.x += delta.x;
    bounds.y += delta.y;
    const Vec2 pivot = content->pivot;
    // Content smaller than the view is held at its pivot's side, as if it filled the view.
    if (bounds.w < view.w) {
        // With a view 100 wide and content 60 wide, pivot 0 leaves the left edge alone, 0.5 moves
        // it 20 left and 1 moves it 40.
        bounds.x -= (view.w - bounds.w) * pivot.x;
        bounds.w = view.w;
    }
    if (bounds.h < view.h) {
        bounds.y -= (view.h - bounds.h) * pivot.y;
        bounds.h = view.h;
    }
    // A negative lo is a gap at the low end, a positive hi one at the high end. A view from 0 to
    // 100 with content moved to 10 to 210 gives lo -10: the content must go back by 10.
    const Vec2 lo = view.Min() - bounds.Min(), hi = view.Max() - bounds.Max();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        if (AxisOf(lo, axis) < -0.001f)
            Axis(offset, axis) = AxisOf(lo, axis);
        else if (AxisOf(hi, axis) > 0.001f)
            Axis(offset, axis) = AxisOf(hi, axis);
    }
    return offset;
}

void ScrollView::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    c->anchoredPosition = position;
    // Placed at once, so that bounds seen later this frame are current.
    if (SceneObject* parent = c->Owner().Parent())
        if (const RectTransform* p = parent->GetComponent<RectTransform>()) c->Apply(p->Size(), p->pivot);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = ViewRect(), bounds = ContentRect();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // View 100 and content 300 leave a span of 200; content that starts 50 before the view
        // gives 0.25. Stretched content can give less than 0 or more than 1, and content that fits
        // gives 0.
        const float span = AxisOf(bounds.Size(), axis) - AxisOf(view.Size(), axis);
        Axis(out, axis) = span > 0 ? (AxisOf(view.Min(), axis) - AxisOf(bounds.Min(), axis)) / span : 0;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetHorizontalNormalized(position.x);
    SetVerticalNormalized(position.y);
}

void ScrollView::SetHorizontalNormalized(float x) {
    const Rect view = ViewRect(), bounds = ContentRect();
    const float span = bounds.w - view.w;
    if (!content || span <= 0) return;
    Vec2 p = content->anchoredPosition;
    // Solves NormalizedPosition for the content's low edge and shifts by the difference from where
    // it lies now. The glide is stopped below, or it would carry the content away again.
    p.x += (view.x - x * span) - bounds.x;
    SetContentPosition(p);
    velocity_.x = 0;
}

void ScrollView::SetVerticalNormalized(float y) {
    const Rect view = ViewRect(), bounds = ContentRect();
    const float span = bounds.h - view.h;
    if (!content || span <= 0) return;
    Vec2 p = content->anchoredPosition;
    p.y += (view.y - y * span) - bounds.y;
    SetContentPosition(p);
    velocity_.y = 0;
}

// Halts a glide, so the speed sampled during the drag starts from rest.
void ScrollView::OnInitializeDrag(PointerEvent&) { velocity_ = {}; }

void ScrollView::OnBeginDrag(PointerEvent&) {
    if (!content) return;
    dragging_ = true;
    dragStart_ = content->anchoredPosition;
    dragOffset_ = {};
}

void ScrollView::OnDrag(PointerEvent& e) {
    if (!dragging_ || !content) return;
    dragOffset_ += Masked(e.CanvasDelta());
    // Worked out from the drag's start and its whole travel, so the rubber effect applies once to
    // the full pull and does not compound with each event.
    Vec2 position = dragStart_ + dragOffset_;
    const Vec2 offset = Offset(position - content->anchoredPosition);
    position += offset;
    if (movement == ScrollMovement::Elastic) {
        const Vec2 view = ViewRect().Size();
        // The content is at its limit now and goes out again by the reduced pull; Offset points
        // inwards, hence the minus.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.y);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollView::OnScroll(PointerEvent& e) {
    if (!content) return;
    // A view that scrolls only sideways takes the vertical wheel for its x axis.
    Vec2 d = e.scroll * scrollSensitivity;
    // A wheel turned upward shows what is above (or to the left): the content moves down (or right).
    Vec2 move{horizontal && !vertical ? d.y : d.x, -d.y};
    if (!vertical) move.y = 0;
    if (!horizontal) move.x = 0;
    velocity_ = {};
    Vec2 position = content->anchoredPosition + move;
    // Elastic is held to the limits here too: the wheel does not stretch the content.
    if (movement != ScrollMovement::Unrestricted) position += Offset(position - content->anchoredPosition);
    SetContentPosition(position);
}

void ScrollView::OnEnable() {
    if (ScrollBar* bar = horizontalScrollbar.Get())
        horizontalSlot_ = bar->onValueChanged.Add(*this, [this](float v) {
            if (!updatingBars_) SetHorizontalNormalized(v);
        });
    if (ScrollBar* bar = verticalScrollbar.Get())
        verticalSlot_ = bar->onValueChanged.Add(*this, [this](float v) {
            if (!updatingBars_) SetVerticalNormalized(v);
        });
    // Makes the next update of laid-out content tell listeners once, and take no speed from a
    // stale position.
    hasPrevious_ = false;
}

void ScrollView::OnDisable() {
    if (ScrollBar* bar = horizontalScrollbar.Get()) bar->onValueChanged.Remove(horizontalSlot_);
    if (ScrollBar* bar = verticalScrollbar.Get()) bar->onValueChanged.Remove(verticalSlot_);
    horizontalSlot_ = verticalSlot_ = {};
    velocity_ = {};
    dragging_ = false;
}

void ScrollView::OnLateUpdate() {
    RectTransform* c = content.Get();
    if (!c || !c->LaidOut()) return;
    const float dt = Engine::Current().GetTime().realDeltaTime;
    Vec2 position = c->anchoredPosition;
    if (!dragging_ && dt > 0) {
        const Vec2 offset = Offset({});
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(velocity_, axis);
            float& p = Axis(position, axis);
            if (movement == ScrollMovement::Elastic && AxisOf(offset, axis) != 0) {
                // Aims at the nearest position in range and carries the glide's velocity into the
                // spring, so the hand-over is smooth.
                p = SmoothDamp(p, p + AxisOf(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // A power of dt makes the slowdown the same at any frame rate: 0.135 keeps about
                // 0.967 of the speed over a 60th of a second.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movement == ScrollMovement::Clamped) position += Offset(position - c->anchoredPosition);
        if (!(position == c->anchoredPosition)) SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        // The release speed is the recent speed of the drag, smoothed over a few frames.
        const Vec2 now = (position - previous_) / dt;
        // At 60 frames a second the newest frame weighs about 0.17; from 0.1 seconds up it
        // replaces the old speed.
        velocity_ = Vec2::Lerp(velocity_, now, Clamp01(dt * 10));
    }
    // Compared with the end of the last update, so moves by drag, wheel, bar or code count as
    // well.
    const bool moved = !hasPrevious_ || !(position == previous_);
    previous_ = position;
    hasPrevious_ = true;
    UpdateBars();
    if (moved) onValueChanged.Emit(NormalizedPosition());
}

void ScrollView::UpdateBars() {
    updatingBars_ = true;
    const Rect view = ViewRect(), bounds = ContentRect();
    const Vec2 n = NormalizedPosition();
    if (ScrollBar* bar = horizontalScrollbar.Get()) {
        // View 100 over content 400 gives a handle of 0.25; empty content gives one that fills the
        // track.
        bar->SetSize(bounds.w > 0 ? Clamp01(view.w / bounds.w) : 1);
        // Silent, or the bar would send the position straight back here.
        bar->SetValue(n.x, false);
    }
    if (ScrollBar* bar = verticalScrollbar.Get()) {
        bar->SetSize(bounds.h > 0 ? Clamp01(view.h / bounds.h) : 1);
        bar->SetValue(n.y, false);
    }
    updatingBars_ = false;
}

}  // namespace engine
