#pragma once
// A viewport over content larger than itself, moved by dragging, by the wheel, by its scroll bars
// or from code. A released drag glides on and slows down (inertia); past either end the content
// stretches like rubber and springs back (Elastic), stops dead (Clamped) or goes anywhere
// (Unrestricted). Its clock is real time, so lists scroll while the game is paused.
//
// It moves the content's anchoredPosition, and takes canvas units to be content units: neither
// the content nor the viewport is scaled against the canvas.
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollBar.h"

namespace engine {

class RectTransform;

enum class ScrollMovement : uint8_t { Unrestricted, Elastic, Clamped };
BOOST_DESCRIBE_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped)

class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: its own rectangle
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds the spring-back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float scrollSensitivity = 60;     // canvas units per wheel step
    Ref<ScrollBar> horizontalScrollbar;
    Ref<ScrollBar> verticalScrollbar;

    // Told with the normalized position whenever the content moved.
    Signal<Vec2> onValueChanged;

    // 0..1 on each axis: x 0 shows the left end, y 0 the bottom end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalized(float x);
    void SetVerticalNormalized(float y);
    // Canvas units per second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    void OnInitializeDrag(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnScroll(PointerEvent& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    static void Describe(Fields<ScrollView>& f) {
        f.Add("content", &ScrollView::content);
        f.Add("viewport", &ScrollView::viewport);
        f.Add("horizontal", &ScrollView::horizontal);
        f.Add("vertical", &ScrollView::vertical);
        f.Add("movement", &ScrollView::movement);
        f.Add("elasticity", &ScrollView::elasticity);
        f.Add("inertia", &ScrollView::inertia);
        f.Add("decelerationRate", &ScrollView::decelerationRate);
        f.Add("scrollSensitivity", &ScrollView::scrollSensitivity);
        f.Add("horizontalScrollbar", &ScrollView::horizontalScrollbar);
        f.Add("verticalScrollbar", &ScrollView::verticalScrollbar);
    }

private:
    Rect ViewRect() const;
    Rect ContentRect() const;
    // How far the content, moved by delta, must move back to lie within its bounds.
    Vec2 Offset(Vec2 delta) const;
    Vec2 Masked(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }
    void SetContentPosition(Vec2 position);
    void UpdateBars();

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 dragStart_, dragOffset_;
    Vec2 previous_;
    bool hasPrevious_ = false;
    bool updatingBars_ = false;
    SignalSlot horizontalSlot_, verticalSlot_;
};

}  // namespace engine
