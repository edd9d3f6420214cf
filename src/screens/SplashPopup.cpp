#include "screens/SplashPopup.h"

#include <algorithm>
#include <cmath>

#include "data/Common.h"
#include "data/Localization.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "rules/GameController.h"

std::string SplashParts::ProgressText(int progress) {
    std::string pattern =
        Localization::ContainID("LOADING_TEXT") ? Localization::GetString("LOADING_TEXT") : std::string("Loading {0}%");
    if (auto at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, std::to_string(progress));
    return pattern;
}

void SplashParts::SetProgress(int progress) {
    value = std::clamp(progress, 0, 100);
    if (auto* label = loadingTx.Get()) label->SetText(ProgressText(progress));
}

void SplashParts::SetBackendID(const std::string& id) {
    if (auto* label = backendIDTx.Get()) label->SetText(id);
}

void SplashParts::ShowVersion() {
    auto* label = gameVerTx.Get();
    if (!label) return;
    if (auto controller = GameController::Instance())
        label->SetText(controller->GamerVer + " build " + controller->BuildVer);
}

void SplashParts::EaseFill(float realSeconds) {
    // Closes most of the gap in a quarter second, whatever the frame rate.
    const float target = static_cast<float>(value) / 100.f;
    const float keep = std::pow(0.0001f, realSeconds);
    shownFill = target - (target - shownFill) * keep;
    if (std::abs(target - shownFill) < 0.001f) shownFill = target;
    if (auto* bar = loadingBar.Get()) bar->fillAmount = shownFill;
}

void SplashPopup::OnSingletonCreate() {
    // Visible from the start, before the interface manager shows anything.
    SetState(true, false);
    SetIsShow(true);
    value = 0;
    shownFill = 0;
    ShowVersion();
}

void SplashPopup::Init() {
    BasePopup::Init();
    if (auto loc = Localization::Instance()) {
        loc->AddTextObject(*this);
        observing_ = true;
    }
}

void SplashPopup::SetData() {
    auto prefs = platform::Preferences::Open(platform::Folders::Current());
    if (prefs.HasKey(Common::PLAYER_PREFER_BACKEND_ID)) SetBackendID(prefs.GetString(Common::PLAYER_PREFER_BACKEND_ID));
}

void SplashPopup::OnLocalizationLoadDone() {
    if (auto* label = hintText.Get())
        if (auto loc = Localization::Instance()) label->SetText(loc->PickHintText());
}

void SplashPopup::OnUpdate() { EaseFill(static_cast<float>(engine::Engine::Current().GetTime().realDeltaTime)); }

void SplashPopup::OnDestroy() {
    if (!observing_) return;
    if (auto loc = Localization::Instance()) loc->RemoveTextObject(*this);
}
