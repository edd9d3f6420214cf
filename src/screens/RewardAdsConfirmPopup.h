#pragma once
// Puts a reward in front of the player with two choices: take it as it is, or take it multiplied
// after a video. Players without adverts get one button that takes the multiplied reward.
#include <functional>
#include <string>

#include "data/RewardConfig.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"
#include "foundation/ResourceRewardGroup.h"
#include "foundation/VideoButton.h"

class RewardAdsConfirmPopup : public PopupSingleton<RewardAdsConfirmPopup> {
public:
    using Action = std::function<void()>;
    using BasePopup::Show;
    void Init() override;
    // The reward is copied: the caller's record is never multiplied. An empty title keeps the last.
    void Show(const RewardConfig& reward, float mul, Action onDone, const std::string& tit);
    void OnAdsRewarded();
    void OnX1BtClick();

    static void Describe(engine::Fields<RewardAdsConfirmPopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("titTx", &RewardAdsConfirmPopup::titTx);
        f.Add("rewardGroup", &RewardAdsConfirmPopup::rewardGroup);
        f.Add("adsBt", &RewardAdsConfirmPopup::adsBt);
        f.Add("adsMulTx", &RewardAdsConfirmPopup::adsMulTx);
        f.Add("noAdsMulTx", &RewardAdsConfirmPopup::noAdsMulTx);
        f.Add("x1Bt", &RewardAdsConfirmPopup::x1Bt);
        f.Add("normalGroup", &RewardAdsConfirmPopup::normalGroup);
        f.Add("noAdsGroup", &RewardAdsConfirmPopup::noAdsGroup);
        f.Add("claimNoAdsBt", &RewardAdsConfirmPopup::claimNoAdsBt);
    }

    engine::Ref<engine::Label> titTx;
    engine::Ref<ResourceRewardGroup> rewardGroup;
    engine::Ref<VideoButton> adsBt;
    engine::Ref<engine::Label> adsMulTx;
    engine::Ref<engine::Label> noAdsMulTx;
    engine::Ref<engine::Button> x1Bt;
    engine::Ref<engine::SceneObject> normalGroup;
    engine::Ref<engine::SceneObject> noAdsGroup;
    engine::Ref<engine::Button> claimNoAdsBt;
    RewardConfig reward;
    float mul = 1;
    Action onDone;
};

// Shows the normal group (video and x1) or the single no-adverts claim.
void ShowAdsGroups(const engine::Ref<engine::SceneObject>& normalGroup, const engine::Ref<engine::SceneObject>& noAds);
