// The pointer half of the interface service: raycasts and the delivery of pointer events.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalk.h"

namespace engine {

namespace {

// Disabled handlers are left out, so an object whose only H is disabled does not stop the upward
// search in FindHandler.
template <class H>
std::vector<H*> HandlersOn(SceneObject& o) {
    std::vector<H*> out;
    for (const auto& c : o.Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) out.push_back(h);
    return out;
}

// The nearest object, from start upward, with a handler of type H.
template <class H>
SceneObject* FindHandler(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->Parent())
        if (!HandlersOn<H>(*o).empty()) return o;
    return nullptr;
}

// The scale comes from the root canvas, even when the object sits in a nested one; outside any
// canvas it is 1.
float ScaleOf(SceneObject& o) {
    Canvas* c = o.GetComponentInParent<Canvas>();
    return c ? c->Root().ScaleFactor() : 1.f;
}

// Delivers one event to the handlers of type H on a single object, without going on to its
// parents. A null object is allowed, so callers can pass a failed search or an expired reference
// directly. The same event is reused for several sends, and its scale is reset for each object.
template <class H, class F>
void Send(SceneObject* o, PointerEvent& e, F call) {
    if (!o) return;
    e.scale = ScaleOf(*o);
    // Handlers may destroy things: each is found again by reference before it is told.
    std::vector<Ref<Component>> targets;
    for (H* h : HandlersOn<H>(*o)) targets.emplace_back(dynamic_cast<Component*>(h));
    for (const Ref<Component>& t : targets) {
        Component* c = t.Get();
        // An earlier handler in this loop may have destroyed or disabled this one, so the test
        // made while collecting is repeated.
        if (!c || !c->IsActiveAndEnabled()) continue;
        H* h = dynamic_cast<H*>(c);
        Engine::Guard("pointer event", [&] { call(*h, e); });
    }
}

}  // namespace

// Collects the graphics under a point given in target coordinates, front-most first. It uses the
// same walk as drawing, so clipping and order agree with what is on screen.
std::vector<RaycastHit> UiSystem::RaycastAll(Vec2 point) {
    std::vector<RaycastHit> hits;
    int depth = 0;
    for (Canvas* canvas : RootCanvases()) {
        const Vec2 p = canvas->TargetToCanvas(point);
        Walk(
            *canvas,
            [&](Graphic& g, RectTransform& rt, const WalkState& state) {
                if (!state.input || !state.blocks || !g.raycastTarget) return;
                if (state.clip && !state.clip->Contains(p)) return;
                // Hit works in the graphic's own space, so the canvas point goes back through the
                // graphic's transform; this handles rotated and scaled graphics too.
                if (!g.Hit(rt.ToCanvas().Inverse().Apply(p), rt.LocalRect())) return;
                hits.push_back({Ref<Graphic>(g), Ref<SceneObject>(g.Owner()), state.key});
            },
            depth);
    }
    // Layer decides first, then order, then depth. With equal layer and order, depth -7 comes
    // before -3 because it was drawn later.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.key.layer != b.key.layer) return a.key.layer > b.key.layer;
        if (a.key.order != b.key.order) return a.key.order > b.key.order;
        return a.key.depth < b.key.depth;  // nearer (drawn later) first
    });
    return hits;
}

SceneObject* UiSystem::ObjectAt(Vec2 point) {
    const std::vector<RaycastHit> hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().object.Get();
}

SceneObject* UiSystem::ClickTargetAt(Vec2 point) { return FindHandler<PointerClickHandler>(ObjectAt(point)); }

std::optional<Vec2> UiSystem::TapPoint(const SceneObject& o) {
    const RectTransform* rt = o.GetComponent<RectTransform>();
    Canvas* canvas = o.GetComponentInParent<Canvas>();
    if (!rt || !canvas) return std::nullopt;
    return canvas->Root().CanvasToTarget(rt->ToCanvas().Apply(rt->LocalRect().Center()));
}

// Says whether a tap at the object's centre would really reach it. A child graphic over the centre
// is fine, since the search climbs from it to this object, but a panel from elsewhere in front
// makes the answer false.
bool UiSystem::IsTappable(const SceneObject& o) {
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return false;
    const std::optional<Vec2> point = TapPoint(o);
    if (!point) return false;
    // A tap reaches a click handler, or failing that a press handler (a text field takes presses).
    SceneObject* target = ClickTargetAt(*point);
    if (target != &o) target = FindHandler<PointerDownHandler>(ObjectAt(*point));
    if (target != &o) return false;
    for (Selectable* s : o.GetComponents<Selectable>())
        if (!s->IsInteractable()) return false;
    return true;
}

// ---- events

void UiSystem::Input() {
    const InputQueue* queue = Engine::Current().FindService<InputQueue>();
    if (!queue) return;
    for (const InputEvent& e : queue->Events()) HandleEvent(e);
}

void UiSystem::HandleEvent(const InputEvent& e) {
    switch (e.kind) {
        case InputKind::PointerDown:
            Press(e.position);
            break;
        case InputKind::PointerMove:
            Move(e.position);
            break;
        case InputKind::PointerUp:
            Release(e.position);
            break;
        case InputKind::Wheel:
            Wheel(e.wheel);
            break;
        default:
            break;
    }
}

// Reads the press position, last position and drag flag as they are now, so callers must update
// those members before or after this call with care: the delta is measured from lastPosition_.
PointerEvent UiSystem::MakeEvent(Vec2 point, SceneObject* hit) const {
    PointerEvent e;
    e.position = point;
    e.pressPosition = pressPosition_;
    e.delta = point - lastPosition_;
    e.hit = hit;
    e.pressHit = pressHit_;
    e.dragging = dragging_;
    return e;
}

// Compares the old chain of objects under the pointer with the new one. Going from A > B > C to A
// > B > D, only C gets an exit and only D an enter. Exits run from the innermost object outward,
// enters from the outermost inward.
void UiSystem::UpdateHover(SceneObject* hit, PointerEvent& e) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* o = hit; o; o = o->Parent()) chain.emplace_back(o);
    auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& r) {
        return std::find(list.begin(), list.end(), r) != list.end();
    };
    for (const Ref<SceneObject>& old : hovered_)
        if (!contains(chain, old))
            Send<PointerExitHandler>(old.Get(), e,
                                     [](PointerExitHandler& h, PointerEvent& ev) { h.OnPointerExit(ev); });
    const std::vector<Ref<SceneObject>> previous = std::move(hovered_);
    hovered_ = chain;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!contains(previous, *it))
            Send<PointerEnterHandler>(it->Get(), e,
                                      [](PointerEnterHandler& h, PointerEvent& ev) { h.OnPointerEnter(ev); });
}

void UiSystem::Press(Vec2 point) {
    // Only one press is tracked. A second one first finishes the earlier press at its last known
    // point, so its handlers still get their release.
    if (pressed_) Release(lastPosition_);
    SceneObject* hit = ObjectAt(point);
    pressed_ = true;
    dragging_ = false;
    pressPosition_ = lastPosition_ = point;
    pressHit_ = hit;
    PointerEvent e = MakeEvent(point, hit);
    UpdateHover(hit, e);
    // The three targets are chosen here and kept until release, so a drag goes on reaching the
    // object it began on after the pointer has left it. They may be three different objects, such
    // as a button inside a scrolling list.
    downTarget_ = FindHandler<PointerDownHandler>(hit);
    clickTarget_ = FindHandler<PointerClickHandler>(hit);
    dragTarget_ = FindHandler<DragHandler>(hit);
    clickEligible_ = static_cast<bool>(clickTarget_);
    Send<PointerDownHandler>(downTarget_.Get(), e,
                             [](PointerDownHandler& h, PointerEvent& ev) { h.OnPointerDown(ev); });
    // Drag handlers hear of the press at once, before it is known whether the pointer will move
    // far enough to drag.
    Send<DragHandler>(dragTarget_.Get(), e, [](DragHandler& h, PointerEvent& ev) { h.OnInitializeDrag(ev); });
}

void UiSystem::Move(Vec2 point) {
    // Without a press there is no hover or move event; the position is kept for Wheel, which has
    // none of its own.
    if (!pressed_) {
        lastPosition_ = point;
        return;
    }
    SceneObject* hit = ObjectAt(point);
    PointerEvent e = MakeEvent(point, hit);
    UpdateHover(hit, e);
    Send<PointerMoveHandler>(FindHandler<PointerMoveHandler>(hit), e,
                             [](PointerMoveHandler& h, PointerEvent& ev) { h.OnPointerMove(ev); });
    // Without a drag target this never fires, so a press may wander any distance and still click
    // if it ends on its click target. The move that crosses the threshold sends OnBeginDrag and
    // then OnDrag.
    if (!dragging_ && dragTarget_ && Vec2::Distance(point, pressPosition_) >= DragThreshold()) {
        // From here the press is a drag: it no longer clicks, whatever it started on.
        dragging_ = true;
        clickEligible_ = false;
        e.dragging = true;
        Send<DragHandler>(dragTarget_.Get(), e, [](DragHandler& h, PointerEvent& ev) { h.OnBeginDrag(ev); });
    }
    if (dragging_) Send<DragHandler>(dragTarget_.Get(), e, [](DragHandler& h, PointerEvent& ev) { h.OnDrag(ev); });
    // Stored last, because MakeEvent needs the previous point for the delta.
    lastPosition_ = point;
}

// Order of delivery is pointer up, click, end of drag, then hover exits.
void UiSystem::Release(Vec2 point) {
    if (!pressed_) return;
    SceneObject* hit = ObjectAt(point);
    PointerEvent e = MakeEvent(point, hit);
    pressed_ = false;
    Send<PointerUpHandler>(downTarget_.Get(), e, [](PointerUpHandler& h, PointerEvent& ev) { h.OnPointerUp(ev); });
    // The click needs the same nearest click handler under the release as under the press, so
    // sliding off a button before letting go cancels it.
    if (clickEligible_ && clickTarget_ && FindHandler<PointerClickHandler>(hit) == clickTarget_.Get())
        Send<PointerClickHandler>(clickTarget_.Get(), e,
                                  [](PointerClickHandler& h, PointerEvent& ev) { h.OnPointerClick(ev); });
    if (dragging_) {
        // The event was made while dragging_ was still set, so OnEndDrag sees its dragging flag as
        // true.
        dragging_ = false;
        Send<DragHandler>(dragTarget_.Get(), e, [](DragHandler& h, PointerEvent& ev) { h.OnEndDrag(ev); });
    }
    // The finger has left the screen: it is over nothing any more.
    UpdateHover(nullptr, e);
    lastPosition_ = point;
    pressHit_.Reset();
    downTarget_.Reset();
    clickTarget_.Reset();
    dragTarget_.Reset();
}

// Scrolls whatever lies under the last known pointer position, giving the steps to the nearest
// scroll handler upward from there.
void UiSystem::Wheel(Vec2 steps) {
    SceneObject* hit = ObjectAt(lastPosition_);
    PointerEvent e = MakeEvent(lastPosition_, hit);
    e.scroll = steps;
    e.delta = {};
    Send<ScrollHandler>(FindHandler<ScrollHandler>(hit), e, [](ScrollHandler& h, PointerEvent& ev) { h.OnScroll(ev); });
}

}  // namespace engine
