/*
 * Runs the result popup from showing the battle's earnings to sending the player home with the
 * reward. Show copies the earnings into originReward and starts both the roller and a routine that
 * previews the multiplied gold. A claim stops them, fixes rollResult and leads to GetMulReward or
 * GetX1Reward, directly or through the video confirmation. Both end in SendHome, which hands the
 * reward over after the return. Two flags guard this: claimed_ blocks further button presses, and
 * paid_ blocks a second payment.
 */
#include "screens/GameOverPopup.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/EnumName.h"
#include "data/GameUtil.h"
#include "data/Localization.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/FormatUtil.h"
#include "foundation/WidgetServices.h"
#include "rules/GameController.h"
#include "screens/RewardMulWheel.h"
#include "screens/ScreenText.h"
#include "screens/VideoAdsConfirmPopup.h"

namespace {

constexpr float kZoneGrowScale = 1.5f;
constexpr float kZoneGrowTime = 0.2f;

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

// Without a runner the action runs at once and the handle is empty, so a claim still goes through,
// just without its pauses.
engine::RoutineHandle AfterRealTime(float seconds, std::function<void()> action) {
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner))
        return runner->ExecuteDelayInRealTime(seconds, std::move(action));
    action();
    return {};
}

}  // namespace

void GameOverPopup::Describe(engine::Fields<GameOverPopup>& f) {
    f.Inherit<BasePopup>();
    f.Add("titleTx", &GameOverPopup::titleTx);
    f.Add("rewardPanel", &GameOverPopup::rewardPanel);
    f.Add("skeletonAni", &GameOverPopup::skeletonAni);
    f.Add("roller", &GameOverPopup::roller);
    f.Add("x2AdsIcon", &GameOverPopup::x2AdsIcon);
    f.Add("x15AdsIcon", &GameOverPopup::x15AdsIcon);
    f.Add("x4AdsIcon", &GameOverPopup::x4AdsIcon);
    f.Add("x2Tx", &GameOverPopup::x2Tx);
    f.Add("x15Tx", &GameOverPopup::x15Tx);
    f.Add("x1Tx", &GameOverPopup::x1Tx);
    f.Add("x4Tx", &GameOverPopup::x4Tx);
    f.Add("goldExtraTx", &GameOverPopup::goldExtraTx);
    f.Add("claimBt", &GameOverPopup::claimBt);
    f.Add("claimX1Bt", &GameOverPopup::claimX1Bt);
    f.Add("normalGroup", &GameOverPopup::normalGroup);
    f.Add("noAdsGroup", &GameOverPopup::noAdsGroup);
    f.Add("claimNoAdsBt", &GameOverPopup::claimNoAdsBt);
}

// The hook, when set, overrides the check for a bound video service.
bool GameOverPopup::HasAdverts() {
    if (hasAdverts) return hasAdverts();
    return static_cast<bool>(WidgetServices::showRewardedVideo);
}

void GameOverPopup::Init() {
    BasePopup::Init();
    if (auto* bt = claimBt.Get()) bt->onClick.Add(*this, [this] { ClaimRewardBtClick(); });
    if (auto* bt = claimX1Bt.Get())
        bt->onClick.Add(*this, [this] {
            // The guard sits here and not in GetX1Reward, because the video confirmation also
            // calls that method when claimed_ is already true.
            if (claimed_) return;
            claimed_ = true;
            GetX1Reward();
        });
    if (auto* bt = claimNoAdsBt.Get()) bt->onClick.Add(*this, [this] { ClaimRewardBtClick(); });
}

void GameOverPopup::Show() {
    BasePopup::Show();
    claimed_ = false;
    paid_ = false;
    // A hide still pending from an earlier claim would otherwise close the popup just opened.
    CoroutineUtil::StopRunningCoroutine(hideTask_);
    hideTask_ = {};
    if (engine::Rig* rig = skeletonAni.Get()) {
        rig->SetSkin(DataManager::mainGame.isWin ? std::string() : std::string(kDefeatSkin));
        rig->Play("in", false, 0);
        rig->Queue("idle", true);
    }
    // The earlier routine loops without end, so leaving it would put two of them to work on the
    // same panel and rollResult.
    StopRoutine(updateWheelResultTask);
    updateWheelResultTask = {};

    const GamePlayData& game = DataManager::mainGame;
    if (auto* title = titleTx.Get()) title->SetText(Localization::GetString(game.isWin ? "GO_WIN" : "GO_DEFEAT"));
    if (game.isWin)
        for (const char* clip : {"win1", "win2", "win3"}) GameUtil::PlaySound(clip);
    originReward = RewardConfig{};
    originReward.gold = game.earnGold;
    originReward.gem = game.earnGem;
    // The extra gold is only displayed; it isn't added to originReward here.
    if (auto* extra = goldExtraTx.Get())
        extra->SetText(screens::FormatKey("GO_EXTRA_GOLD", FormatUtil::FormatNumber(double(game.goldExtra), 3)));
    if (auto* panel = rewardPanel.Get()) panel->SetData(&originReward);

    if (auto* r = roller.Get()) r->Reset();
    updateWheelResultTask = StartRoutine(UpdateWheelStatus());

    const bool adverts = HasAdverts();
    SetActive(x15AdsIcon, adverts && !GamePlayUtil::IsRemainFreeAdsRoll(GO_ROLL_RESULT::X15));
    SetActive(x2AdsIcon, adverts && !GamePlayUtil::IsRemainFreeAdsRoll(GO_ROLL_RESULT::X2));
    SetActive(x4AdsIcon, adverts && !GamePlayUtil::IsRemainFreeAdsRoll(GO_ROLL_RESULT::X4));
    // The two groups exclude each other: the plain claim group appears when the player has adverts
    // turned off or none can be offered.
    const bool normal = !GamePlayUtil::isNoAds && adverts;
    SetActive(normalGroup, normal);
    SetActive(noAdsGroup, !normal);
    // Undoes the growth that ScaleObjectAni left on the zone claimed last time.
    for (const auto* zone : {&x2Tx, &x15Tx, &x1Tx, &x4Tx})
        if (engine::SceneObject* o = zone->Get()) o->SetLocalScale({1, 1});
    if (auto* r = roller.Get()) r->StartRoll();
}

void GameOverPopup::ShowRolledReward(GO_ROLL_RESULT result) {
    // Works on a copy, since multiplying originReward on every refresh would compound. With 1240
    // gold and a multiplier of 1.5 the panel shows 1860, and the next zone starts from 1240 again.
    RewardConfig shown = originReward;
    shown.MultiGold(RewardMulWheel::GetGoldMulByRoller(result));
    if (auto* panel = rewardPanel.Get()) panel->SetData(&shown);
}

// Each frame, at its end, either compares the zone under the indicator with the last one seen or
// refreshes the reward for it; a change of zone refreshes in the same frame. In automatic mode the
// fourth refresh on x4 claims.
engine::Routine GameOverPopup::UpdateWheelStatus() {
    // Counts refreshes on x4 over the whole roll and isn't reset when the indicator leaves the
    // zone. If x4 is entered on frame n and held, refreshes fall on n, n+2, n+4 and n+6, and the
    // last one claims.
    int count = 0;
    // Show has already put the unmultiplied reward on the panel, so starting in x1 needs no
    // immediate refresh.
    GO_ROLL_RESULT preResult = GO_ROLL_RESULT::X1;
    bool compare = true;
    while (true) {
        auto wait = engine::EndOfFrame();
        co_await wait;
        bool refresh = !compare;
        if (compare) {
            const GORewardRoller* r = roller.Get();
            rollResult = RewardMulWheel::GetRollResultByValue(r ? r->GetCurrentValue() : 0);
            refresh = rollResult != preResult;
            compare = false;
        }
        if (!refresh) continue;
        preResult = rollResult;
        ShowRolledReward(rollResult);
        compare = true;
        if (GamePlayUtil::userData().settingData.IsAuto && rollResult == GO_ROLL_RESULT::X4) {
            ++count;
            if (count == kAutoClaimCount) ClaimRewardBtClick();
        }
    }
}

engine::SceneObject* GameOverPopup::ZoneLabel(GO_ROLL_RESULT result) const {
    switch (result) {
        case GO_ROLL_RESULT::X15:
            return x15Tx.Get();
        case GO_ROLL_RESULT::X2:
            return x2Tx.Get();
        case GO_ROLL_RESULT::X4:
            return x4Tx.Get();
        default:
            return x1Tx.Get();
    }
}

void GameOverPopup::ClaimRewardBtClick() {
    if (claimed_) return;
    claimed_ = true;
    // The preview has to stop first, or it could still change rollResult after the claim has
    // settled it.
    StopRoutine(updateWheelResultTask);
    updateWheelResultTask = {};
    GORewardRoller* r = roller.Get();
    // Read again from the halted indicator, because the routine's last value may be a frame or
    // more old.
    rollResult = RewardMulWheel::GetRollResultByValue(r ? r->StopRoll() : 0);
    engine::Log::Info("roll value: {}", EnumName(rollResult));
    engine::Ref<GameOverPopup> self(this);
    hideTask_ = AfterRealTime(kHideDelay, [self] {
        if (auto* p = self.Get(); p && p->IsShow()) p->Hide();
    });
    // A free roll is used up and pays the multiple at once. Without one, the claim pays x1 if no
    // adverts can be offered, and otherwise asks about a video.
    if (GamePlayUtil::IsRemainFreeAdsRoll(rollResult)) {
        GamePlayUtil::UserFreeAdsRoll(rollResult);
        GetMulReward();
    } else if (!HasAdverts()) {
        GetX1Reward();
    } else {
        const float mul = RewardMulWheel::GetGoldMulByRoller(rollResult);
        RewardConfig copy = originReward;
        copy.MultiGold(mul);
        // Waits as long as the hide above, so the question comes up when the result leaves the
        // screen. paid_ is checked again because time has passed since the claim.
        AfterRealTime(kHideDelay, [self, mul, copy] {
            auto* p = self.Get();
            auto confirm = VideoAdsConfirmPopup::Instance();
            if (!p || p->paid_ || !singleton::Exists(confirm)) return;
            // The first callback pays the plain reward, the second the multiplied one.
            confirm->Show(
                mul, copy,
                [self] {
                    if (auto* popup = self.Get()) popup->GetX1Reward();
                },
                [self] {
                    if (auto* popup = self.Get()) popup->GetMulReward();
                });
        });
    }
    ScaleObjectAni(ZoneLabel(rollResult));
}

void GameOverPopup::SendHome(const RewardConfig& reward) {
    paid_ = true;
    SetEnableInput(false);
    auto controller = GameController::Instance();
    if (!singleton::Exists(controller)) return;
    // The reward is captured by value at both levels, so it outlasts this popup and any later
    // change to originReward; the pointer passed on refers to the innermost copy.
    controller->BackToHome(
        [reward] { AfterRealTime(kRewardDelay, [reward] { GamePlayUtil::GetResourceReward(&reward, true); }); });
}

void GameOverPopup::GetMulReward() {
    if (paid_) return;
    // Changes originReward in place, which is sound only because paid_ lets this run once per
    // battle: 1240 gold on x2 becomes 2480.
    originReward.MultiGold(RewardMulWheel::GetGoldMulByRoller(rollResult));
    SendHome(originReward);
}

void GameOverPopup::GetX1Reward() {
    if (paid_) return;
    paid_ = true;  // held while an interstitial plays
    if (IsShow()) Hide();
    SetEnableInput(false);
    engine::Ref<GameOverPopup> self(this);
    auto onDone = [self] {
        // Goes straight to SendHome, since paid_ is already set and a second call of GetX1Reward
        // would return without paying.
        if (auto* p = self.Get()) p->SendHome(p->originReward);
    };
    if (const auto& showIT = GameController::GetBattleSteps().checkShowIT)
        showIT(onDone);
    else
        onDone();
}

void GameOverPopup::ScaleObjectAni(engine::SceneObject* target) {
    auto runner = CoroutineUtil::Instance();
    if (!target) return;
    if (!singleton::Exists(runner)) {
        // With no runner to animate it, the label jumps to its final size.
        target->SetLocalScale({kZoneGrowScale, kZoneGrowScale});
        return;
    }
    // Growth starts from the current scale and ends at 1.5 without shrinking back; the next Show
    // resets it.
    const engine::Vec2 from = target->LocalScale();
    engine::Ref<engine::SceneObject> ref(target);
    runner->ExcuteSmoothChangeRealTime(std::function<void(engine::Vec3)>([ref](engine::Vec3 v) {
                                           if (auto* o = ref.Get()) o->SetLocalScale({v.x, v.y});
                                       }),
                                       engine::Vec3{from.x, from.y, 1}, engine::Vec3{kZoneGrowScale, kZoneGrowScale, 1},
                                       kZoneGrowTime, {});
}

void RegisterGameOverComponents() {
    engine::ComponentTypes::Register<GameOverPopup>("GameOverPopup");
    engine::ComponentTypes::Register<GORewardRoller>("GORewardRoller");
    engine::ComponentTypes::Register<RewardMulWheel>("RewardMulWheel");
}
