/*
 * Adds feedback, gating and hold detection to toolkit buttons by listening to pointer events
 * beside them, without deriving from Button. The three components work independently and offer
 * their settings by name through Describe. ButtonUtilities and ButtonNonClickWhenDrag also hold a
 * reference to the button, while ButtonWithText needs only labels. ObjectListener just passes
 * events on to the functions stored in it.
 */
#pragma once
// Behaviours the game puts beside the toolkit's buttons. ButtonUtilities gives the press squash,
// the click sound and the tutorial gate: while a tutorial step points at a target, only the
// target's button works. ButtonWithText greys the labels while pressed; ButtonNonClickWhenDrag
// drops the click that ends a long press; ObjectListener carries pointer callbacks for code.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/WidgetServices.h"

// OnCreate looks up the Button and replaces whatever the button field held before. If none is
// found the component stays quiet, because ButtonEnabled is then false and both scaling and sound
// depend on it.
class ButtonUtilities : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerExitHandler {
public:
    // The object that is scaled; if empty at creation, it becomes the component's own object.
    engine::Ref<engine::SceneObject> targetGraphic;
    // Empty plays "Click".
    std::string clickSound;
    bool useVisual = true;
    bool useSound = true;
    // The scale while pressed; release and exit go back to 1, so 1.2 enlarges the graphic by a
    // fifth.
    float scaleValue = 1.2f;
    float aniTime = 0.08f;
    engine::Ref<engine::Button> button;

    // The tutorial gate writes the same flag, so a value set here lasts only until the next
    // tutorial change that reaches this button.
    void SetEnableButton(bool enable);
    // Called through the slot made in OnCreate. It is virtual, so a derived class can apply its
    // own rule; this one ignores tut.
    virtual void OnTutorialStateChange(TUTORIAL tut, engine::Ref<engine::SceneObject> _curTarget, bool isShow);

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnPointerExit(engine::PointerEvent& e) override;
    void OnCreate() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ButtonUtilities>& f) {
        f.Add("targetGraphic", &ButtonUtilities::targetGraphic);
        f.Add("clickSound", &ButtonUtilities::clickSound);
        f.Add("useVisual", &ButtonUtilities::useVisual);
        f.Add("useSound", &ButtonUtilities::useSound);
        f.Add("scaleValue", &ButtonUtilities::scaleValue);
        f.Add("aniTime", &ButtonUtilities::aniTime);
    }

private:
    // False also when there is no button.
    bool ButtonEnabled() const;
    void ScaleTo(float scale);
    void OnButtonClick();
    // Kept so that OnDestroy can leave the signal.
    engine::SignalSlot tutorialSlot_;
};

// Looks the labels up anew at each press and release, so labels added after creation are tinted
// too.
class ButtonWithText : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    int TextObjectNumber = 0;  // 0: the first label; N: the first N

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    static void Describe(engine::Fields<ButtonWithText>& f) {
        f.Add("TextObjectNumber", &ButtonWithText::TextObjectNumber);
    }

private:
    void Paint(engine::Color color);
};

// Tells a hold from a click by time alone, not by movement: down notes the time, up compares it,
// and the click then fires onClick or is dropped. Only this component's onClick is filtered;
// listeners on the Button's own signal are not affected.
class ButtonNonClickWhenDrag : public engine::Component,
                               public engine::PointerDownHandler,
                               public engine::PointerUpHandler,
                               public engine::PointerClickHandler {
public:
    // Measured in game time; a press has to last longer than this to count as a hold.
    float holdThreshold = 0.5f;
    engine::Ref<engine::Button> button;
    engine::Signal<> onClick;

    // After a long press this stays true until the next pointer-down.
    bool IsHolding() const { return isHolding_; }

    void OnStart() override {
        // A button that was already set is kept; the lookup only fills an empty reference.
        if (!button) button = GetComponent<engine::Button>();
    }
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;

    static void Describe(engine::Fields<ButtonNonClickWhenDrag>& f) {
        f.Add("holdThreshold", &ButtonNonClickWhenDrag::holdThreshold);
        f.Add("button", &ButtonNonClickWhenDrag::button);
    }

private:
    bool isHolding_ = false;
    double pointerDownTime_ = 0;
};

// A holder of pointer callbacks, not a scene component.
class ObjectListener : public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::PointerEnterHandler {
public:
    // Either may be left empty, and its event is then ignored. The functions receive nothing from
    // the event itself.
    std::function<void()> onPointerDown, onPointerUp;

    // The id is only stored and handed back; the pointer callbacks do not look at it.
    void SetIdentification(engine::ObjectId identify) { me_ = identify; }
    engine::ObjectId Identification() const { return me_; }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnPointerEnter(engine::PointerEvent& e) override;

private:
    engine::ObjectId me_;
};
