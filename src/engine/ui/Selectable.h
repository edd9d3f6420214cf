#pragma once
// Base of the controls that the player presses: buttons, toggles, sliders, scroll bars. It keeps
// the pressed state and tints its graphic for normal, pressed and disabled, fading in real time
// so that the interface reacts while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class SelectState : uint8_t { Normal, Pressed, Disabled };

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // none: the first graphic on its own object
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;

    // Its own flag, enabled and active, and no canvas group above it says otherwise.
    bool IsInteractable() const;
    SelectState State() const;
    Graphic* TintedGraphic() const;

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerEnter(PointerEvent& e) override;
    void OnPointerExit(PointerEvent& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    static void Describe(Fields<Selectable>& f) {
        f.Add("interactable", &Selectable::interactable);
        f.Add("targetGraphic", &Selectable::targetGraphic);
        f.Add("normalColor", &Selectable::normalColor);
        f.Add("pressedColor", &Selectable::pressedColor);
        f.Add("disabledColor", &Selectable::disabledColor);
        f.Add("fadeDuration", &Selectable::fadeDuration);
    }

protected:
    bool pressed_ = false;  // held down after a press on it
    bool inside_ = false;   // the held pointer is over it

private:
    Color TargetTint() const;
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeTime_ = 0;
};

}  // namespace engine
