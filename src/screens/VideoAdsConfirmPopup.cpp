/*
 * Shows the offer and runs one of the two actions given to Show: onXMore once the video is
 * rewarded, onX1 on the plain button. Either way the popup then hides.
 */
#include "screens/VideoAdsConfirmPopup.h"

#include "screens/ScreenText.h"

void VideoAdsConfirmPopup::Init() {
    BasePopup::Init();
    if (auto* bt = x1Bt.Get()) bt->onClick.Add(*this, [this] { OnX1BtClick(); });
}

void VideoAdsConfirmPopup::Show(float mul, const RewardConfig& reward, Action onX1Action, Action onXMoreAction) {
    BasePopup::Show();
    engine::Ref<VideoAdsConfirmPopup> self(this);
    if (auto* bt = acceptBt.Get())
        bt->Enable([self] {
            if (auto* p = self.Get()) p->OnAdsRewarded();
        });
    if (auto* t = titTx.Get()) t->SetText(screens::FormatKey("GO_ADS_TIT", screens::MulText(mul)));
    if (auto* t = contentTx.Get()) t->SetText(screens::FormatKey("GO_ADS_DES", screens::MulText(mul)));
    // The group is given a pointer, so it gets the popup's own copy, not the caller's reference.
    shown_ = reward;
    if (auto* group = rewardGroup.Get()) group->SetData(&shown_);
    onX1 = std::move(onX1Action);
    onXMore = std::move(onXMoreAction);
}

void VideoAdsConfirmPopup::OnAdsRewarded() {
    // Runs a copy, so an action that replaces onXMore does not destroy itself while running.
    if (Action act = onXMore) act();
    Hide();
}

void VideoAdsConfirmPopup::OnX1BtClick() {
    if (Action act = onX1) act();
    Hide();
}
