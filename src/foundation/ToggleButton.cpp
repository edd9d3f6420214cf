/*
 * Keeps the on/off flag and the shown sprite in step: SetState and Toggle both change the flag
 * first, as ShowSprite picks the sprite from it, and only Toggle signals.
 */
#include "foundation/ToggleButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;

void ToggleButton::OnCreate() {
    if (Button* b = GetComponent<Button>()) b->onClick.Add(*this, [this] { Toggle(); });
}

void ToggleButton::ShowSprite() {
    if (Image* image = GetComponent<Image>()) image->SetSprite(IsToggled ? onImge : offImage);
}

void ToggleButton::SetState(bool isOn) {
    IsToggled = isOn;
    ShowSprite();
}

void ToggleButton::Toggle() {
    IsToggled = !IsToggled;
    ShowSprite();
    OnToggle(IsToggled);
}
