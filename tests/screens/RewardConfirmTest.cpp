/*
 * Drives the two reward popups from opening to payout and checks what reaches the player's save. A
 * popup is shown with a given record or works out the idle reward itself, a button is pressed, and
 * the gold and gems in User() are compared with the expected amounts. Some presses call Click()
 * directly; the double taps go through the input queue instead, so that whatever keeps a fading
 * popup from taking input is part of the check. The waits between steps decide which stage of a
 * fade is seen.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "screens/IdleRewardConfirmPopup.h"
#include "screens/RewardAdsConfirmPopup.h"

using namespace flowtest;

namespace {
using RewardConfirmTest = FlowFixture;

// A finger's tap on the middle of a control, through the input queue as the window sends it.
void Tap(FlowFixture& f, const engine::Component& control) {
    const auto* rect = control.GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    const engine::Vec2 at = f.canvas->GetComponent<engine::Canvas>()->CanvasToTarget(rect->CanvasRect().Center());
    // Down and up get a frame each, so the press is handled before the release arrives.
    for (engine::InputKind kind : {engine::InputKind::PointerDown, engine::InputKind::PointerUp}) {
        engine::InputEvent e;
        e.kind = kind;
        e.position = at;
        f.input.Push(e);
        f.Step();
    }
}

}  // namespace

TEST_F(RewardConfirmTest, AMultipliedClaimMultipliesEveryAmountOfACopy) {
    auto& popup = *RewardAdsConfirmPopup::Instance();
    struct Case {
        bool noAds;
        bool doubled;
        int64_t gold, gem;
    };
    // The doubled button pays 1234 * 2 = 2468 gold and 5 * 2 = 10 gems; x1Bt pays the record as it
    // stands.
    for (Case c : {Case{true, true, 2468, 10}, Case{false, false, 1234, 5}}) {
        SCOPED_TRACE(c.noAds);
        User().gold = User().gem = 0;
        GamePlayUtil::isNoAds = c.noAds;
        RewardConfig given;
        given.gold = 1234;
        given.gem = 5;
        int done = 0;
        popup.Show(
            given, 2, [&done] { ++done; }, "");
        StepFor(0.4);
        EXPECT_EQ(popup.noAdsGroup->ActiveSelf(), c.noAds);
        (c.doubled ? popup.claimNoAdsBt : popup.x1Bt)->Click();
        EXPECT_EQ(User().gold, c.gold);
        EXPECT_EQ(User().gem, c.gem);
        EXPECT_EQ(given.gold, 1234) << "the caller's record is not multiplied";
        EXPECT_EQ(done, 1);
        StepFor(0.5);
        EXPECT_FALSE(popup.Owner().ActiveSelf());
        EXPECT_TRUE(manager->PopupStack().empty());
    }
    GamePlayUtil::isNoAds = false;
}

TEST_F(RewardConfirmTest, AFullIdleStoreSaysSoAndHidesItsTimer) {
    auto& popup = *IdleRewardConfirmPopup::Instance();
    User().progressData.lastTimeClaimIdle = 0;  // long ago: the store is full
    popup.Show({});
    EXPECT_EQ(popup.desTx->Text(), "IDLE_REWARD_DES_FULL");
    EXPECT_FALSE(popup.timerText->Owner().ActiveSelf());
    // The callback given to Show is empty, so the gold checked below is paid by the popup itself.
    const RewardConfig full = GamePlayUtil::GetCurrentIdleResource();
    popup.x1Bt->Click();
    EXPECT_EQ(User().gold, full.gold);
}

// The popup fades out after a claim; a second tap while it fades must not grant again.
TEST_F(RewardConfirmTest, ASecondTapWhileThePopupFadesGrantsNothingMore) {
    auto& popup = *RewardAdsConfirmPopup::Instance();
    RewardConfig given;
    given.gold = 100;
    popup.Show(given, 2, {}, "");
    StepFor(0.5);
    Tap(*this, *popup.x1Bt);
    ASSERT_EQ(User().gold, 100);
    Tap(*this, *popup.x1Bt);
    StepFor(0.5);
    EXPECT_EQ(User().gold, 100);

    auto& idle = *IdleRewardConfirmPopup::Instance();
    User().gold = 0;
    User().progressData.lastTimeClaimIdle = 0;
    idle.Show(GamePlayUtil::SetClaimIdleReward);  // as the idle bar asks
    StepFor(0.5);
    const int64_t once = idle.reward.gold;
    // With nothing in the store the checks below would pass even if the taps did nothing.
    ASSERT_GT(once, 0);
    Tap(*this, *idle.x1Bt);
    ASSERT_EQ(User().gold, once);
    Tap(*this, *idle.x1Bt);
    StepFor(0.5);
    EXPECT_EQ(User().gold, once);
}
