/*
 * Prepares the services the popups draw on, then runs a timed tour of them. OnStart loads sprites,
 * texts and configuration before UIManager sets up the views, and only then starts the routine.
 * Run writes made-up battle results into the shared game data before each result popup, since
 * GameOverPopup reads them while showing. With the default gap the last view opens after 15
 * seconds.
 */
#include "screens/FlowSample.h"

#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "data/IOUtilities.h"
#include "data/Localization.h"
#include "engine/core/SceneObject.h"
#include "foundation/ResourceManager.h"
#include "foundation/UIManager.h"
#include "rules/GamePlayUtil.h"
#include "screens/GameOverPopup.h"
#include "screens/IdleRewardConfirmPopup.h"
#include "screens/RewardAdsConfirmPopup.h"
#include "screens/SettingInSidePopup.h"
#include "screens/VideoAdsConfirmPopup.h"

void FlowSample::OnStart() {
    // Reward chips and price buttons name their currency icons through the sprite catalogue.
    if (!ResourceManager::Instance()) engine::SceneObject::Create("Catalogue").AddComponent<ResourceManager>();
    if (auto catalogue = ResourceManager::Instance(); catalogue && !catalogue->IsInited()) catalogue->Init();
    if (auto loc = Localization::Instance()) loc->Init();
    // A default GameConfig is handed over as the fallback for the load.
    ConfigHelper::SetConfig(IOUtilities::LoadFromJsonAssets<GameConfig>("Configs/GameConfig", GameConfig{}));
    if (auto manager = UIManager::Instance()) manager->Init();
    StartRoutine(Run());
}

engine::Routine FlowSample::Run() {
    GamePlayData& game = DataManager::mainGame;
    game.earnGold = 1240;
    game.earnGem = 5;
    game.goldExtra = 310;
    game.isWin = true;
    GamePlayUtil::userData().progressData.roll4InDay = 99;  // the x4 zone asks for a video
    // Replaces the advert check, so the result can be shown both with and without the video choice
    // whatever services are bound.
    GameOverPopup::hasAdverts = [] { return true; };
    GameOverPopup::Instance()->Show();
    auto first = engine::WaitRealSeconds(gap);
    co_await first;
    GameOverPopup::Instance()->Hide();
    GameOverPopup::hasAdverts = [] { return false; };
    game.isWin = false;
    game.earnGold = 380;
    game.earnGem = 0;
    game.goldExtra = 0;
    GameOverPopup::Instance()->Show();
    auto second = engine::WaitRealSeconds(gap);
    co_await second;
    GameOverPopup::Instance()->Hide();
    // An empty hook makes GameOverPopup go by the bound video service again.
    GameOverPopup::hasAdverts = {};
    SettingInSidePopup::Instance()->Show();
    auto third = engine::WaitRealSeconds(gap);
    co_await third;
    SettingInSidePopup::Instance()->OnResumeClick();
    RewardConfig reward;
    // What a x4 claim makes of the 1240 gold won above.
    reward.gold = 4960;
    VideoAdsConfirmPopup::Instance()->Show(4, reward, {}, {});
    auto fourth = engine::WaitRealSeconds(gap);
    co_await fourth;
    VideoAdsConfirmPopup::Instance()->Hide();
    reward.gold = 100;
    reward.gem = 10;
    RewardAdsConfirmPopup::Instance()->Show(reward, 2, {}, "");
    auto fifth = engine::WaitRealSeconds(gap);
    co_await fifth;
    RewardAdsConfirmPopup::Instance()->Hide();
    // Nothing follows, so this view stays open.
    IdleRewardConfirmPopup::Instance()->Show({});
}
