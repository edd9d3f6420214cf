#pragma once
// Moves this device to an existing e-mail account: after a good login and the player's consent
// the e-mail is stored, the local files are wiped and the game reloads into that account. The
// profile opens it, and so does the boot when the stored e-mail login is refused. An account that
// has an e-mail already only shows it, with the password reset.
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "foundation/PopupSingleton.h"

class BackendLoginPopup : public PopupSingleton<BackendLoginPopup> {
public:
    using Action = std::function<void()>;
    // The frame's sizes with and without the password and login rows.
    static constexpr engine::Vec2 kLoggedFrameSize{920, 654};
    static constexpr engine::Vec2 kLoginFrameSize{920, 989};

    void Init() override;
    void SetData() override;
    void OnCloseBtClick() override;

    void OnLoginBtClick();
    void OnResetPassBtClick();
    void OnShowHidePassBtClick();

    // Keeps the password where the boot's e-mail login reads it; the platform gives it.
    static inline std::function<void(const std::string& password)> storePassword;
    // Told once when the player closes the popup without logging in; the boot sets it while it
    // waits on this popup, so that the game can still start.
    Action onClosedWithoutLogin;

    static void Describe(engine::Fields<BackendLoginPopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("loginBt", &BackendLoginPopup::loginBt);
        f.Add("resetPassBt", &BackendLoginPopup::resetPassBt);
        f.Add("subTitTx", &BackendLoginPopup::subTitTx);
        f.Add("frameRec", &BackendLoginPopup::frameRec);
        f.Add("emailTx", &BackendLoginPopup::emailTx);
        f.Add("passwordTx", &BackendLoginPopup::passwordTx);
        f.Add("passGroup", &BackendLoginPopup::passGroup);
        f.Add("showHidePassBt", &BackendLoginPopup::showHidePassBt);
    }

    engine::Ref<engine::Button> loginBt;
    engine::Ref<engine::Button> resetPassBt;
    engine::Ref<engine::Label> subTitTx;
    engine::Ref<engine::RectTransform> frameRec;
    engine::Ref<engine::TextField> emailTx;
    engine::Ref<engine::TextField> passwordTx;
    engine::Ref<engine::SceneObject> passGroup;
    engine::Ref<engine::Button> showHidePassBt;

private:
    // The player agreed to replace this device's progress by the account's.
    static void EraseAndReload(const std::string& email, const std::string& password);
};

// "ServerAlert_" followed by the backend's published name of the error.
std::string ServerAlertKey(const std::string& errorName);
// The text without the blanks around it, as the e-mail fields send it.
std::string TrimBlanks(const std::string& text);
// A hidden field shows its text and a shown one hides it; other kinds of field keep theirs.
void ToggleShowPassword(engine::TextField& field);
