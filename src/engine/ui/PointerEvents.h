#pragma once
// What the pointer tells the interface, and the small interfaces that components implement to hear
// it. Events go to the nearest object, from the one under the pointer up through its ancestors,
// that has an enabled component implementing the matching interface; every such component on that
// object hears it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

struct PointerEvent {
    Vec2 position;              // target pixels, y down
    Vec2 pressPosition;         // where the press began
    Vec2 delta;                 // target pixels moved since the last event, y down
    Vec2 scroll;                // wheel steps; y > 0 scrolls up
    Ref<SceneObject> hit;       // the object of the top graphic under the pointer, if any
    Ref<SceneObject> pressHit;  // the object that was hit when the press began
    bool dragging = false;
    // Target pixels per unit of the receiver's canvas, filled in for each receiver.
    float scale = 1;

    // The movement in the receiver's canvas units, y up.
    Vec2 CanvasDelta() const { return {delta.x / scale, -delta.y / scale}; }
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};

// Hears the release of a press that its object received, wherever the pointer is by then.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};

// Pressed and released over the same handler, with no drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};

// The pointer is the finger: enter and exit happen only while it is down, and lifting it exits
// everything after the release has been told.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& e) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& e) = 0;
};

// The held pointer moved while over this object.
class PointerMoveHandler {
public:
    virtual ~PointerMoveHandler() = default;
    virtual void OnPointerMove(PointerEvent& e) = 0;
};

// A press becomes a drag once it has moved past the drag threshold; from then on it no longer
// clicks. The drag goes to the nearest drag handler above the pressed object, so a drag that
// starts on a button inside a scroll view moves the scroll view.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // At the press, before any drag: a scroll view stops gliding here.
    virtual void OnInitializeDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& e) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& e) = 0;
};

}  // namespace engine
