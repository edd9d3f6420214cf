/*
 * Fills the splash's labels and bar from the boot's progress, the stored preferences and the
 * localization, passing over whichever label or bar is not bound. Creation makes the popup visible
 * and sets up the bar and the version. Init registers it as a localization observer, so the hint
 * appears once the texts have loaded, and OnDestroy takes that registration back.
 */
#include "screens/SplashPopup.h"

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
    // The first {0} is replaced, and a pattern without one is returned unchanged. A progress of 42
    // turns the English pattern into "Loading 42%".
    if (auto at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, std::to_string(progress));
    return pattern;
}

void SplashParts::InitBar() {
    if (auto* bar = loadingBar.Get()) bar->Init(0, 100);
}

void SplashParts::SetProgress(int progress) {
    if (auto* bar = loadingBar.Get()) bar->UpdateValue(progress, false);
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

void SplashPopup::OnSingletonCreate() {
    // Visible from the start, before the interface manager shows anything.
    SetState(true, false);
    SetIsShow(true);
    InitBar();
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
    // Without a stored id the label keeps the text it has.
    if (prefs.HasKey(Common::PLAYER_PREFER_BACKEND_ID)) SetBackendID(prefs.GetString(Common::PLAYER_PREFER_BACKEND_ID));
}

void SplashPopup::OnLocalizationLoadDone() {
    if (auto* label = hintText.Get())
        if (auto loc = Localization::Instance()) label->SetText(loc->PickHintText());
}

void SplashPopup::OnDestroy() {
    // Set only after a registration in Init, so a popup destroyed earlier has nothing to remove.
    if (!observing_) return;
    if (auto loc = Localization::Instance()) loc->RemoveTextObject(*this);
}
