#pragma once
// A bar whose handle shows and sets a position from 0 to 1; `size` is the handle's share of the
// track (how much of the content is in view). A scroll view keeps it in step, and dragging the
// handle scrolls the view.
#include "engine/core/Signal.h"
#include "engine/ui/Slider.h"

namespace engine {

class ScrollBar : public Selectable, public DragHandler {
public:
    float value = 0;
    float size = 0.2f;
    SlideDirection direction = SlideDirection::BottomToTop;
    Ref<RectTransform> handleRect;
    Signal<float> onValueChanged;

    void SetValue(float v, bool notify = true);
    void SetSize(float s);

    void OnDrag(PointerEvent& e) override;
    void OnEnable() override;

    static void Describe(Fields<ScrollBar>& f) {
        f.Inherit<Selectable>();
        f.Add("value", &ScrollBar::value);
        f.Add("size", &ScrollBar::size);
        f.Add("direction", &ScrollBar::direction);
        f.Add("handleRect", &ScrollBar::handleRect);
    }

private:
    void ShowValue();
};

}  // namespace engine
