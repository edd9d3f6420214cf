/*
 * Carries out the press feedback, the click sound and the tutorial gate. ButtonUtilities connects
 * itself at creation, with a listener on its button and a slot in the shared tutorial signal. The
 * gate works through the button's enabled flag, and the same flag decides whether scaling and
 * sound happen. The other classes answer pointer events on their own and share no state with it.
 */
#include "foundation/ButtonUtilities.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "foundation/WidgetTweens.h"

using namespace engine;

void ButtonUtilities::OnCreate() {
    button = GetComponent<Button>();
    if (!targetGraphic) targetGraphic = &Owner();
    if (Button* b = button.Get()) b->onClick.Add(*this, [this] { OnButtonClick(); });
    tutorialSlot_ = WidgetServices::TutorialState().Add(
        *this,
        [this](TUTORIAL tut, Ref<SceneObject> target, bool isShow) { OnTutorialStateChange(tut, target, isShow); });
}

// The tutorial callback holds a bare this, so its slot is given up together with the component.
void ButtonUtilities::OnDestroy() { WidgetServices::TutorialState().Remove(tutorialSlot_); }

bool ButtonUtilities::ButtonEnabled() const {
    const Button* b = button.Get();
    return b && b->Enabled();
}

void ButtonUtilities::SetEnableButton(bool enable) {
    if (Button* b = button.Get()) b->SetEnabled(enable);
}

void ButtonUtilities::ScaleTo(float scale) {
    if (!useVisual || !ButtonEnabled()) return;
    if (SceneObject* target = targetGraphic.Get()) widget_tweens::ScaleTo(*target, scale, aniTime, true);
}

void ButtonUtilities::OnPointerDown(PointerEvent&) { ScaleTo(scaleValue); }
void ButtonUtilities::OnPointerUp(PointerEvent&) { ScaleTo(1); }
void ButtonUtilities::OnPointerExit(PointerEvent&) { ScaleTo(1); }

void ButtonUtilities::OnButtonClick() {
    if (!useSound || !ButtonEnabled()) return;
    WidgetServices::PlaySound(clickSound.empty() ? "Click" : clickSound, 0, 1, false);
}

void ButtonUtilities::OnTutorialStateChange(TUTORIAL, Ref<SceneObject> _curTarget, bool isShow) {
    SceneObject* target = _curTarget.Get();
    // An empty target frees the button whatever isShow says, so a target that has vanished does
    // not keep the others locked.
    if (!target) {
        SetEnableButton(true);
        return;
    }
    ButtonUtilities* targetUtilities = target->GetComponent<ButtonUtilities>();
    if (!targetUtilities) {
        Log::Error("Tut target lack component");
        return;
    }
    // With A as the target and isShow true, A's button is on and B's is off; with isShow false
    // both are on.
    SetEnableButton(targetUtilities == this || !isShow);
}

void ButtonWithText::Paint(Color color) {
    if (TextObjectNumber < 0) return;
    const std::vector<Label*> labels = Owner().GetComponentsInChildren<Label>();
    // Zero counts as one, and the loop ends at the shorter of the two: a number of 3 with two
    // labels paints both and stops.
    const std::size_t count = TextObjectNumber == 0 ? 1 : static_cast<std::size_t>(TextObjectNumber);
    for (std::size_t i = 0; i < labels.size() && i < count; ++i) labels[i]->SetColor(color);
}

void ButtonWithText::OnPointerDown(PointerEvent&) {
    constexpr float grey = 220.f / 255.f;
    Paint(Color{grey, grey, grey, 1});
}

void ButtonWithText::OnPointerUp(PointerEvent&) { Paint(Color::White()); }

void ButtonNonClickWhenDrag::OnPointerDown(PointerEvent&) {
    // Cleared at each press, so that an earlier hold cannot swallow this press's click.
    isHolding_ = false;
    pointerDownTime_ = Engine::Current().GetTime().gameTime;
}

void ButtonNonClickWhenDrag::OnPointerUp(PointerEvent&) {
    // The comparison is strict: at a threshold of 0.5, a press of exactly 0.5 still clicks and one
    // of 0.6 is a hold.
    if (Engine::Current().GetTime().gameTime - pointerDownTime_ > holdThreshold) {
        isHolding_ = true;
        Log::Info("Hold detected - Custom logic for holding.");
    }
}

void ButtonNonClickWhenDrag::OnPointerClick(PointerEvent&) {
    // Relies on the pointer-up having come before the click, because the flag is set there.
    if (isHolding_) {
        Log::Info("Click ignored due to hold.");
        return;
    }
    Log::Info("Click detected - Execute custom onClick logic.");
    onClick();
}

void ObjectListener::OnPointerDown(PointerEvent&) {
    if (onPointerDown) onPointerDown();
}

void ObjectListener::OnPointerUp(PointerEvent&) {
    if (onPointerUp) onPointerUp();
}

// There is no callback for a pointer entering: it is heard and passed over.
void ObjectListener::OnPointerEnter(PointerEvent&) {}
