/*
 * Turns calls from the advert rules into requests to the advertising client and brings the
 * client's answers back to the main thread. Init comes first: it picks the unit identifiers, and
 * the client's answer opens rewarded loading and starts the consent steps. A loaded advert is held
 * in a member and destroyed when the next load of its kind begins. The client's lambdas hold an
 * engine::Ref instead of this, so an answer that arrives after the manager is gone does nothing
 * beyond setting a flag or writing a log line.
 */
#include "services/AdSdkManager.h"

#include "BuildSettings.h"
#include "data/Common.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/SafeMath.h"
#include "rules/GamePlayUtil.h"
#include "services/AdsManager.h"

using platform::AdvertKind;

const std::string AdSdkManager::testRvAdsId = TILVARO_ADS_TEST_REWARDED_UNIT;
const std::string AdSdkManager::testItAdsId = TILVARO_ADS_TEST_INTERSTITIAL_UNIT;
const std::string AdSdkManager::testBannerAdsId = TILVARO_ADS_TEST_BANNER_UNIT;

// A function-local static is built on first use, so Configure can fill it before a manager exists,
// and later managers read the same setup.
AdvertSetup& AdSdkManager::Setup() {
    static AdvertSetup setup;
    return setup;
}

void AdSdkManager::Describe(engine::Fields<AdSdkManager>& f) {
    f.Add("androidRvAdsId", &AdSdkManager::androidRvAdsId);
    f.Add("androidITAdsId", &AdSdkManager::androidITAdsId);
    f.Add("androidBannerAdsId", &AdSdkManager::androidBannerAdsId);
    f.Add("iOSRvAdsId", &AdSdkManager::iOSRvAdsId);
    f.Add("iOSITAdsId", &AdSdkManager::iOSITAdsId);
    f.Add("iOSBannerAdsId", &AdSdkManager::iOSBannerAdsId);
    f.Add("appId", &AdSdkManager::appId);
    f.Add("consentTestDeviceId", &AdSdkManager::consentTestDeviceId);
}

void AdSdkManager::OnSingletonCreate() {
    isAdInit = false;
    // The build's units, unless the scene set its own.
    if (androidRvAdsId.empty()) androidRvAdsId = TILVARO_ADS_REWARDED_UNIT;
    if (androidITAdsId.empty()) androidITAdsId = TILVARO_ADS_INTERSTITIAL_UNIT;
    if (androidBannerAdsId.empty()) androidBannerAdsId = TILVARO_ADS_BANNER_UNIT;
    if (consentTestDeviceId.empty()) consentTestDeviceId = TILVARO_ADS_CONSENT_TEST_DEVICE;
}

namespace {
// A log line from any thread, written on the main one.
void PostLog(engine::LogLevel level, std::string line) {
    if (engine::Engine::HasCurrent())
        engine::Engine::Current().Post([level, line = std::move(line)] { engine::Log::Write(level, line); });
}
}  // namespace

// The handle is copied into the posted work and followed only there, since the manager may be
// destroyed between the post and the run. With no engine the work is dropped.
void AdSdkManager::ToMainThread(engine::Ref<AdSdkManager> self, std::function<void(AdSdkManager&)> work) {
    if (!engine::Engine::HasCurrent()) return;
    engine::Engine::Current().Post([self, work = std::move(work)] {
        if (AdSdkManager* manager = self.Get()) work(*manager);
    });
}

void AdSdkManager::Init(std::function<void(bool)> resultCallback) {
    engine::Log::Info("AdSdkManager Init");
    // An unset hasPreference counts as no preference, which selects the build's or the scene's
    // units. The three units switch together, so test and live ones are not mixed.
    const bool test = Setup().hasPreference && Setup().hasPreference(Common::PLAYER_PREFER_TEST_ADS);
    videoAdsId = test ? testRvAdsId : androidRvAdsId;
    fullAdsId = test ? testItAdsId : androidITAdsId;
    bannerAdsId = test ? testBannerAdsId : androidBannerAdsId;
    platform::AdvertClient* client = Client();
    // Without a client resultCallback never runs, so the rules stay uninitialised and request no
    // video or interstitial.
    if (!client) {
        engine::Log::Warning("AdSdkManager: no advertising client");
        return;
    }
    engine::Ref<AdSdkManager> self(this);
    client->Initialize([self, resultCallback = std::move(resultCallback)](const std::string& status) {
        ToMainThread(self, [resultCallback, status](AdSdkManager& m) {
            engine::Log::Info("AdSdkManager Initialize {}", status);
            // Set before the callback, which leads through AdsManager::InitComplete to
            // RequestRewardBasedVideo; with the flag still false that first request would return
            // at once and no video would load.
            m.isAdInit = true;
            if (resultCallback) resultCallback(true);
            m.RequestConsent();
        });
    });
}

// ---- rewarded video

void AdSdkManager::RequestRewardBasedVideo() {
    if (!isAdInit || !Client()) return;
    engine::Log::Info("AdsManager RequestRewardBasedVideo");
    // The old video goes before the new load starts, so IsRewardVideoReady answers false until the
    // new one arrives.
    if (rewardBasedVideo) rewardBasedVideo->Destroy();
    rewardBasedVideo.reset();
    engine::Ref<AdSdkManager> self(this);
    Client()->Load(
        AdvertKind::Rewarded, videoAdsId, [self](std::shared_ptr<platform::Advert> advert, const std::string& text) {
            ToMainThread(self, [advert, text](AdSdkManager& m) {
                if (!advert) {
                    engine::Log::Error("AdsManager Rewarded ad failed to load an ad with error : {}", text);
                    m.HandleRequestBaseVideoFail();
                    return;
                }
                engine::Log::Info("AdsManager Rewarded ad loaded with response : {}", text);
                // Stored before the rules are told, because they pass the news to the observers at
                // once and one of those may ask IsRewardVideoReady.
                m.rewardBasedVideo = advert;
                if (auto ads = AdsManager::Instance()) ads->HandelRVLoaded();
                // The paid event may come long after this lambda has returned, so it holds a
                // handle rather than m. Only the number is taken from value, which is a reference
                // the posted work could outlive.
                engine::Ref<AdSdkManager> owner(&m);
                advert->onClosed = [] { HandleRewardBasedVideoClosed(); };
                advert->onPaid = [owner](const platform::AdvertValue& value) {
                    ToMainThread(owner, [v = value.valueMicros](AdSdkManager& m2) { m2.HandleVideoAdsPaidEvent(v); });
                };
                // A video that cannot show after all closes without its reward, so the
                // game, paused for it, carries on.
                advert->onShowFailed = [](const std::string& error) {
                    PostLog(engine::LogLevel::Warning, "AdsManager Rewarded ad failed to show: " + error);
                    HandleRewardBasedVideoClosed();
                };
            });
        });
}

bool AdSdkManager::IsRewardVideoReady() const { return rewardBasedVideo && rewardBasedVideo->CanShow() && isAdInit; }

void AdSdkManager::ShowRewardVideo() {
    if (!IsRewardVideoReady()) return;
    rewardBasedVideo->Show([] { HandleRewardBasedVideoRewarded(); });
}

void AdSdkManager::HandleRequestBaseVideoFail() {
    engine::Log::Info("AdsManager HandleRequestBaseVideoFail");
    if (auto ads = AdsManager::Instance()) ads->HandelRVLoadFailed();
}

// Static and free of the manager, so the client may call it from its own thread: the flag is
// atomic and the log line is posted.
void AdSdkManager::HandleRewardBasedVideoRewarded() {
    AdsManager::isGetRvBonus = true;
    PostLog(engine::LogLevel::Info, "AdsManager HandleRewardBasedVideoRewarded");
}

void AdSdkManager::HandleRewardBasedVideoClosed() {
    AdsManager::isRvClosed = true;
    PostLog(engine::LogLevel::Info, "AdsManager HandleRewardBasedVideoClosed");
}

// value is in micros, millionths of the currency unit, so 3500 added to 12000 makes 15500, or
// 0.0155 of a unit. It is run on the main thread, because the player data is changed here without
// a lock.
void AdSdkManager::HandleVideoAdsPaidEvent(int64_t value) {
    engine::Log::Info("AdsManager HandleVideoAdsPaidEvent");
    int64_t& revenue = GamePlayUtil::userData().gameStatistic.dailyAdsRevenue;
    revenue = SafeMath::Add(revenue, value);
}

// ---- interstitial

void AdSdkManager::RequestInterstitial() {
    if (!Client()) return;
    if (interstitial) interstitial->Destroy();
    interstitial.reset();
    engine::Log::Info("Loading the interstitial ad.");
    engine::Ref<AdSdkManager> self(this);
    Client()->Load(AdvertKind::Interstitial, fullAdsId,
                   [self](std::shared_ptr<platform::Advert> advert, const std::string& text) {
                       ToMainThread(self, [advert, text](AdSdkManager& m) {
                           if (!advert) {
                               engine::Log::Error("interstitial ad failed to load an ad with error : {}", text);
                               return;
                           }
                           engine::Log::Info("Interstitial ad loaded with response : {}", text);
                           // Of two loads in flight, the one that finishes last is held.
                           if (m.interstitial && m.interstitial != advert) m.interstitial->Destroy();
                           m.interstitial = advert;
                       });
                   });
}

// Asking has a side effect: with nothing held it starts a load and answers false, so a later call
// can find the advert ready.
bool AdSdkManager::IsInterstitialReady() {
    if (!interstitial) {
        RequestInterstitial();
        return false;
    }
    return interstitial->CanShow();
}

// When nothing can be shown the continuation is dropped, so callers ask for readiness first, as
// AdsManager::CheckShowIT does.
void AdSdkManager::ShowIT(Callback afterITCallBack) {
    if (!IsInterstitialReady()) return;
    engine::Ref<AdSdkManager> self(this);
    // One lambda serves both ways an advert can end, so a failed show takes the same path to
    // HandleOnITClosed as a normal close.
    auto closed = [self] { ToMainThread(self, [](AdSdkManager& m) { m.HandleOnITClosed(); }); };
    interstitial->onClosed = closed;
    // One that cannot show after all counts as closed at once, so its continuation still runs.
    interstitial->onShowFailed = [self, closed](const std::string& error) {
        ToMainThread(self,
                     [error](AdSdkManager&) { engine::Log::Warning("Interstitial ad failed to show: {}", error); });
        closed();
    };
    interstitialCallBack = std::move(afterITCallBack);
    interstitial->Show({});
}

void AdSdkManager::HandleOnITClosed() {
    engine::Log::Info("HandleAdClosed event received");
    // Moving the callback out means it runs once; the field is then emptied outright, as a
    // moved-from std::function has no guaranteed state. The next load comes last and replaces the
    // advert just shown.
    if (Callback callback = std::move(interstitialCallBack)) callback();
    interstitialCallBack = {};
    RequestInterstitial();
}

// ---- banner

void AdSdkManager::ShowBanner() {
    if (!Client()) return;
    DestroyBannerView();
    bannerView = Client()->CreateBanner(bannerAdsId);
    if (!bannerView) return;
    engine::Ref<AdSdkManager> self(this);
    bannerView->onLoadFailed = [self](const std::string& error) {
        ToMainThread(self,
                     [error](AdSdkManager&) { engine::Log::Info("Banner failed to load with error: {}", error); });
    };
    bannerView->Load();
}

void AdSdkManager::DestroyBannerView() {
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
}

// ---- consent

void AdSdkManager::RequestConsent() {
    platform::ConsentRequest request;
    request.underAgeOfConsent = false;
    request.debugGeographyEea = true;
    request.testDeviceHashedIds = {consentTestDeviceId};
    engine::Ref<AdSdkManager> self(this);
    Client()->RequestConsentInfoUpdate(request, [self](platform::AdvertClient::Error error) {
        ToMainThread(self, [error](AdSdkManager& m) {
            if (error) {
                engine::Log::Warning("AdSdkManager consent information: {}", *error);
                return;
            }
            // A form is loaded only when the client has one; an error above ends the consent steps
            // until Init runs again.
            if (m.Client()->IsConsentFormAvailable()) m.LoadConsentForm();
        });
    });
}

// Loads, shows, and after the dismissal calls itself again. The chain ends when the status is no
// longer Required or when the client reports an error in loading or dismissing.
void AdSdkManager::LoadConsentForm() {
    engine::Ref<AdSdkManager> self(this);
    Client()->LoadConsentForm([self](platform::AdvertClient::Error error) {
        ToMainThread(self, [error](AdSdkManager& m) {
            if (error) {
                engine::Log::Warning("AdSdkManager consent form: {}", *error);
                return;
            }
            m._consentForm = true;
            if (m.Client()->GetConsentStatus() != platform::ConsentStatus::Required) return;
            engine::Ref<AdSdkManager> owner(&m);
            m.Client()->ShowConsentForm([owner](platform::AdvertClient::Error dismissError) {
                ToMainThread(owner, [dismissError](AdSdkManager& m2) {
                    if (dismissError) {
                        engine::Log::Warning("AdSdkManager consent form: {}", *dismissError);
                        return;
                    }
                    // Again, so the form comes back for as long as it is still required.
                    m2.LoadConsentForm();
                });
            });
        });
    });
}
