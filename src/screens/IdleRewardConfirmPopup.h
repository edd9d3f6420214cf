#pragma once
// The idle reward's claim: what the garage has earned while the player was away, the time until
// its store is full, the doubled claim by video (or the single no-adverts claim) and x1. It
// recomputes the reward at every refresh, so a claim takes what has been earned by that moment.
// The idle-gem offer shows on a taller board when the rules offer it.
#include <functional>

#include "data/RewardConfig.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PopupSingleton.h"
#include "foundation/ResourceRewardGroup.h"
#include "foundation/VideoButton.h"

class IdleRewardConfirmPopup : public PopupSingleton<IdleRewardConfirmPopup> {
public:
    using Action = std::function<void()>;
    static constexpr float kBoardWidth = 920;
    static constexpr float kBoardHeight = 774;
    static constexpr float kBoardHeightWithOffer = 966;

    using BasePopup::Show;
    void Show(Action onDone);
    void Init() override;
    void SetData() override;
    void OnAdsRewarded();
    void OnX1BtClick();

    static void Describe(engine::Fields<IdleRewardConfirmPopup>& f);

    engine::Ref<engine::RectTransform> boardRect;
    engine::Ref<engine::Label> desTx;
    engine::Ref<engine::Label> adsMulTx;
    engine::Ref<engine::Label> noAdMulTx;
    engine::Ref<engine::Label> timerText;  // counts down in real time to the full store
    engine::Ref<ResourceRewardGroup> rewardGroup;
    engine::Ref<VideoButton> adsBt;
    engine::Ref<engine::Button> x1Bt;
    engine::Ref<engine::SceneObject> iapGroup;
    engine::Ref<engine::Button> addGemProductBt;  // claims the pack "IDLE_GEM"
    engine::Ref<engine::SceneObject> normalGroup;
    engine::Ref<engine::SceneObject> noAdsGroup;
    engine::Ref<engine::Button> claimNoAdsBt;
    RewardConfig reward;
    Action onDone;

private:
    engine::Routine CountDown(int64_t endTicks);
    engine::RoutineHandle countDown_;
};
