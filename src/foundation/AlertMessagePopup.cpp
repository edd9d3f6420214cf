/*
 * Shows one message at a time and starts a timer that hides it. The stored callback is moved out
 * and the member cleared before it is called, so each callback runs at most once.
 */
#include "foundation/AlertMessagePopup.h"

#include "data/Localization.h"

void AlertMessagePopup::Show(const std::string& content, float time, Callback onHide) {
    if (onHideComplete) {
        Callback pending = std::move(onHideComplete);
        onHideComplete = {};
        pending();
    }
    if (auto* label = msgTx.Get()) label->SetText(content);
    BasePopup::Show();
    onHideComplete = std::move(onHide);
    // The old timer has to stop first, or it would hide the new message early: a 2 s alert
    // replaced after 1.5 s would take its successor away 0.5 s later.
    StopRoutine(autoHidetask);
    autoHidetask = StartRoutine(HideAfter(time));
}

void AlertMessagePopup::ShowByKey(const std::string& key, float time, Callback onHide) {
    Show(Localization::GetString(key), time, std::move(onHide));
}

engine::Routine AlertMessagePopup::HideAfter(float seconds) {
    auto wait = engine::WaitRealSeconds(seconds);
    co_await wait;
    Hide();
}

// The base puts the popup away first, so a callback that shows the next alert does not have its
// work undone here.
void AlertMessagePopup::OnHideAniComplete() {
    BasePopup::OnHideAniComplete();
    if (onHideComplete) {
        Callback done = std::move(onHideComplete);
        onHideComplete = {};
        done();
    }
}
