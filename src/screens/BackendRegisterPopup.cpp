/*
 * Sends the trimmed e-mail and password to BackendManager::AddEmail and reports the outcome in an
 * alert. Success also hides the popup and asks for the account info again, while a refusal leaves
 * it open with the typed text. The trimming, the password toggle and the error keys are shared
 * with the login popup, so a change to them affects both.
 */
#include "screens/BackendRegisterPopup.h"

#include "screens/BackendLoginPopup.h"
#include "screens/ViewLookup.h"
#include "services/BackendManager.h"

void BackendRegisterPopup::Init() {
    BasePopup::Init();
    if (auto* bt = registerBt.Get()) bt->onClick.Add(*this, [this] { OnRegisterBtClick(); });
    if (auto* bt = showHidePassBt.Get()) bt->onClick.Add(*this, [this] { OnShowHidePassBtClick(); });
}

void BackendRegisterPopup::OnShowHidePassBtClick() {
    if (auto* field = passwordTx.Get()) ToggleShowPassword(*field);
}

void BackendRegisterPopup::OnRegisterBtClick() {
    auto backend = BackendManager::Instance();
    if (!backend) return;
    const std::string email = emailTx ? TrimBlanks(emailTx->Text()) : std::string();
    const std::string password = passwordTx ? TrimBlanks(passwordTx->Text()) : std::string();
    // The answer can arrive after the popup is gone, so the callback tests this reference where a
    // captured this could dangle. The alert and the account refresh run in either case.
    engine::Ref<BackendRegisterPopup> self(this);
    backend->AddEmail(
        email, password,
        [self] {
            screens::Alert("EMAIL_ALERT_ALREADY_ADD");
            if (BackendRegisterPopup* popup = self.Get()) {
                // The password is not kept here: the field empties once it has done its work.
                if (auto* field = popup->passwordTx.Get()) field->SetText("");
                popup->Hide();
            }
            // The new account record brings the profile's logged-in look.
            if (auto manager = BackendManager::Instance()) manager->GetAccountInfo();
        },
        [](const BackendError& error) { screens::Alert(ServerAlertKey(error.name)); });
}
