/*
 * Decides when adverts show, pauses the game around them and runs the callers' callbacks
 * afterwards. A rewarded video goes from ShowRV to ShowRvNow; its close event raises a flag that
 * OnUpdate sees on a later frame, and BackFromAds then settles the reward and loads the next
 * video. An interstitial goes from CheckShowIT to HandleITClose, which resumes the game on the
 * next frame. No video or interstitial is loaded until InitComplete has set isInited.
 */
#include "services/AdsManager.h"

#include <algorithm>

#include "data/Common.h"
#include "data/GameUtil.h"
#include "data/ProductCodeName.h"
#include "engine/core/Log.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/SoundMusicManager.h"
#include "rules/GamePlayUtil.h"
#include "services/AdSdkManager.h"

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
bool Owns(const char* product) { return GamePlayUtil::userData().IsHaveProduct(product); }

// The observer pointer is compared, never followed, so a destroyed observer can be tested. An
// entry without an id counts as alive until it is removed by hand.
bool Alive(const AdsManager::ObserverEntry& entry) {
    if (!entry.object) return true;
    const engine::Object* o = engine::Object::Find(entry.object);
    return o && dynamic_cast<const AdsStatusObserver*>(o) == entry.observer;
}

void SetPauseMusic(bool isPause) {
    if (auto music = SoundMusicManager::Instance()) music->SetPauseMusic(isPause);
}

// Real-time delays go through the shared runner; without one (a bare test scene) the work is lost,
// as it would be with the scene.
void AfterRealTime(float seconds, std::function<void()> work) {
    if (auto runner = CoroutineUtil::Instance()) runner->ExecuteDelayInRealTime(seconds, std::move(work));
}
}  // namespace

void AdsManager::OnSingletonCreate() {
    // A new scene starts its counters and flags again; the player data keeps its statistics.
    isGetRvBonus = false;
    // Both flags are static and outlive the manager, so a close left from the last scene would
    // otherwise start BackFromAds in this one.
    isRvClosed = false;
}

void AdsManager::LogEvent(const std::string& name) {
    if (logEvent) logEvent(name);
}

void AdsManager::Init() {
    engine::Log::Info("AdsManager Init");
    engine::Log::Info("AdsManager tracking authorisation skipped: not needed on this platform");
    auto sdk = AdSdkManager::Instance();
    if (!sdk) return;
    engine::Ref<AdsManager> self(this);
    sdk->Init([self](bool isSuccess) {
        if (AdsManager* manager = self.Get()) manager->InitComplete(isSuccess);
    });
}

void AdsManager::InitComplete(bool) {
    engine::Log::Info("AdsManager InitComplete");
    isInited = true;
    RequestRV();
    RequestIT();
}

void AdsManager::RequestRV() {
    engine::Log::Info("AdsManager RequestRV");
    if (!isInited) return;
    if (auto sdk = AdSdkManager::Instance()) sdk->RequestRewardBasedVideo();
}

void AdsManager::RequestIT() {
    if (!isInited || Owns(ProductCodeName::PREMIUM_PACK)) return;
    if (auto sdk = AdSdkManager::Instance()) sdk->RequestInterstitial();
}

bool AdsManager::IsRewardVideoReady() const {
    auto sdk = AdSdkManager::Instance();
    return sdk && sdk->IsRewardVideoReady();
}

bool AdsManager::IsITReady() {
    if (!isInited || Owns(ProductCodeName::PREMIUM_PACK)) return false;
    auto sdk = AdSdkManager::Instance();
    return sdk && sdk->IsInterstitialReady();
}

// ---- readiness observers

void AdsManager::AdsObserver(AdsStatusObserver& observer) {
    const auto* object = dynamic_cast<const engine::Object*>(&observer);
    observerList.push_back({&observer, object ? object->Id() : engine::ObjectId{}});
    observer.VideoAdsStatusChangeEvent(isCanShowRV);
}

void AdsManager::RemoveAdsObserver(AdsStatusObserver& observer) {
    auto it = std::find_if(observerList.begin(), observerList.end(),
                           [&observer](const ObserverEntry& e) { return e.observer == &observer; });
    if (it != observerList.end()) observerList.erase(it);
}

void AdsManager::Tell(bool isReady) {
    std::erase_if(observerList, [](const ObserverEntry& e) { return !Alive(e); });
    // A copy: an observer may join or leave while it is told.
    const std::vector<ObserverEntry> round = observerList;
    // Tested again for each entry, because one observer's answer may destroy another that is still
    // in the copy. One that merely leaves during the round is still told.
    for (const ObserverEntry& entry : round)
        if (Alive(entry)) entry.observer->VideoAdsStatusChangeEvent(isReady);
}

// ---- rewarded video

void AdsManager::ShowRV(Callback onComplete, Callback onIgnore, const std::string&) {
    if (!IsRewardVideoReady()) {
        RequestRV();
        return;
    }
    ShowRvNow(std::move(onComplete), std::move(onIgnore));
}

void AdsManager::ShowRvNow(Callback onComplete, Callback onIgnore) {
    // A reward flag left from an earlier video would pay for this one, so it is cleared before the
    // show. The callbacks are stored first too, since the close is settled from the fields.
    isGetRvBonus = false;
    rvCallBack = std::move(onComplete);
    rvIgnoreCallBack = std::move(onIgnore);
    GameUtil::SetMuteSoundAndMusic(true);
    GameUtil::SetPauseGame(true);
    if (auto sdk = AdSdkManager::Instance()) sdk->ShowRewardVideo();
    isCanShowRV = false;
    Tell(false);
}

void AdsManager::HandelRVLoaded() {
    engine::Log::Info("AdsManager HandelRVLoaded");
    isCanShowRV = true;
    Tell(true);
}

void AdsManager::HandelRVLoadFailed() {
    engine::Log::Info("AdsManager HandelRVLoadFailed");
    engine::Ref<AdsManager> self(this);
    AfterRealTime(kRvRetrySeconds, [self] {
        if (AdsManager* manager = self.Get()) manager->RequestRV();
    });
}

void AdsManager::OnUpdate() {
    // exchange reads and clears the flag in one step, so one close starts one BackFromAds. The
    // reward is read only after the 0.2 second delay, so a reward event that lands shortly after
    // the close still counts.
    if (!isRvClosed.exchange(false)) return;
    GameUtil::SetPauseGame(false);
    engine::Ref<AdsManager> self(this);
    AfterRealTime(kBackFromAdsSeconds, [self] {
        if (AdsManager* manager = self.Get()) manager->BackFromAds();
    });
}

void AdsManager::BackFromAds() {
    const bool rewarded = isGetRvBonus.exchange(false);
    engine::Log::Info("AdsManager BackFromAds: {}", TrueFalse(rewarded));
    RequestRV();
    GameUtil::SetMuteSoundAndMusic(false);
    if (!rewarded) {
        if (Callback ignore = std::move(rvIgnoreCallBack)) ignore();
        rvCallBack = {};
        return;
    }
    // Each callback runs at most once per shown video.
    Callback reward = std::move(rvCallBack);
    // Cleared before the reward runs, because the reward may start another video, whose new
    // callbacks must not be wiped.
    rvCallBack = {};
    rvIgnoreCallBack = {};
    if (reward) reward();
    itTryShowCount = 0;
    int& watched = GamePlayUtil::userData().gameStatistic.videoWatched;
    watched += 1;
    // Logs at 5, 10, 15 and 20 watched videos: 15 passes the three tests, 7 fails the remainder
    // and 25 the upper limit.
    if (watched >= 5 && watched <= 20 && watched % 5 == 0) LogEvent(Common::LOG_RV_WATCH + std::to_string(watched));
}

// ---- interstitial

void AdsManager::CheckShowIT(Callback onComplete, Callback nonShowCallback) {
    engine::Log::Info("AdsManager CheckShowIT: {}", TrueFalse(isInited));
    // Each call counts as a chance. With a gap of 3, calls one to three go on without an advert
    // and the fourth may show one. If none is ready then, the count stays above the gap and the
    // next call tries again; a show or a rewarded video sets it back to 0.
    itTryShowCount += 1;
    const int gap = GamePlayUtil::GetItAdsGap();
    // Asked even below the gap, because the question itself starts a load when nothing is held.
    const bool ready = IsITReady();
    auto sdk = AdSdkManager::Instance();
    if (itTryShowCount > gap && !Owns(ProductCodeName::REMOVE_ADS) && ready && sdk) {
        itCloseCallBack = std::move(onComplete);
        itTryShowCount = 0;
        GameUtil::SetPauseGame(true);
        SetPauseMusic(true);
        engine::Ref<AdsManager> self(this);
        sdk->ShowIT([self] {
            if (AdsManager* manager = self.Get()) manager->HandleITClose();
        });
        return;
    }
    if (nonShowCallback)
        nonShowCallback();
    else if (onComplete)
        onComplete();
}

void AdsManager::HandleITClose() {
    // Waits for the next frame where a runner exists. Unpausing comes before the manager is looked
    // up, so the game resumes even if the manager has gone meanwhile.
    auto resume = [](engine::Ref<AdsManager> self) {
        GameUtil::SetPauseGame(false);
        SetPauseMusic(false);
        AdsManager* manager = self.Get();
        if (!manager) return;
        if (Callback callback = std::move(manager->itCloseCallBack)) callback();
    };
    engine::Ref<AdsManager> self(this);
    if (auto runner = CoroutineUtil::Instance())
        runner->CallOnNextFrame([resume, self] { resume(self); });
    else
        resume(self);
}

// ---- banner

void AdsManager::ShowBannerAd() {
    if (Owns(ProductCodeName::REMOVE_ADS) || Owns(ProductCodeName::BEGINNER_PACK) ||
        Owns(ProductCodeName::MASTER_PACK) || Owns(ProductCodeName::LEGEND_PACK) || bannerTutBlock)
        return;
    if (auto sdk = AdSdkManager::Instance()) sdk->ShowBanner();
}

void AdsManager::HideBannerAd() {
    if (auto sdk = AdSdkManager::Instance()) sdk->DestroyBannerView();
}

// ---- the debug popup's adverts

void AdsManager::TestShowRV(Callback onComplete) {
    if (!IsRewardVideoReady()) return;
    ShowRvNow(std::move(onComplete), {});
}

void AdsManager::TestShowIT() {
    if (!IsITReady()) return;
    auto sdk = AdSdkManager::Instance();
    if (!sdk) return;
    // A continuation left from an earlier CheckShowIT must not run after a test advert. The gap
    // and REMOVE_ADS are not asked here, though PREMIUM_PACK still counts through IsITReady.
    itCloseCallBack = {};
    GameUtil::SetPauseGame(true);
    SetPauseMusic(true);
    engine::Ref<AdsManager> self(this);
    sdk->ShowIT([self] {
        if (AdsManager* manager = self.Get()) manager->HandleITClose();
    });
}
