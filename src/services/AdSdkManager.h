#pragma once
// The thin layer between the advert rules (AdsManager) and the advertising client: it starts the
// client, chooses the unit identifiers, holds at most one rewarded video, one interstitial and
// one banner, forwards the client's events to the rules, and asks for the user's consent after
// start-up. Only AdsManager calls it.
//
// The client may raise its events on any thread. The rewarded video's reward and close only set
// the rules' two flags; every other event is handed to the main thread before it touches anything.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "foundation/MonoSingleton.h"
#include "platform/AdvertClient.h"

// What the manager needs from the app. Class-level, because the app sets it up before the main
// scene makes the manager, and a reload of the scene keeps it.
struct AdvertSetup {
    platform::AdvertClient* client = nullptr;  // owned by the app; outlives every scene
    // Whether a stored preference exists ("TesAds" selects the test units).
    std::function<bool(const std::string& key)> hasPreference;
};

class AdSdkManager : public MonoSingleton<AdSdkManager> {
public:
    using Callback = std::function<void()>;

    static AdvertSetup& Setup();
    static void Configure(AdvertSetup setup) { Setup() = std::move(setup); }

    void Init(std::function<void(bool)> resultCallback);
    void RequestRewardBasedVideo();
    bool IsRewardVideoReady() const;
    void ShowRewardVideo();
    void RequestInterstitial();
    bool IsInterstitialReady();
    void ShowIT(Callback afterITCallBack);
    void ShowBanner();
    void DestroyBannerView();

    // Unit identifiers; the build settings give their values, a scene may set others.
    std::string androidRvAdsId, androidITAdsId, androidBannerAdsId;
    std::string iOSRvAdsId, iOSITAdsId, iOSBannerAdsId, appId;
    // The hashed test device of the consent request's debug settings.
    std::string consentTestDeviceId;
    // The units in use.
    std::string videoAdsId, fullAdsId, bannerAdsId;

    static const std::string testRvAdsId, testItAdsId, testBannerAdsId;

    std::shared_ptr<platform::BannerView> bannerView;
    std::shared_ptr<platform::Advert> rewardBasedVideo;
    std::shared_ptr<platform::Advert> interstitial;
    Callback interstitialCallBack;
    bool isAdInit = false;
    bool _consentForm = false;  // a consent form has been loaded

    // The client's events, as the client raises them. The rewarded video's reward and close may
    // come on any thread: they touch nothing but the rules' two flags and hand their log line on.
    void HandleRequestBaseVideoFail();
    static void HandleRewardBasedVideoRewarded();
    static void HandleRewardBasedVideoClosed();
    void HandleVideoAdsPaidEvent(int64_t value);
    void HandleOnITClosed();

    static void Describe(engine::Fields<AdSdkManager>& f);

protected:
    void OnSingletonCreate() override;

private:
    platform::AdvertClient* Client() const { return Setup().client; }
    // Runs work on the main thread at the start of the next frame, while the manager lives. Safe
    // from any thread: the handle is only followed on the main one.
    static void ToMainThread(engine::Ref<AdSdkManager> self, std::function<void(AdSdkManager&)> work);
    void RequestConsent();
    void LoadConsentForm();
};

// Registers the advert managers and binds the boot's advert step, the video buttons, the
// interstitial after a battle, the battle banner and the tutorials' banner block to them.
void RegisterAdvertComponents();
