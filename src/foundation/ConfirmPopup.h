#pragma once
// The yes-or-no question. OK runs its callback and, unless asked to stay, closes; cancel can be
// shown greyed out, and then does nothing and the dialog cannot be closed. Closing by the back key
// or the close button runs neither callback.
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"

class ConfirmPopup : public PopupSingleton<ConfirmPopup> {
public:
    using Callback = std::function<void()>;
    // The cancel button's pictures, enabled and greyed out.
    static constexpr const char* kCancelSprite = "ui/button_yellow";
    static constexpr const char* kCancelDisabledSprite = "ui/button_grey";

    using BasePopup::Show;
    void Show(const std::string& title, const std::string& content, Callback onAccept, bool hideWhenAccept = true,
              bool enableCancel = true, Callback onCancel = {});
    void Init() override;
    void OnOkBtClick();
    void OnCalcelBtClick();

    static void Describe(engine::Fields<ConfirmPopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("titleTx", &ConfirmPopup::titleTx);
        f.Add("contentTx", &ConfirmPopup::contentTx);
        f.Add("okBt", &ConfirmPopup::okBt);
        f.Add("cancelBt", &ConfirmPopup::cancelBt);
    }

    engine::Ref<engine::Label> titleTx;
    engine::Ref<engine::Label> contentTx;
    engine::Ref<engine::Button> okBt;
    engine::Ref<engine::Button> cancelBt;  // may be absent

private:
    Callback onAccept;
    Callback onCancel;
    bool hideWhenAccept = true;
    bool enableCancel = true;
};
