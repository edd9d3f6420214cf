#pragma once
// An on/off image button for settings: a tap flips it and says so; showing a stored state says
// nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Signal.h"

class ToggleButton : public engine::Component {
public:
    bool IsToggled = false;
    std::string onImge, offImage;  // sprite names
    engine::Signal<bool> OnToggle;

    void SetState(bool isOn);
    void Toggle();

    void OnCreate() override;

    static void Describe(engine::Fields<ToggleButton>& f) {
        f.Add("IsToggled", &ToggleButton::IsToggled);
        f.Add("onImge", &ToggleButton::onImge);
        f.Add("offImage", &ToggleButton::offImage);
    }

private:
    void ShowSprite();
};
