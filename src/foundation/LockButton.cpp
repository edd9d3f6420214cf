/*
 * Switches a button between its locked and unlocked looks and sends clicks to the handler for the
 * current state. Going from locked to unlocked takes a detour: SetLock calls Unlock, the icon
 * plays its animation, and the completion callback calls SetLock(false) again, which this time
 * applies the look directly. The callbacks hold Refs and test them, since the objects may be gone
 * by the time they run.
 */
#include "foundation/LockButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ScreenOverlayFxPanel.h"
#include "foundation/WidgetTweens.h"

using namespace engine;

// The icon is hidden through alpha, so its object stays active.
void LockIcon::SetLock(bool isLock) {
    isLock_ = isLock;
    CanvasGroup* group = GetComponent<CanvasGroup>();
    if (!group) group = &Owner().AddComponent<CanvasGroup>();
    group->alpha = isLock ? 1.f : 0.f;
}

void LockIcon::UnlockAni(SceneObject* fxParent, std::function<void()> onComplete) {
    Ref<LockIcon> self(this);
    Ref<SceneObject> parent(fxParent);
    auto burst = [self, parent, onComplete] {
        LockIcon* icon = self.Get();
        // If the icon is gone, onComplete is not called either.
        if (!icon) return;
        // The burst calls onComplete when the icon vanishes; with no overlay to play it on, the
        // button still has to reach its unlocked look.
        auto panel = ScreenOverlayFxPanel::Instance();
        SceneObject* under = parent.Get();
        if (singleton::Exists(panel) && panel->IsShow() && under)
            panel->ShowUnlockFx(UNLOCKFX_TYPE::TARGET_DISAPPEAR, icon->Owner(), *under, icon->unlockFxSprite,
                                onComplete, 1.5f);
        else if (onComplete)
            onComplete();
    };
    SceneObject* pin = lockPin.Get();
    // Without a pin or a tween service the burst follows at once, with the pin, if there is one,
    // snapped to its final angle.
    if (!pin || !widget_tweens::Available()) {
        if (pin) pin->SetLocalRotation(-60);
        burst();
        return;
    }
    Tweens::Rotate(*pin, -60, 1).SetRealTime().OnComplete(burst);
}

void LockButton::OnCreate() {
    mainBt_ = GetComponent<Button>();
    if (Button* b = mainBt_.Get()) b->onClick.Add(*this, [this] { OnClick(); });
}

void LockButton::OnClick() {
    if (isLock) {
        if (lockAction_) lockAction_();
    } else if (unlockAction_) {
        unlockAction_();
    }
}

void LockButton::SetLock(bool lock) {
    const bool wasLocked = isLock;
    // The flag must change before Unlock runs: the second SetLock(false) then finds wasLocked
    // false and reaches the lines below instead of starting another unlock.
    isLock = lock;
    if (wasLocked && !lock) {
        Unlock();
        return;
    }
    if (SceneObject* g = lockGroup.Get()) g->SetActive(lock);
    if (SceneObject* g = unlockGroup.Get()) g->SetActive(!lock);
    if (LockIcon* icon = lockIcon.Get()) icon->SetLock(lock);
}

void LockButton::Unlock() {
    Ref<LockButton> self(this);
    auto done = [self] {
        if (LockButton* button = self.Get()) button->SetLock(false);
    };
    if (LockIcon* icon = lockIcon.Get())
        icon->UnlockAni(fxParent.Get(), done);
    else
        done();
}
