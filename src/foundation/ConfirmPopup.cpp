#include "foundation/ConfirmPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void ConfirmPopup::Init() {
    BasePopup::Init();
    if (auto* bt = okBt.Get()) bt->onClick.Add(*this, [this] { OnOkBtClick(); });
    if (auto* bt = cancelBt.Get()) bt->onClick.Add(*this, [this] { OnCalcelBtClick(); });
}

void ConfirmPopup::Show(const std::string& title, const std::string& content, Callback accept, bool hide,
                        bool cancelable, Callback cancel) {
    BasePopup::Show();
    if (auto* label = titleTx.Get()) label->SetText(title);
    if (auto* label = contentTx.Get()) label->SetText(content);
    onAccept = std::move(accept);
    onCancel = std::move(cancel);
    hideWhenAccept = hide;
    enableCancel = cancelable;
    if (auto* bt = cancelBt.Get())
        if (auto* image = bt->Owner().GetComponent<engine::Image>())
            image->SetSprite(enableCancel ? kCancelSprite : kCancelDisabledSprite);
    // A question that cannot be declined cannot be closed either, by the button or the back key:
    // the boot's retry and the update popup would otherwise leave the game stuck on the splash.
    if (auto* bt = closeBt.Get()) bt->Owner().SetActive(enableCancel);
}

void ConfirmPopup::OnOkBtClick() {
    // A copy: the callback may show this dialog again with a new one.
    if (Callback accept = onAccept) accept();
    if (hideWhenAccept) Hide();
}

void ConfirmPopup::OnCalcelBtClick() {
    if (!enableCancel) return;
    if (Callback cancel = onCancel) cancel();
    Hide();
}
