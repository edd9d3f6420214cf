#pragma once
// An on/off control: a tap flips it. Its graphic (a check mark) shows only while it is on.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn = false;
    Ref<Graphic> graphic;
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Sets the state; tells onValueChanged only when it changes and notify is set.
    void SetIsOn(bool on, bool notify = true);

    void OnPointerClick(PointerEvent& e) override;
    void OnEnable() override;

    static void Describe(Fields<Toggle>& f) {
        f.Inherit<Selectable>();
        f.Add("isOn", &Toggle::isOn);
        f.Add("graphic", &Toggle::graphic);
    }

private:
    void Show();
};

}  // namespace engine
