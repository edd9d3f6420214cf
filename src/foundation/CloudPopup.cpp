/*
 * Runs a covering popup from request to uncovering. Cover stores both callbacks and starts the
 * popup; when the appear animation ends, the first callback runs and an auto-hide may be timed.
 * Hide may wait out the shortest stay before HideNow closes the popup and runs the second
 * callback.
 */
#include "foundation/CloudPopup.h"

#include "data/GameUtilSound.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "foundation/CoroutineUtil.h"

namespace {

// Runs f after seconds of real time on the shared runner, or at once without one.
void AfterRealTime(float seconds, std::function<void()> f) {
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner))
        runner->ExecuteDelayInRealTime(seconds, std::move(f));
    else
        f();
}

}  // namespace

double CloudPopup::Now() { return engine::Engine::Current().GetTime().realTime; }

void CloudPopup::Show(Callback showDone, Callback hide) {
    startShowTime = Now();
    isAutoHide = false;
    Cover(std::move(showDone), std::move(hide));
}

void CloudPopup::ShowAndAutoHide(Callback showDone, Callback hide, float showTime) {
    isAutoHide = true;
    customShowTime = showTime;
    Cover(std::move(showDone), std::move(hide));
}

void CloudPopup::Cover(Callback showDone, Callback hide) {
    GameUtilSound::PlaySound("Cloud");
    // Both callbacks are stored before BasePopup::Show, so OnShowAniComplete finds those of this
    // call.
    onShowDone = std::move(showDone);
    onHide = std::move(hide);
    if (auto* label = hintText.Get()) {
        auto localization = Localization::Instance();
        label->SetText(singleton::Exists(localization) ? localization->PickHintText() : std::string());
    }
    BasePopup::Show();
}

void CloudPopup::OnShowAniComplete() {
    // Runs a copy, since the callback may show the cloud again and replace onShowDone while it
    // runs.
    if (Callback done = onShowDone) done();
    if (isAutoHide) {
        engine::Ref<CloudPopup> self(this);
        AfterRealTime(customShowTime, [self] {
            if (auto* p = self.Get()) p->Hide();
        });
    }
}

void CloudPopup::Hide() {
    // With defaultShowTime at 1.5, a Hide 0.4 seconds after Show waits another 1.1; after 2
    // seconds it closes at once.
    const double elapsed = Now() - startShowTime;
    if (elapsed < defaultShowTime) {
        engine::Ref<CloudPopup> self(this);
        AfterRealTime(static_cast<float>(defaultShowTime - elapsed), [self] {
            if (auto* p = self.Get()) p->HideNow();
        });
    } else {
        HideNow();
    }
}

void CloudPopup::HideNow() {
    BasePopup::Hide();
    if (Callback hide = onHide) hide();
}
