#pragma once
// A control that does something when tapped: pressed and released over it, without dragging.
// While pressed it can squash (scale its object by pressScale), which the templates turn on.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    Signal<> onClick;
    float pressScale = 1;  // 1: no squash

    // What a tap does: tells onClick when interactable.
    void Click();

    void OnPointerClick(PointerEvent& e) override;
    void OnUpdate() override;
    void OnDisable() override;

    static void Describe(Fields<Button>& f) {
        f.Inherit<Selectable>();
        f.Add("pressScale", &Button::pressScale);
    }

private:
    float squash_ = 1;  // the factor now applied to baseScale_
    Vec2 baseScale_{1, 1};
};

}  // namespace engine
