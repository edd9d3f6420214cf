// The advert managers bound to the boot, the video buttons, the battle flow, the tutorials and the
// back key.
#include "data/GameLoadManager.h"
#include "engine/core/ComponentTypes.h"
#include "foundation/UIManager.h"
#include "foundation/VideoButton.h"
#include "foundation/WidgetServices.h"
#include "platform/HouseAdverts.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "screens/HouseAdvertOverlay.h"
#include "screens/TutorialPanel.h"
#include "services/AdSdkManager.h"
#include "services/AdsManager.h"
#include "services/LogManager.h"

void RegisterAdvertComponents() {
    engine::ComponentTypes::Register<AdsManager>("AdsManager");
    engine::ComponentTypes::Register<AdSdkManager>("AdSdkManager");
    engine::ComponentTypes::Register<HouseAdvertOverlay>("HouseAdvertOverlay");

    AdsManager::logEvent = [](const std::string& name) { LogManager::LogEvent(name); };

    GameLoadManager::GetSteps().adsInit = [] {
        if (auto ads = AdsManager::Instance()) ads->Init();
    };

    WidgetServices::addAdsObserver = [](engine::Ref<VideoButton> button) {
        VideoButton* b = button.Get();
        if (!b) return;
        if (auto ads = AdsManager::Instance())
            ads->AdsObserver(*b);
        else
            b->VideoAdsStatusChangeEvent(false);
    };
    WidgetServices::removeAdsObserver = [](engine::Ref<VideoButton> button) {
        auto ads = AdsManager::Instance();
        if (VideoButton* b = button.Get(); b && ads) ads->RemoveAdsObserver(*b);
    };
    WidgetServices::showRewardedVideo = [](std::function<void()> onComplete) {
        if (auto ads = AdsManager::Instance()) ads->ShowRV(std::move(onComplete));
    };

    auto hideBanner = [] {
        if (auto ads = AdsManager::Instance()) ads->HideBannerAd();
    };
    GameController::BattleSteps& battle = GameController::GetBattleSteps();
    battle.showBanner = [] {
        if (auto ads = AdsManager::Instance()) ads->ShowBannerAd();
    };
    battle.hideBanner = hideBanner;
    GamePlayUtil::hooks.hideBanner = hideBanner;
    // Without the manager no interstitial can show, and the caller goes on at once.
    battle.checkShowIT = [](std::function<void()> onDone) {
        if (auto ads = AdsManager::Instance())
            ads->CheckShowIT(std::move(onDone));
        else if (onDone)
            onDone();
    };
    // A full-screen advert or the consent form covers every view, so the back key is theirs.
    UIManager::backKeyCover = [] { return HouseAdvertOverlay::source && HouseAdvertOverlay::source->Back(); };
    TutorialPanel::setBannerTutBlock = [](bool isBlock) {
        auto ads = AdsManager::Instance();
        if (!ads) return;
        ads->bannerTutBlock = isBlock;
        if (isBlock) ads->HideBannerAd();
    };
}
