// Every test starts from the process-wide state a fresh program has, whatever ran before it in
// the same process: the text tables, the clock correction, the rules' data binding and the hooks
// and steps the game binds outlive the engine and the scene a test builds, and a test must not see
// what an earlier one left (nor call into a fixture that is gone). The game's own bindings come
// back with the next component registration, as in a fresh program.
#include <gtest/gtest.h>

#include "data/GameLoadManager.h"
#include "data/GameUtil.h"
#include "data/Localization.h"
#include "foundation/MapStageItem.h"
#include "foundation/WidgetServices.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "screens/BackendLoginPopup.h"
#include "screens/EditProfilePopup.h"
#include "screens/GameOverPopup.h"
#include "screens/OfflinePopup.h"
#include "screens/SettingInSidePopup.h"
#include "screens/SettingOutSidePopup.h"
#include "screens/TutorialPanel.h"
#include "screens/VehicleViewItem.h"
#include "services/AdsManager.h"

namespace {

void ResetProcessState() {
    Localization::Reset();
    WidgetServices::Reset();
    GameUtil::SetLocalTimeOffset(TimeSpan(0));
    GameUtil::SetServerTimeSource({});
    GamePlayUtil::hooks = RulesHooks{};
    GamePlayUtil::ResetState();
    GamePlayUtil::BindData(nullptr, nullptr, {});
    GameController::GetStartSteps() = {};
    GameController::GetBattleSteps() = {};
    GameLoadManager::GetSteps() = {};
    MapStageItem::gameMode = {};
    AdsManager::logEvent = {};
    VehicleViewItem::showVehicleInfo = {};
    SettingOutSidePopup::showDebugPopup = {};
    SettingInSidePopup::toggleAutoMode = {};
    EditProfilePopup::openDebugPopup = {};
    OfflinePopup::isUnlockDailyGift = {};
    OfflinePopup::isUnlockGoldExtra = {};
    BackendLoginPopup::storePassword = {};
    GameOverPopup::hasAdverts = {};
    TutorialPanel::setBannerTutBlock = {};
}

class FreshStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetProcessState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetProcessState(); }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return true;
}();

}  // namespace
