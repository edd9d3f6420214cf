/*
 * The button owns the state and the click handlers, while the icon owns the padlock's look and its
 * animation. The two meet in the callback that LockButton hands to UnlockAni, which brings control
 * back to the button once the animation is over.
 */
#pragma once
// A button with a locked and an unlocked look and a click handler for each. Unlocking turns the
// padlock's shackle, bursts the icon away and then shows the unlocked look.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"

class LockIcon : public engine::Component {
public:
    std::string unlockFxSprite;
    engine::Ref<engine::SceneObject> lockPin;

    void SetLock(bool isLock);
    void UnlockAni(engine::SceneObject* fxParent, std::function<void()> onComplete);
    bool IsLock() const { return isLock_; }

    static void Describe(engine::Fields<LockIcon>& f) {
        f.Add("unlockFxSprite", &LockIcon::unlockFxSprite);
        f.Add("lockPin", &LockIcon::lockPin);
    }

private:
    bool isLock_ = false;
};

class LockButton : public engine::Component {
public:
    engine::Ref<engine::SceneObject> lockGroup, unlockGroup;
    engine::Ref<LockIcon> lockIcon;
    // Where the burst is shown; without it the burst is skipped and the unlocked look comes right
    // after the shackle's turn.
    engine::Ref<engine::SceneObject> fxParent;
    // Already false while the unlock animation plays, so clicks go to the unlocked handler from
    // its start. Creation does not apply a configured value to the look; SetLock does.
    bool isLock = false;

    void SetLock(bool lock);
    void Unlock();
    void SetOnClickLock(std::function<void()> action) { lockAction_ = std::move(action); }
    void SetOnClickUnLock(std::function<void()> action) { unlockAction_ = std::move(action); }

    void OnCreate() override;

    static void Describe(engine::Fields<LockButton>& f) {
        f.Add("lockGroup", &LockButton::lockGroup);
        f.Add("unlockGroup", &LockButton::unlockGroup);
        f.Add("lockIcon", &LockButton::lockIcon);
        f.Add("fxParent", &LockButton::fxParent);
        f.Add("isLock", &LockButton::isLock);
    }

private:
    void OnClick();
    std::function<void()> lockAction_, unlockAction_;
    engine::Ref<engine::Button> mainBt_;
};
