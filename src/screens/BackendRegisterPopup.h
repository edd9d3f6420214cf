#pragma once
// Adds an e-mail and password login to the account this device plays on. Nothing changes on the
// device: it keeps signing in as before, and the e-mail login reaches the same account.
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "foundation/PopupSingleton.h"

class BackendRegisterPopup : public PopupSingleton<BackendRegisterPopup> {
public:
    void Init() override;
    void OnRegisterBtClick();
    void OnShowHidePassBtClick();

    static void Describe(engine::Fields<BackendRegisterPopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("registerBt", &BackendRegisterPopup::registerBt);
        f.Add("emailTx", &BackendRegisterPopup::emailTx);
        f.Add("passwordTx", &BackendRegisterPopup::passwordTx);
        f.Add("showHidePassBt", &BackendRegisterPopup::showHidePassBt);
    }

    engine::Ref<engine::Button> registerBt;
    engine::Ref<engine::TextField> emailTx, passwordTx;
    engine::Ref<engine::Button> showHidePassBt;
};
