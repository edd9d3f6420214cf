/*
 * Covers the screen during a wait and runs two real-time timers on CoroutineUtil: one reveals the
 * close button, the other hides the cover and notifies the caller. Show cancels both and restarts
 * only the first, so GiveUpAfter has to be called after Show.
 */
#include "screens/LoadingPopup.h"

#include "engine/core/SceneObject.h"
#include "foundation/CoroutineUtil.h"

void LoadingPopup::Show(bool isHasBg) {
    if (auto* object = bg.Get()) object->SetActive(isHasBg);
    StopWaits();
    BasePopup::Show();
    // An earlier wait may have left the button visible, so each Show hides it again.
    if (auto* bt = closeBt.Get()) bt->Owner().SetActive(false);
    auto runner = CoroutineUtil::Instance();
    if (!singleton::Exists(runner)) return;
    engine::Ref<LoadingPopup> self(this);
    wayOut_ = runner->ExecuteDelayInRealTime(kWayOutSeconds, [self] {
        LoadingPopup* popup = self.Get();
        if (!popup || !popup->IsShow()) return;
        if (auto* bt = popup->closeBt.Get()) bt->Owner().SetActive(true);
    });
}

void LoadingPopup::Hide() {
    StopWaits();
    BasePopup::Hide();
}

void LoadingPopup::GiveUpAfter(float seconds, std::function<void()> onGiveUp) {
    // A new limit replaces the pending one; two limits do not run side by side.
    CoroutineUtil::StopRunningCoroutine(giveUp_);
    auto runner = CoroutineUtil::Instance();
    if (!singleton::Exists(runner)) return;
    engine::Ref<LoadingPopup> self(this);
    giveUp_ = runner->ExecuteDelayInRealTime(seconds, [self, onGiveUp = std::move(onGiveUp)] {
        LoadingPopup* popup = self.Get();
        if (!popup || !popup->IsShow()) return;
        popup->Hide();
        if (onGiveUp) onGiveUp();
    });
}

void LoadingPopup::StopWaits() {
    CoroutineUtil::StopRunningCoroutine(wayOut_);
    CoroutineUtil::StopRunningCoroutine(giveUp_);
}
