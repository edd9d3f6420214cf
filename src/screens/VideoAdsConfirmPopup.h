#pragma once
// Asks whether to watch a video for the multiplied result of the roll, or take x1. It grants
// nothing itself: it hands the choice back to the result popup.
#include <functional>

#include "data/RewardConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"
#include "foundation/ResourceRewardGroup.h"
#include "foundation/VideoButton.h"

class VideoAdsConfirmPopup : public PopupSingleton<VideoAdsConfirmPopup> {
public:
    using Action = std::function<void()>;
    using BasePopup::Show;
    void Init() override;
    // reward is already multiplied by mul.
    void Show(float mul, const RewardConfig& reward, Action onX1Action, Action onXMoreAction);
    void OnAdsRewarded();
    void OnX1BtClick();

    static void Describe(engine::Fields<VideoAdsConfirmPopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("titTx", &VideoAdsConfirmPopup::titTx);
        f.Add("contentTx", &VideoAdsConfirmPopup::contentTx);
        f.Add("rewardGroup", &VideoAdsConfirmPopup::rewardGroup);
        f.Add("acceptBt", &VideoAdsConfirmPopup::acceptBt);
        f.Add("x1Bt", &VideoAdsConfirmPopup::x1Bt);
    }

    engine::Ref<engine::Label> titTx;
    engine::Ref<engine::Label> contentTx;
    engine::Ref<ResourceRewardGroup> rewardGroup;
    engine::Ref<VideoButton> acceptBt;
    engine::Ref<engine::Button> x1Bt;
    Action onX1;
    Action onXMore;

private:
    RewardConfig shown_;
};
