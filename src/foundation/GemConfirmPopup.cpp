#include "foundation/GemConfirmPopup.h"

#include "foundation/FormatUtil.h"

void GemConfirmPopup::Init() {
    BasePopup::Init();
    if (auto* bt = okBt.Get()) bt->onClick.Add(*this, [this] { onOkBtClick(); });
}

void GemConfirmPopup::Show(const std::string& tit, const std::string& content, int price, Callback onAccep) {
    BasePopup::Show();
    if (auto* label = titleTx.Get()) label->SetText(tit);
    if (auto* label = contentTx.Get()) label->SetText(content);
    if (auto* label = priceTx.Get()) label->SetText(FormatUtil::FormatNumber(price));
    onAccept = std::move(onAccep);
}

void GemConfirmPopup::onOkBtClick() {
    if (Callback accept = onAccept) accept();
    Hide();
}
