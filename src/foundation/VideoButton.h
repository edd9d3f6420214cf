#pragma once
// A button whose reward costs a rewarded video, or nothing for a player who owns REMOVE_ADS. Its
// face follows whether a video is ready.
#include <functional>
#include <string>

#include "data/UserDataChangeObserver.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/AdsStatusObserver.h"

enum class VIDEO_BT_STATE { INACTIVE = 0, ACTIVE = 1, REMOVE_ADS = 2 };
BOOST_DESCRIBE_ENUM(VIDEO_BT_STATE, INACTIVE, ACTIVE, REMOVE_ADS)

class VideoButton : public engine::Component, public UserDataChangeObserver, public AdsStatusObserver {
public:
    std::string activeSprite, inactiveSprite;
    engine::Ref<engine::SceneObject> adsIcon;
    std::string place;
    engine::Signal<VIDEO_BT_STATE> onViewChange;

    void Enable(std::function<void()> rewardCallBack, std::function<void()> cancelCallBack = {},
                const std::string& requestPos = {});
    void Disable();
    void UpdateButtonUI();
    // The advert manager's readiness notice.
    void VideoAdsStatusChangeEvent(bool isReady) override;
    // After a save of the player data: a purchase of REMOVE_ADS makes the offer free.
    void OnUserDataChange() override;

    VIDEO_BT_STATE State() const { return state_; }
    bool IsEnable() const { return isEnable_; }

    void OnCreate() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<VideoButton>& f) {
        f.Add("activeSprite", &VideoButton::activeSprite);
        f.Add("inactiveSprite", &VideoButton::inactiveSprite);
        f.Add("adsIcon", &VideoButton::adsIcon);
        f.Add("place", &VideoButton::place);
    }

private:
    void OnButtonClick();

    engine::Ref<engine::Image> btImage_;
    engine::Ref<engine::Button> button_;
    bool isEnable_ = false;
    VIDEO_BT_STATE state_ = VIDEO_BT_STATE::INACTIVE;
    std::function<void()> rewardCallBack_;
};
