#pragma once
// Renames the player. The first accepted change is free and each later one costs the configured
// gems, paid only once the backend has accepted the name; the backend judges the name itself.
// A confirm while an earlier one is still unanswered does nothing, so one change is charged once.
#include <functional>
#include <string>

#include "engine/ui/TextField.h"
#include "foundation/PopupSingleton.h"
#include "foundation/ResourceButton.h"

class EditProfilePopup : public PopupSingleton<EditProfilePopup> {
public:
    // Confirming this name opens the hidden debug popup instead of renaming.
    static constexpr const char* kDebugDisplayName = "probe3052";
    // Opens the hidden debug popup; unbound (nothing happens) until that popup exists.
    static inline std::function<void()> openDebugPopup;

    void Init() override;
    void SetData() override;
    void OnDisplayNameChange(const std::string& text);
    void TryToSaveProfile();
    // Whether a rename is on its way to the backend.
    bool IsWaitingForAnswer() const { return waiting_; }

    static void Describe(engine::Fields<EditProfilePopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("confirmBt", &EditProfilePopup::confirmBt);
        f.Add("displayNameTx", &EditProfilePopup::displayNameTx);
    }

    engine::Ref<ResourceButton> confirmBt;
    engine::Ref<engine::TextField> displayNameTx;
    std::string tempDisplayName;

private:
    void UpdateConfirmBt();
    void OnAccepted(const std::string& name);
    void OnRefused(int code);
    // The accepted change's price: the first is free; later ones spend gems when the balance
    // covers them, and the count grows either way.
    static void ChargeGem();

    bool waiting_ = false;
};
