#include "foundation/CloudPopup.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/ViewText.h"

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
    if (auto* audio = engine::Engine::Current().FindService<engine::Audio>()) audio->PlaySound("Cloud");
    onShowDone = std::move(showDone);
    onHide = std::move(hide);
    if (auto* label = hintText.Get()) label->SetText(ViewText::PickHint());
    BasePopup::Show();
}

void CloudPopup::OnShowAniComplete() {
    if (Callback done = onShowDone) done();
    if (isAutoHide) {
        engine::Ref<CloudPopup> self(this);
        AfterRealTime(customShowTime, [self] {
            if (auto* p = self.Get()) p->Hide();
        });
    }
}

void CloudPopup::Hide() {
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
