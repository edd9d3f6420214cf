/*
 * Keeps a three-way state that decides both the button's face and what a click does. Enable stores
 * the reward and starts listening for player data and advert readiness; the notices then move the
 * state, and UpdateButtonUI redraws from it. Disable empties the reward and leaves both lists.
 */
#include "foundation/VideoButton.h"

#include "engine/core/SceneObject.h"
#include "foundation/WidgetServices.h"

using namespace engine;

void VideoButton::OnCreate() {
    button_ = GetComponent<Button>();
    btImage_ = GetComponent<Image>();
    if (Button* b = button_.Get()) b->onClick.Add(*this, [this] { OnButtonClick(); });
}

void VideoButton::OnDestroy() { UserDataChangeListeners::Remove(*this); }

void VideoButton::Enable(std::function<void()> rewardCallBack, std::function<void()>, const std::string&) {
    rewardCallBack_ = std::move(rewardCallBack);
    isEnable_ = true;
    Ref<VideoButton> self(this);
    UserDataChangeListeners::Add(*this);
    // Ownership is checked first, so an owner's button is never put on the advert observer list by
    // this call.
    if (WidgetServices::HasProduct("REMOVE_ADS")) {
        state_ = VIDEO_BT_STATE::REMOVE_ADS;
    } else if (WidgetServices::addAdsObserver) {
        WidgetServices::addAdsObserver(self);
    } else {
        VideoAdsStatusChangeEvent(false);
    }
    // The REMOVE_ADS branch sets the state without drawing, so the redraw has to happen here.
    UpdateButtonUI();
}

void VideoButton::Disable() {
    rewardCallBack_ = {};
    isEnable_ = false;
    Ref<VideoButton> self(this);
    if (WidgetServices::removeAdsObserver) WidgetServices::removeAdsObserver(self);
    UserDataChangeListeners::Remove(*this);
    UpdateButtonUI();
}

void VideoButton::VideoAdsStatusChangeEvent(bool isReady) {
    // REMOVE_ADS outranks readiness: a late notice must not turn a free offer back into a paid
    // one.
    if (!isEnable_ || state_ == VIDEO_BT_STATE::REMOVE_ADS) return;
    state_ = isReady ? VIDEO_BT_STATE::ACTIVE : VIDEO_BT_STATE::INACTIVE;
    UpdateButtonUI();
}

void VideoButton::OnUserDataChange() {
    if (!isEnable_ || !WidgetServices::HasProduct("REMOVE_ADS")) return;
    state_ = VIDEO_BT_STATE::REMOVE_ADS;
    UpdateButtonUI();
}

void VideoButton::UpdateButtonUI() {
    onViewChange(state_);
    // A disabled button offers nothing, so it shows no advert mark either.
    const bool mark = isEnable_ && state_ != VIDEO_BT_STATE::REMOVE_ADS;
    if (SceneObject* icon = adsIcon.Get()) icon->SetActive(mark);
    // REMOVE_ADS counts as active, but a disabled button shows the inactive sprite in any state.
    const bool active = isEnable_ && state_ != VIDEO_BT_STATE::INACTIVE;
    if (Image* face = btImage_.Get()) face->SetSprite(active ? activeSprite : inactiveSprite);
}

void VideoButton::OnButtonClick() {
    // Disable leaves the callback empty, so a click on a disabled button ends here without even an
    // alert.
    if (!rewardCallBack_) return;
    switch (state_) {
        case VIDEO_BT_STATE::INACTIVE:
            WidgetServices::ShowAlertByKey("ALERT_VIDEO_NOT_READY", 2);
            break;
        case VIDEO_BT_STATE::ACTIVE: {
            Ref<VideoButton> self(this);
            auto onComplete = [self] {
                // The video may end after the button was destroyed or disabled, so both are tested
                // again before the reward is given.
                VideoButton* button = self.Get();
                if (button && button->rewardCallBack_) button->rewardCallBack_();
            };
            if (WidgetServices::showRewardedVideo) WidgetServices::showRewardedVideo(onComplete);
            break;
        }
        case VIDEO_BT_STATE::REMOVE_ADS:
            rewardCallBack_();
            break;
    }
}
