// The advert rules and their wrapper over the house adverts, on a virtual clock: what pays, what
// pauses, what counts, and what the client's failures lead to.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "data/ConfigHelper.h"
#include "data/GameUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CoroutineUtil.h"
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

namespace {

struct Observer : AdsStatusObserver {
    std::vector<bool> heard;
    void VideoAdsStatusChangeEvent(bool isReady) override { heard.push_back(isReady); }
};

struct AdvertsFixture : ::testing::Test {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    platform::HouseAdverts* client = nullptr;
    std::string storedConsent;
    bool testUnitsPreference = false;
    UserData user;
    GamePlayData battle;
    std::vector<std::string> events;
    engine::Ref<AdsManager> ads;
    engine::Ref<AdSdkManager> sdk;

    void SetUp() override {
        GameConfig config;
        ConfigHelper::SetConfig(config);
        GamePlayUtil::BindData(&user, &battle, {});
        platform::HouseAdvertSettings settings;
        settings.loadSeconds = 0.5;
        settings.rewardedSeconds = 5;
        settings.interstitialCloseAfter = 2;
        settings.testUnits = {AdSdkManager::testRvAdsId, AdSdkManager::testItAdsId, AdSdkManager::testBannerAdsId};
        settings.readConsent = [this] { return storedConsent; };
        settings.writeConsent = [this](const std::string& answer) { storedConsent = answer; };
        client = &engine.AddService<platform::HouseAdverts>(settings);
        AdvertSetup setup;
        setup.client = client;
        setup.hasPreference = [this](const std::string& key) { return key == "TesAds" && testUnitsPreference; };
        AdSdkManager::Configure(setup);
        AdsManager::logEvent = [this](const std::string& name) { events.push_back(name); };
    }
    void TearDown() override {
        AdsManager::logEvent = {};
        AdSdkManager::Configure({});
        GamePlayUtil::BindData(nullptr, nullptr, {});
        ConfigHelper::SetConfig(GameConfig{});
        GameUtil::SetPauseGame(false);
    }

    // The main scene's three managers; the adverts start as the boot starts them.
    void Start(bool init = true) {
        engine::SceneObject& managers = engine::SceneObject::Create("Managers");
        managers.AddComponent<CoroutineUtil>();
        sdk = &managers.AddComponent<AdSdkManager>();
        ads = &managers.AddComponent<AdsManager>();
        Frames(1);
        if (init) {
            ads->Init();
            Seconds(2);
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            engine.Frame();
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    bool Paused() const { return engine.GetTime().timeScale == 0; }
    void Own(const char* product) { user.profile.ownedProducts.push_back(product); }

    // A rewarded video through the rules, watched to its end or closed at once; then the game
    // comes back and the next video loads.
    int ShowVideo(bool watch, bool shows = true) {
        int rewards = 0;
        ads->ShowRV([&rewards] { ++rewards; });
        Frames(2);
        EXPECT_EQ(client->Showing().has_value(), shows);
        if (watch) Seconds(5.1);
        client->Close();
        Seconds(1);
        return rewards;
    }
};

TEST_F(AdvertsFixture, ARewardedVideoPaysOnlyWhenWatchedToItsEnd) {
    Start(false);
    Observer early;
    ads->AdsObserver(early);
    EXPECT_EQ(early.heard, std::vector<bool>{false});  // nothing has loaded yet
    ads->Init();
    Seconds(2);
    EXPECT_EQ(early.heard, (std::vector<bool>{false, true}));

    // Closed at once: the game resumes, nothing is paid and nothing counts.
    ads->itTryShowCount = 2;
    int rewards = 0;
    ads->ShowRV([&rewards] { ++rewards; });
    EXPECT_TRUE(Paused());
    EXPECT_EQ(early.heard.back(), false);
    Frames(2);
    ASSERT_TRUE(client->Showing().has_value());
    client->Close();
    Frames(2);
    EXPECT_FALSE(Paused());
    Seconds(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(user.gameStatistic.videoWatched, 0);
    EXPECT_EQ(ads->itTryShowCount, 2);
    EXPECT_EQ(early.heard.back(), true);  // the next video has loaded

    // Watched to the end: paid once, on a running game, and counted.
    EXPECT_EQ(ShowVideo(true), 1);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(user.gameStatistic.videoWatched, 1);
    EXPECT_EQ(ads->itTryShowCount, 0);

    // With no video ready nothing shows and the game is left as it was; an observer that left
    // hears nothing more.
    ads->RemoveAdsObserver(early);
    const auto heard = early.heard;
    client->SetFailLoads(true);
    EXPECT_EQ(ShowVideo(false), 0);
    ads->ShowRV([&rewards] { ++rewards; });
    EXPECT_FALSE(Paused());
    Frames(2);
    EXPECT_FALSE(client->Showing().has_value());
    EXPECT_EQ(early.heard, heard);
}

TEST_F(AdvertsFixture, AnObserverAddedTwiceHearsTwiceAndLeavesOnceAtATime) {
    Start();
    Observer twice;
    ads->AdsObserver(twice);
    ads->AdsObserver(twice);
    EXPECT_EQ(twice.heard, (std::vector<bool>{true, true}));
    ads->RemoveAdsObserver(twice);
    ShowVideo(false);
    EXPECT_EQ(twice.heard, (std::vector<bool>{true, true, false, true}));
}

TEST_F(AdvertsFixture, AnAdvertThatFailsToShowClosesWithoutRewardAndFreesTheGame) {
    Start();
    client->SetFailShow(true);
    EXPECT_EQ(ShowVideo(true, false), 0);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(user.gameStatistic.videoWatched, 0);

    // The interstitial's continuation still runs, once, with the game and music back.
    int done = 0;
    ads->CheckShowIT([&done] { ++done; });
    EXPECT_TRUE(Paused());
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Paused());
}

TEST_F(AdvertsFixture, AFailedRewardedLoadIsRetriedAfterFortyFiveSecondsForever) {
    client->SetFailLoads(true);
    Start();
    Observer observer;
    ads->AdsObserver(observer);
    Seconds(50);  // one retry, failed again
    client->SetFailLoads(false);
    Seconds(30);
    EXPECT_EQ(observer.heard, std::vector<bool>{false});
    Seconds(20);
    EXPECT_EQ(observer.heard, (std::vector<bool>{false, true}));
}

TEST_F(AdvertsFixture, EveryFifthWatchedVideoUpToTwentyIsAnAnalyticsEvent) {
    Start();
    struct Case {
        int before;
        std::vector<std::string> logged;
    };
    for (const Case& c : {Case{3, {}}, Case{4, {"WatchVideoDone5"}}, Case{9, {"WatchVideoDone10"}},
                          Case{14, {"WatchVideoDone15"}}, Case{19, {"WatchVideoDone20"}}, Case{24, {}}}) {
        events.clear();
        user.gameStatistic.videoWatched = c.before;
        ASSERT_EQ(ShowVideo(true), 1);
        EXPECT_EQ(events, c.logged) << c.before;
    }
}

TEST_F(AdvertsFixture, TheInterstitialFollowsItsGapAndTheProductsThatRemoveIt) {
    ConfigHelper::Config().monetizeCfg.itGapByBattle.set(100, 2);
    Start();
    int done = 0;
    auto chance = [&] { ads->CheckShowIT([&done] { ++done; }); };
    chance();
    chance();
    EXPECT_EQ(done, 2);  // the first two chances call back at once
    chance();
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(Paused());
    Frames(2);
    ASSERT_TRUE(client->Showing().has_value());
    client->Close();  // no close button yet
    Seconds(2.1);
    client->Close();
    EXPECT_EQ(done, 2);
    Frames(3);
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(Paused());

    // A watched video restarts the count.
    Seconds(1);
    chance();
    ShowVideo(true);
    chance();
    chance();
    EXPECT_EQ(done, 6);
    EXPECT_FALSE(Paused());

    // With REMOVE_ADS the chances still count, but none shows.
    Own("REMOVE_ADS");
    for (int i = 0; i < 4; ++i) chance();
    EXPECT_EQ(done, 10);
    EXPECT_EQ(ads->itTryShowCount, 6);
    EXPECT_FALSE(Paused());
}

TEST_F(AdvertsFixture, APremiumPlayerLoadsNoInterstitialAndAGivenNonShowCallbackRunsAlone) {
    Own("PREMIUM_PACK");
    Start();
    EXPECT_EQ(sdk->interstitial, nullptr);
    int done = 0, notShown = 0;
    ads->CheckShowIT([&done] { ++done; }, [&notShown] { ++notShown; });
    Seconds(1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(notShown, 1);
    EXPECT_EQ(sdk->interstitial, nullptr);
}

TEST_F(AdvertsFixture, AskedTwiceTheWrapperHoldsTheInterstitialThatLoadedLast) {
    Own("PREMIUM_PACK");  // so that the start loads none
    Start();
    EXPECT_FALSE(sdk->IsInterstitialReady());
    Seconds(0.2);
    EXPECT_FALSE(sdk->IsInterstitialReady());  // none held yet: another load
    Seconds(0.35);
    auto first = sdk->interstitial;
    ASSERT_NE(first, nullptr);
    Seconds(0.3);
    EXPECT_NE(sdk->interstitial, first);
    EXPECT_FALSE(first->CanShow());  // the older one is destroyed
    EXPECT_TRUE(sdk->IsInterstitialReady());
}

TEST_F(AdvertsFixture, TheBannerKeepsAwayFromOwnersAndTutorialsAndShowsOnce) {
    Start();
    ads->ShowBannerAd();
    ads->ShowBannerAd();
    Seconds(1);
    ASSERT_TRUE(client->Banner().has_value());
    const int serial = client->Banner()->serial;
    ads->ShowBannerAd();
    Seconds(0.2);
    EXPECT_FALSE(client->Banner().has_value());  // the old one went; the new one is loading
    Seconds(1);
    EXPECT_GT(client->Banner()->serial, serial);
    ads->HideBannerAd();
    Seconds(1);
    EXPECT_FALSE(client->Banner().has_value());

    ads->bannerTutBlock = true;
    ads->ShowBannerAd();
    Seconds(1);
    EXPECT_FALSE(client->Banner().has_value());
    ads->bannerTutBlock = false;
    for (const char* product : {"REMOVE_ADS", "BEGINNER_PACK", "MASTER_PACK", "LEGEND_PACK"}) {
        user.profile.ownedProducts = {product};
        ads->ShowBannerAd();
        Seconds(1);
        EXPECT_FALSE(client->Banner().has_value()) << product;
    }
}

TEST_F(AdvertsFixture, TheClientsRewardAndCloseFromAnotherThreadOnlySetFlags) {
    Start();
    int rewards = 0;
    ads->ShowRV([&rewards] { ++rewards; });
    std::thread([this] {
        sdk->HandleRewardBasedVideoRewarded();
        sdk->HandleRewardBasedVideoClosed();
    }).join();
    EXPECT_TRUE(AdsManager::isGetRvBonus);
    EXPECT_TRUE(AdsManager::isRvClosed);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(Paused());
    Seconds(0.5);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Paused());
}

TEST_F(AdvertsFixture, CallsBeforeStartUpLoadNothing) {
    Start(false);
    ads->RequestRV();
    sdk->RequestRewardBasedVideo();
    EXPECT_FALSE(ads->IsITReady());
    Seconds(2);
    EXPECT_EQ(sdk->rewardBasedVideo, nullptr);
    EXPECT_EQ(sdk->interstitial, nullptr);
}

TEST_F(AdvertsFixture, TheTestPreferenceChoosesTheTestUnits) {
    testUnitsPreference = true;
    Start();
    EXPECT_EQ(sdk->videoAdsId, AdSdkManager::testRvAdsId);
    EXPECT_EQ(sdk->fullAdsId, AdSdkManager::testItAdsId);
    EXPECT_EQ(sdk->bannerAdsId, AdSdkManager::testBannerAdsId);
    ads->ShowRV([] {});
    Frames(2);
    ASSERT_TRUE(client->Showing().has_value());
    EXPECT_TRUE(client->Showing()->test);
}

TEST_F(AdvertsFixture, TheBuiltUnitsAreUsedWithoutTheTestPreference) {
    Start();
    EXPECT_EQ(sdk->videoAdsId, sdk->androidRvAdsId);
    EXPECT_EQ(sdk->fullAdsId, sdk->androidITAdsId);
    EXPECT_EQ(sdk->bannerAdsId, sdk->androidBannerAdsId);
    EXPECT_NE(sdk->videoAdsId, AdSdkManager::testRvAdsId);
}

TEST_F(AdvertsFixture, TheConsentFormAsksUntilAnsweredAndTheAnswerIsKept) {
    Start();
    EXPECT_TRUE(client->ConsentFormShowing());
    EXPECT_EQ(client->GetConsentStatus(), platform::ConsentStatus::Required);
    client->AnswerConsent(false);
    EXPECT_EQ(storedConsent, "declined");
    Seconds(2);  // loaded again, and not shown now that the answer is there
    EXPECT_TRUE(sdk->_consentForm);
    EXPECT_FALSE(client->ConsentFormShowing());
    EXPECT_EQ(client->GetConsentStatus(), platform::ConsentStatus::Obtained);
}

// The game's bindings: a video button pays through the rules only for a video watched to its end,
// the back key belongs to what covers the game, and a tutorial on screen takes the banner away
// until it finishes.
struct AdvertBindingsFixture : AdvertsFixture {
    GameController::BattleSteps savedSteps = GameController::GetBattleSteps();
    std::function<void(bool)> savedBlock = TutorialPanel::setBannerTutBlock;
    std::function<bool()> savedBackKey = UIManager::backKeyCover;

    void SetUp() override {
        AdvertsFixture::SetUp();
        WidgetServices::Reset();
        RegisterAdvertComponents();
    }
    void TearDown() override {
        WidgetServices::Reset();
        GameController::GetBattleSteps() = savedSteps;
        TutorialPanel::setBannerTutBlock = savedBlock;
        UIManager::backKeyCover = savedBackKey;
        HouseAdvertOverlay::source = nullptr;
        AdvertsFixture::TearDown();
    }
};

TEST_F(AdvertBindingsFixture, AVideoButtonPaysForAWatchedVideoAndNotForASkippedOne) {
    Start();
    engine::SceneObject& o = engine::SceneObject::Create("Watch");
    o.AddComponent<engine::RectTransform>();
    o.AddComponent<engine::Image>();
    auto& button = o.AddComponent<engine::Button>();
    auto& video = o.AddComponent<VideoButton>();
    int rewards = 0;
    video.Enable([&rewards] { ++rewards; });
    EXPECT_EQ(video.State(), VIDEO_BT_STATE::ACTIVE);

    button.Click();
    EXPECT_EQ(video.State(), VIDEO_BT_STATE::INACTIVE);  // told at the start of the video
    Frames(2);
    client->SkipShowing();
    Seconds(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(video.State(), VIDEO_BT_STATE::ACTIVE);  // the next one has loaded

    button.Click();
    Frames(2);
    client->FinishShowing();
    Seconds(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(user.gameStatistic.videoWatched, 1);

    // Disabled while its video plays: the video still counts, the button pays nothing.
    button.Click();
    Frames(2);
    video.Disable();
    client->FinishShowing();
    Seconds(1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertBindingsFixture, TheBackKeyIsOursWhileAnAdvertOrTheConsentFormCoversTheGame) {
    HouseAdvertOverlay::source = client;
    Start();
    ASSERT_TRUE(client->ConsentFormShowing());
    EXPECT_TRUE(UIManager::backKeyCover());
    EXPECT_TRUE(client->ConsentFormShowing()) << "the form waits for its answer";
    client->AnswerConsent(true);
    EXPECT_FALSE(UIManager::backKeyCover()) << "nothing of ours is on screen";

    // A rewarded video: back skips it, so nothing is paid and the game goes on.
    int rewards = 0;
    ads->ShowRV([&rewards] { ++rewards; });
    Seconds(3);
    EXPECT_TRUE(UIManager::backKeyCover());
    Seconds(1);
    EXPECT_FALSE(client->Showing().has_value());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(rewards, 0);

    // An interstitial: back does nothing until its close shows, then closes it.
    int done = 0;
    ads->CheckShowIT([&done] { ++done; });
    Frames(2);
    EXPECT_TRUE(UIManager::backKeyCover());
    EXPECT_TRUE(client->Showing().has_value());
    Seconds(2.1);
    EXPECT_TRUE(UIManager::backKeyCover());
    Frames(3);
    EXPECT_FALSE(client->Showing().has_value());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Paused());
    HouseAdvertOverlay::source = nullptr;
}

TEST_F(AdvertBindingsFixture, ATutorialTakesTheBannerAwayUntilItFinishes) {
    Start();
    GameController::GetBattleSteps().showBanner();
    Seconds(1);
    ASSERT_TRUE(client->Banner().has_value());
    TutorialPanel::setBannerTutBlock(true);
    EXPECT_FALSE(client->Banner().has_value());
    GameController::GetBattleSteps().showBanner();
    Seconds(1);
    EXPECT_FALSE(client->Banner().has_value());
    TutorialPanel::setBannerTutBlock(false);
    Seconds(1);
    EXPECT_FALSE(client->Banner().has_value());  // freeing it shows nothing by itself
    GameController::GetBattleSteps().showBanner();
    Seconds(1);
    EXPECT_TRUE(client->Banner().has_value());
    GameController::GetBattleSteps().hideBanner();
    EXPECT_FALSE(client->Banner().has_value());
}

}  // namespace
