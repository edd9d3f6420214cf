#pragma once
// Told whether a rewarded video can be shown now: when a video has loaded (true) and when one
// starts playing (false). The video buttons follow it.
class AdsStatusObserver {
public:
    virtual ~AdsStatusObserver() = default;
    virtual void VideoAdsStatusChangeEvent(bool isReady) = 0;
};
