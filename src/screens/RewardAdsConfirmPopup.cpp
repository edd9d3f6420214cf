/*
 * Show keeps its own copy of the reward, the multiplier and the callback; either claim then grants
 * from that copy, runs the callback and hides the popup.
 */
#include "screens/RewardAdsConfirmPopup.h"

#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "screens/ScreenText.h"

void ShowAdsGroups(const engine::Ref<engine::SceneObject>& normalGroup, const engine::Ref<engine::SceneObject>& noAds) {
    // Both groups follow the same flag with opposite signs, so the two are not switched on
    // together.
    if (auto* o = normalGroup.Get()) o->SetActive(!GamePlayUtil::isNoAds);
    if (auto* o = noAds.Get()) o->SetActive(GamePlayUtil::isNoAds);
}

void RewardAdsConfirmPopup::Init() {
    BasePopup::Init();
    if (auto* bt = x1Bt.Get()) bt->onClick.Add(*this, [this] { OnX1BtClick(); });
    if (auto* bt = claimNoAdsBt.Get()) bt->onClick.Add(*this, [this] { OnAdsRewarded(); });
}

void RewardAdsConfirmPopup::Show(const RewardConfig& given, float multiplier, Action done, const std::string& tit) {
    BasePopup::Show();
    reward = given;
    mul = multiplier;
    onDone = std::move(done);
    engine::Ref<RewardAdsConfirmPopup> self(this);
    if (auto* bt = adsBt.Get())
        bt->Enable([self] {
            // The video may finish after the popup is gone, so the reference is checked before the
            // claim.
            if (auto* p = self.Get()) p->OnAdsRewarded();
        });
    if (auto* t = titTx.Get(); t && !tit.empty()) t->SetText(tit);
    const std::string mulText = screens::FormatKey("REWARD_CONFIRM_ADS_BT", screens::MulText(mul));
    if (auto* t = adsMulTx.Get()) t->SetText(mulText);
    if (auto* t = noAdsMulTx.Get()) t->SetText(mulText);
    // The group is given the address of the popup's own copy, which outlives the caller's
    // argument.
    if (auto* group = rewardGroup.Get()) group->SetData(&reward);
    ShowAdsGroups(normalGroup, noAdsGroup);
}

void RewardAdsConfirmPopup::OnAdsRewarded() {
    // Multiplies a local copy, so the stored reward keeps the amounts on display.
    RewardConfig granted = reward;
    granted.Multi(mul);
    GamePlayUtil::GetResourceReward(&granted, true);
    if (Action act = onDone) act();
    Hide();
}

void RewardAdsConfirmPopup::OnX1BtClick() {
    GamePlayUtil::GetResourceReward(&reward, true);
    if (Action act = onDone) act();
    Hide();
}
