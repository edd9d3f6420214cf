#include "screens/OfflinePopup.h"

#include "data/Localization.h"

std::string OfflinePopup::OfflineText() {
    std::string text = Localization::GetString("OFFLINE_INFO_BASE");
    if (isUnlockDailyGift && isUnlockDailyGift()) text += Localization::GetString("OFFLINE_INFO_DAILY_GIFT");
    if (isUnlockGoldExtra && isUnlockGoldExtra()) text += Localization::GetString("OFFLINE_INFO_EXTRA_GOLD");
    return text;
}

void OfflinePopup::Init() {
    BasePopup::Init();
    if (auto* bt = okBt.Get()) bt->onClick.Add(*this, [this] { OnOkClick(); });
}

void OfflinePopup::Show(Action onAccept) {
    BasePopup::Show();
    onOkAction = std::move(onAccept);
    if (auto* label = contentTx.Get()) label->SetText(OfflineText());
}

void OfflinePopup::OnOkClick() {
    if (Action accept = onOkAction) accept();
    Hide();
}
