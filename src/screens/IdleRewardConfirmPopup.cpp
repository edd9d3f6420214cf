/*
 * Shows the idle reward with the time left until the store is full, and grants it when claimed.
 * SetData stores the current reward and sets up the texts, board size, offer and countdown from
 * the game rules. Both claim handlers work from that stored reward, one multiplying it and one
 * not, then run onDone and hide the popup.
 */
#include "screens/IdleRewardConfirmPopup.h"

#include "data/GameUtil.h"
#include "data/Localization.h"
#include "data/ProductCodeName.h"
#include "foundation/FormatUtil.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkCommon.h"
#include "screens/RewardAdsConfirmPopup.h"
#include "screens/ScreenText.h"

void IdleRewardConfirmPopup::Describe(engine::Fields<IdleRewardConfirmPopup>& f) {
    f.Inherit<BasePopup>();
    f.Add("boardRect", &IdleRewardConfirmPopup::boardRect);
    f.Add("desTx", &IdleRewardConfirmPopup::desTx);
    f.Add("adsMulTx", &IdleRewardConfirmPopup::adsMulTx);
    f.Add("noAdMulTx", &IdleRewardConfirmPopup::noAdMulTx);
    f.Add("timerText", &IdleRewardConfirmPopup::timerText);
    f.Add("rewardGroup", &IdleRewardConfirmPopup::rewardGroup);
    f.Add("adsBt", &IdleRewardConfirmPopup::adsBt);
    f.Add("x1Bt", &IdleRewardConfirmPopup::x1Bt);
    f.Add("iapGroup", &IdleRewardConfirmPopup::iapGroup);
    f.Add("addGemProductBt", &IdleRewardConfirmPopup::addGemProductBt);
    f.Add("normalGroup", &IdleRewardConfirmPopup::normalGroup);
    f.Add("noAdsGroup", &IdleRewardConfirmPopup::noAdsGroup);
    f.Add("claimNoAdsBt", &IdleRewardConfirmPopup::claimNoAdsBt);
}

void IdleRewardConfirmPopup::Init() {
    BasePopup::Init();
    if (auto* bt = x1Bt.Get()) bt->onClick.Add(*this, [this] { OnX1BtClick(); });
    // The no-adverts claim goes directly to the handler that the video button also runs, so both
    // pay the same multiple.
    if (auto* bt = claimNoAdsBt.Get()) bt->onClick.Add(*this, [this] { OnAdsRewarded(); });
    if (auto* bt = addGemProductBt.Get())
        bt->onClick.Add(*this, [] { GamePlayUtil::BuyProduct(ProductCodeName::IDLE_GEM); });
}

void IdleRewardConfirmPopup::Show(Action done) {
    // Set before the popup shows. An empty callback is fine, as the claim handlers test it.
    onDone = std::move(done);
    BasePopup::Show();
}

void IdleRewardConfirmPopup::SetData() {
    BasePopup::SetData();
    reward = GamePlayUtil::GetCurrentIdleResource();
    const int64_t remaining = GamePlayUtil::GetIdleRemainTimeToFull();
    // A refresh can arrive while the previous countdown still runs. Without this stop, two
    // routines would write to timerText with different end times.
    StopRoutine(countDown_);
    countDown_ = {};
    if (remaining > 0) {
        if (auto* t = desTx.Get()) t->SetText(Localization::GetString("IDLE_REWARD_DES"));
        if (auto* t = timerText.Get()) {
            t->Owner().SetActive(true);
            // The end is fixed as a point in time, current ticks plus the remainder, so the
            // routine measures against the clock and late wake-ups do not add up.
            countDown_ = StartRoutine(CountDown(GameUtil::GetCurrentTime().Ticks() + remaining));
        }
    } else {
        if (auto* t = desTx.Get()) t->SetText(Localization::GetString("IDLE_REWARD_DES_FULL"));
        if (auto* t = timerText.Get()) t->Owner().SetActive(false);
    }
    const bool offer = GamePlayUtil::IsShowIdleRewardIAP();
    if (auto* board = boardRect.Get()) board->sizeDelta = {kBoardWidth, offer ? kBoardHeightWithOffer : kBoardHeight};
    if (auto* group = iapGroup.Get()) group->SetActive(offer);
    if (offer) GamePlayUtil::userData().gameStatistic.isShownIdleGemIap = true;
    // The video button's handler holds a Ref and looks the popup up when it runs, rather than
    // relying on `this` still being alive.
    engine::Ref<IdleRewardConfirmPopup> self(this);
    if (auto* bt = adsBt.Get())
        bt->Enable([self] {
            if (auto* p = self.Get()) p->OnAdsRewarded();
        });
    if (auto* group = rewardGroup.Get()) group->SetData(&reward);
    ShowAdsGroups(normalGroup, noAdsGroup);
    const std::string mulText =
        screens::FormatKey("REWARD_CONFIRM_ADS_BT", std::to_string(RkCommon::COMMON_ADS_GOLD_MULTI));
    if (auto* t = adsMulTx.Get()) t->SetText(mulText);
    if (auto* t = noAdMulTx.Get()) t->SetText(mulText);
}

// Once a second of real time, the time left until the store is full; it stops at zero.
engine::Routine IdleRewardConfirmPopup::CountDown(int64_t endTicks) {
    while (true) {
        const int64_t left = endTicks - GameUtil::GetCurrentTime().Ticks();
        // The text is written before the end check, so the last value shown is zero; a remainder
        // of -5 ticks is also shown as zero.
        if (auto* t = timerText.Get()) t->SetText(FormatUtil::SimpleTimeFormat(left > 0 ? left : 0));
        if (left <= 0) co_return;
        auto wait = engine::WaitRealSeconds(1);
        co_await wait;
    }
}

void IdleRewardConfirmPopup::OnAdsRewarded() {
    // The multiple is applied to a copy, so `reward` keeps the single amount that x1 grants and
    // that the group displays.
    RewardConfig granted = reward;
    granted.Multi(static_cast<float>(RkCommon::COMMON_ADS_GOLD_MULTI));
    GamePlayUtil::GetResourceReward(&granted, true);
    // Calls a copy of the callback, so the running function stays alive even if it replaces
    // onDone.
    if (Action act = onDone) act();
    Hide();
}

void IdleRewardConfirmPopup::OnX1BtClick() {
    GamePlayUtil::GetResourceReward(&reward, true);
    if (Action act = onDone) act();
    Hide();
}
