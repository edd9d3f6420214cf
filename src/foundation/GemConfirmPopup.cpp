#include "foundation/GemConfirmPopup.h"

void GemConfirmPopup::Init() {
    BasePopup::Init();
    // The resource button calls this only when it is enabled and the gems suffice.
    if (auto* bt = okBt.Get()) bt->onBtClick.Add(*this, [this] { onOkBtClick(); });
}

void GemConfirmPopup::Show(const std::string& tit, const std::string& content, int price, Callback onAccep) {
    BasePopup::Show();
    if (auto* label = titleTx.Get()) label->SetText(tit);
    if (auto* label = contentTx.Get()) label->SetText(content);
    if (auto* bt = okBt.Get()) bt->SetPice(price, false);
    onAccept = std::move(onAccep);
}

void GemConfirmPopup::onOkBtClick() {
    if (Callback accept = onAccept) accept();
    Hide();
}
