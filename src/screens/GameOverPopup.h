#pragma once
// The result of a battle: victory or defeat, the gold and gems earned, the extra gold of the boost,
// and the multiplier roll. An indicator sweeps across the zones x2, x1.5, x1 and x4 while the
// reward follows it; the claim stops it and its zone multiplies the gold (a zone without free rolls
// left asks for a video first); the x1 claim may show an interstitial. Either claim sends the
// player home, or into the next battle in automatic mode, and the reward lands a moment later.
// One battle pays once, however often its buttons are tapped.
#include <functional>

#include "data/RewardConfig.h"
#include "engine/animation/Rig.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"
#include "foundation/ResourceRewardGroup.h"
#include "rules/GamePlayUtil.h"
#include "screens/GORewardRoller.h"

class GameOverPopup : public PopupSingleton<GameOverPopup> {
public:
    static constexpr float kHideDelay = 0.5f;     // the roll's result stays in view this long
    static constexpr float kRewardDelay = 0.25f;  // the reward lands after the post-battle action
    static constexpr int kAutoClaimCount = 4;
    static constexpr const char* kDefeatSkin = "defeat";  // the banner's look after a lost battle

    void Init() override;
    void Show() override;
    void ClaimRewardBtClick();
    void GetMulReward();
    void GetX1Reward();
    static void ScaleObjectAni(engine::SceneObject* target);

    // Whether adverts can be offered at all: without an advert service the roll shows no video
    // choice, and a zone without free rolls left pays x1.
    static inline std::function<bool()> hasAdverts;

    const RewardConfig& OriginReward() const { return originReward; }
    bool IsPaid() const { return paid_; }

    static void Describe(engine::Fields<GameOverPopup>& f);

    engine::Ref<engine::Label> titleTx;
    engine::Ref<ResourceRewardGroup> rewardPanel;
    engine::Ref<engine::Rig> skeletonAni;
    engine::Ref<GORewardRoller> roller;
    GO_ROLL_RESULT rollResult = GO_ROLL_RESULT::X1;
    engine::RoutineHandle updateWheelResultTask;
    engine::Ref<engine::SceneObject> x2AdsIcon, x15AdsIcon, x4AdsIcon;
    engine::Ref<engine::SceneObject> x2Tx, x15Tx, x1Tx, x4Tx;
    engine::Ref<engine::Label> goldExtraTx;
    engine::Ref<engine::Button> claimBt;
    engine::Ref<engine::Button> claimX1Bt;
    engine::Ref<engine::SceneObject> normalGroup;
    engine::Ref<engine::SceneObject> noAdsGroup;
    engine::Ref<engine::Button> claimNoAdsBt;
    RewardConfig originReward;

private:
    engine::Routine UpdateWheelStatus();
    void ShowRolledReward(GO_ROLL_RESULT result);
    engine::SceneObject* ZoneLabel(GO_ROLL_RESULT result) const;
    void SendHome(const RewardConfig& reward);
    static bool HasAdverts();

    bool claimed_ = false;  // a claim button was used: the others do nothing until the next show
    bool paid_ = false;     // the reward is on its way: this battle pays no more
    engine::RoutineHandle hideTask_;
};

void RegisterGameOverComponents();
