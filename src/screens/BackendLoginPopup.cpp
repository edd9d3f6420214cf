/*
 * Fills the e-mail login popup and carries its requests to BackendManager. SetData picks one of
 * two layouts depending on whether AccountEmail yields an address. A login tap sends the trimmed
 * fields, and its success callback only asks for consent; EraseAndReload runs from the confirm
 * popup's answer and stores the credentials before it wipes local data and posts the reload.
 * Refused logins and refused resets share one alert path, keyed by the error's name.
 */
#include "screens/BackendLoginPopup.h"

#include "data/Common.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/AlertMessagePopup.h"
#include "foundation/ConfirmPopup.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "screens/ProfilePopup.h"
#include "services/BackendManager.h"

namespace {

constexpr float kAlertSeconds = 2;

// Without an alert popup instance the message is dropped, so callers need no check of their own.
void Alert(const std::string& key) {
    if (auto alert = AlertMessagePopup::Instance()) alert->ShowByKey(key, kAlertSeconds);
}

}  // namespace

std::string ServerAlertKey(const std::string& errorName) { return "ServerAlert_" + errorName; }

std::string TrimBlanks(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    // Empty or all-blank text ends here; substr with npos as its start would throw
    // std::out_of_range.
    if (begin == std::string::npos) return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    // For " a b " the first and last kept characters sit at 1 and 3, so the length is 3 - 1 + 1 =
    // 3 and the result "a b": blanks inside the text stay.
    return text.substr(begin, end - begin + 1);
}

// The second test has to stay an else: after the first branch the type is Standard, and a separate
// if would turn it straight back to Password.
void ToggleShowPassword(engine::TextField& field) {
    // Setting the type redraws the field's label.
    if (field.ContentType() == engine::TextContentType::Password)
        field.SetContentType(engine::TextContentType::Standard);
    else if (field.ContentType() == engine::TextContentType::Standard)
        field.SetContentType(engine::TextContentType::Password);
}

void BackendLoginPopup::Init() {
    BasePopup::Init();
    if (auto* bt = loginBt.Get()) bt->onClick.Add(*this, [this] { OnLoginBtClick(); });
    if (auto* bt = resetPassBt.Get()) bt->onClick.Add(*this, [this] { OnResetPassBtClick(); });
    if (auto* bt = showHidePassBt.Get()) bt->onClick.Add(*this, [this] { OnShowHidePassBtClick(); });
}

void BackendLoginPopup::SetData() {
    const std::optional<std::string> email = AccountEmail();
    if (email) {
        if (auto* field = emailTx.Get()) field->SetText(*email);
    } else {
        // With no address on the account the field offers the one kept under the key that
        // EraseAndReload writes. If that key is missing too, the field keeps its present text.
        auto preferences = platform::Preferences::Open(platform::Folders::Current());
        if (preferences.HasKey(Common::PLAYER_PREFER_EMAIL))
            if (auto* field = emailTx.Get()) field->SetText(preferences.GetString(Common::PLAYER_PREFER_EMAIL));
    }
    if (auto* group = passGroup.Get()) group->SetActive(!email);
    if (auto* bt = loginBt.Get()) bt->Owner().SetActive(!email);
    if (auto* bt = resetPassBt.Get()) bt->Owner().SetActive(true);
    if (auto* label = subTitTx.Get())
        label->SetText(Localization::GetString(email ? "LOG_IN_DES_LOGGED" : "LOG_IN_DES"));
    if (auto* frame = frameRec.Get()) frame->SetSize(email ? kLoggedFrameSize : kLoginFrameSize);
}

void BackendLoginPopup::OnCloseBtClick() {
    // The base closes only while the close button is there and active.
    const auto* bt = closeBt.Get();
    // Sampled before the base call, because closing can change the very state tested here.
    const bool closes = bt && bt->Owner().ActiveInHierarchy();
    BasePopup::OnCloseBtClick();
    if (!closes) return;
    // The handler is moved out and the member cleared before the call, so a second close finds
    // nothing to run, and a handler set during the call is not wiped afterwards.
    if (Action closed = std::move(onClosedWithoutLogin)) {
        onClosedWithoutLogin = {};
        closed();
    }
}

void BackendLoginPopup::OnShowHidePassBtClick() {
    if (auto* field = passwordTx.Get()) ToggleShowPassword(*field);
}

void BackendLoginPopup::OnLoginBtClick() {
    auto backend = BackendManager::Instance();
    if (!backend) return;
    const std::string email = emailTx ? TrimBlanks(emailTx->Text()) : std::string();
    // BackendRegisterPopup trims the password the same way, so one typed with a trailing blank
    // there still matches here.
    const std::string password = passwordTx ? TrimBlanks(passwordTx->Text()) : std::string();
    // The callbacks hold copies of the strings and no pointer to this popup, so they can run after
    // it is gone. Without a confirm popup instance nothing is erased.
    backend->LoginEmail(
        email, password,
        [email, password] {
            // The trimmed pair waits here until the player answers.
            if (auto confirm = ConfirmPopup::Instance())
                confirm->Show(
                    Localization::GetString("EMAIL_CONFIRM_ERASE_DATA_TIT"),
                    Localization::GetString("EMAIL_CONFIRM_ERASE_DATA_DES"),
                    [email, password] { EraseAndReload(email, password); }, true, true);
        },
        [](const BackendError& error) { Alert(ServerAlertKey(error.name)); });
}

void BackendLoginPopup::EraseAndReload(const std::string& email, const std::string& password) {
    auto preferences = platform::Preferences::Open(platform::Folders::Current());
    preferences.SetString(Common::PLAYER_PREFER_EMAIL, email);
    preferences.Save();
    // An unbound std::function throws when called, hence the test; the wipe and the reload go
    // ahead either way.
    if (storePassword)
        storePassword(password);
    else
        engine::Log::Warning("No credential store: the next start asks for the password again");
    DataManager::RemoveAllLocalGameData();
    // The reload destroys the scene, this popup and the confirm button whose tap got us here, so
    // it waits for the start of the next frame, outside every handler.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().Post([] { GameUtil::ReloadGame(); });
}

void BackendLoginPopup::OnResetPassBtClick() {
    auto backend = BackendManager::Instance();
    if (!backend) return;
    // SetData has usually filled this field already, with the account's address or the remembered
    // one, but the text sent is whatever it holds now.
    const std::string email = emailTx ? TrimBlanks(emailTx->Text()) : std::string();
    // A refused request (no address, a malformed one, no backend) says why, like a refused login.
    backend->EmailResetPassword(
        email, [] { Alert("EMAIL_ALERT_PASS_SUCCESS"); },
        [](const BackendError& error) { Alert(ServerAlertKey(error.name)); });
}
