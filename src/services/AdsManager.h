#pragma once
// The advert rules: the rewarded-video flow that pauses and mutes the game and turns a video
// watched to its end into the caller's reward; the interstitial that shows only every so many
// chances; the battle banner and the tutorials' block on it; the readiness notices of the video
// buttons; the count of watched videos. It drives AdSdkManager, which talks to the client.
//
// All of it runs on the main thread. The client's reward and close events reach it only as the
// two flags below, read once a frame.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/AdsStatusObserver.h"
#include "foundation/MonoSingleton.h"

class AdsManager : public MonoSingleton<AdsManager> {
public:
    using Callback = std::function<void()>;

    static constexpr float kRvRetrySeconds = 45;  // real time, after a failed rewarded load
    static constexpr float kBackFromAdsSeconds = 0.2f;

    void Init();
    void InitComplete(bool isSuccess);
    void RequestRV();
    void RequestIT();
    bool IsRewardVideoReady() const;
    bool IsITReady();
    // Appends without a duplicate test and tells the observer the readiness at once. An observer
    // that is a scene thing is remembered by its handle too, so one destroyed without leaving is
    // skipped and dropped rather than called.
    void AdsObserver(AdsStatusObserver& observer);
    void RemoveAdsObserver(AdsStatusObserver& observer);
    void ShowRV(Callback onComplete, Callback onIgnore = {}, const std::string& placement = {});
    void HandelRVLoaded();
    void HandelRVLoadFailed();
    void CheckShowIT(Callback onComplete, Callback nonShowCallback = {});
    void HandleITClose();
    void ShowBannerAd();
    void HideBannerAd();
    void TestShowRV(Callback onComplete);
    void TestShowIT();

    // Where the analytics events of the watched-video counts go: the analytics manager, bound with
    // the other advert hooks; a test gives its own.
    static inline std::function<void(const std::string& name)> logEvent;

    void OnUpdate() override;

    Callback rvCallBack;
    Callback rvIgnoreCallBack;
    Callback itCloseCallBack;
    bool isInited = false;
    // Set by the client's events, which may come from another thread.
    static inline std::atomic<bool> isGetRvBonus = false;
    static inline std::atomic<bool> isRvClosed = false;
    struct ObserverEntry {
        AdsStatusObserver* observer;
        engine::ObjectId object;  // empty when the observer is not a scene thing
    };
    std::vector<ObserverEntry> observerList;
    int itTryShowCount = 0;
    bool isCanShowRV = false;
    bool bannerTutBlock = false;

    static void Describe(engine::Fields<AdsManager>&) {}

protected:
    void OnSingletonCreate() override;

private:
    void BackFromAds();
    void ShowRvNow(Callback onComplete, Callback onIgnore);
    void Tell(bool isReady);
    static void LogEvent(const std::string& name);
};
