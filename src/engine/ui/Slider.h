#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the control. The
// fill stretches from the start to the value and the handle sits on the value.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SlideDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
BOOST_DESCRIBE_ENUM(SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// Along which axis a direction runs, and whether it runs backwards.
inline int AxisOf(SlideDirection d) {
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}
inline bool Reversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }

class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0, maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SlideDirection direction = SlideDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Signal<float> onValueChanged;

    void SetValue(float v, bool notify = true);
    float NormalizedValue() const;

    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEnable() override;

    static void Describe(Fields<Slider>& f) {
        f.Inherit<Selectable>();
        f.Add("minValue", &Slider::minValue);
        f.Add("maxValue", &Slider::maxValue);
        f.Add("value", &Slider::value);
        f.Add("wholeNumbers", &Slider::wholeNumbers);
        f.Add("direction", &Slider::direction);
        f.Add("fillRect", &Slider::fillRect);
        f.Add("handleRect", &Slider::handleRect);
    }

private:
    void SetFromPointer(const PointerEvent& e);
    void ShowValue();
};

}  // namespace engine
