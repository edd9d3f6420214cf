/*
 * Opens the popups used around the boot from their shipped templates and checks their texts, looks
 * and callbacks, and that a repeated boot leaves the views listening to saves. The fixture
 * redirects the preference folders to a temporary directory before the views are set up, and
 * afterwards clears the static offline hooks and removes the directory. No language tables are
 * loaded, so a text normally equals its key, and the expected strings rely on that.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../foundation/ViewFixture.h"
#include "data/Common.h"
#include "data/GameLoadManager.h"
#include "data/UserDataChangeObserver.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "rules/GameController.h"
#include "screens/BackendLoginPopup.h"
#include "screens/OfflinePopup.h"
#include "screens/SplashPopup.h"

using namespace views::test;

namespace {

// The shipped popup templates over the fixture's screen, with folders of its own for preferences.
struct BootPopupsTest : ViewFixture {
    BootPopupsTest() : ViewFixture(kContent) {}
    // Tests of one run share this path, so TearDown has to remove it or a stored address would
    // reach the next test.
    std::filesystem::path home =
        std::filesystem::temp_directory_path() /
        ("tilvaro-bootpopups-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    void SetUp() override {
        // Comes before the base set-up, so that preferences opened from there on use the temporary
        // folders.
        platform::Folders::Use(platform::Folders::UnderRoot(home));
        ViewFixture::SetUp();
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        ASSERT_TRUE(templates.Errors().empty()) << templates.Errors().front();
    }
    void TearDown() override {
        // The hooks are static and outlive the test. Left set, they would add feature texts to the
        // bare OFFLINE_INFO_BASE that another test expects.
        OfflinePopup::isUnlockDailyGift = {};
        OfflinePopup::isUnlockGoldExtra = {};
        std::filesystem::remove_all(home);
    }
};

}  // namespace

// Other texts show their key when it has no translation; progress instead gets a readable line,
// such as "Loading 35%" for 35.
TEST_F(BootPopupsTest, ProgressFallsBackToTheFixedPatternWithoutTheKey) {
    // This fixture loads no language tables.
    for (int progress : {0, 35, 100})
        EXPECT_EQ(SplashParts::ProgressText(progress), "Loading " + std::to_string(progress) + "%");
}

// The parts are joined without a separator, the daily gift before the extra gold, whichever of
// them are unlocked.
TEST_F(BootPopupsTest, TheOfflineTextAddsTheUnlockedFeaturesInOrder) {
    struct Case {
        bool dailyGift, goldExtra;
        const char* text;  // the keys stand for their texts here
    };
    for (Case c :
         {Case{false, false, "OFFLINE_INFO_BASE"}, Case{true, false, "OFFLINE_INFO_BASEOFFLINE_INFO_DAILY_GIFT"},
          Case{false, true, "OFFLINE_INFO_BASEOFFLINE_INFO_EXTRA_GOLD"},
          Case{true, true, "OFFLINE_INFO_BASEOFFLINE_INFO_DAILY_GIFTOFFLINE_INFO_EXTRA_GOLD"}}) {
        OfflinePopup::isUnlockDailyGift = [c] { return c.dailyGift; };
        OfflinePopup::isUnlockGoldExtra = [c] { return c.goldExtra; };
        EXPECT_EQ(OfflinePopup::OfflineText(), c.text);
    }
}

TEST_F(BootPopupsTest, TheOfflinePopupRunsTheLastGivenActionThenHides) {
    auto& popup = *OfflinePopup::Instance();
    auto& frame = *popup.contentTx->Owner().Parent()->GetComponent<engine::RectTransform>();
    int first = 0, second = 0;
    popup.Show([&] { ++first; });
    // A second Show replaces the action instead of queueing it, and one click then both runs it
    // and leaves the popup stack empty.
    popup.Show([&] { ++second; });
    EXPECT_EQ(popup.contentTx->Text(), "OFFLINE_INFO_BASE");
    EXPECT_GE(frame.Size().y, 760) << "the frame keeps at least its template height";
    popup.okBt->Click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(manager->PopupStack().empty());
}

TEST_F(BootPopupsTest, TheLoginPopupShowsTheLoginLookWithTheStoredAddress) {
    auto preferences = platform::Preferences::Open(platform::Folders::Current());
    preferences.SetString(Common::PLAYER_PREFER_EMAIL, "rider@example.com");
    // Saved before the popup shows, as the address has to come from the stored preferences.
    preferences.Save();
    auto& popup = *BackendLoginPopup::Instance();
    popup.Show();
    // No account information here: the login look, with the password row and the login button.
    EXPECT_EQ(popup.emailTx->Text(), "rider@example.com");
    EXPECT_TRUE(popup.passGroup->ActiveSelf());
    EXPECT_TRUE(popup.loginBt->Owner().ActiveSelf());
    EXPECT_TRUE(popup.resetPassBt->Owner().ActiveSelf());
    EXPECT_EQ(popup.subTitTx->Text(), "LOG_IN_DES");
    EXPECT_EQ(popup.frameRec->Size().y, BackendLoginPopup::kLoginFrameSize.y);
}

TEST_F(BootPopupsTest, ShowHidePasswordSwapsOnlyPasswordAndPlainFields) {
    auto& field = *BackendLoginPopup::Instance()->passwordTx;
    using T = engine::TextContentType;
    EXPECT_EQ(field.ContentType(), T::Password);
    ToggleShowPassword(field);
    EXPECT_EQ(field.ContentType(), T::Standard);
    // The second toggle has to lead back to the hidden form, or the password would stay readable.
    ToggleShowPassword(field);
    EXPECT_EQ(field.ContentType(), T::Password);
}

TEST_F(BootPopupsTest, ClosingTheBootsLoginPopupTellsTheBootOnce) {
    auto& popup = *BackendLoginPopup::Instance();
    int closed = 0;
    popup.Show();
    // Set after Show and good for one closing: the popup is shown and closed again below without
    // setting it, and the count stays at 1.
    popup.onClosedWithoutLogin = [&] { ++closed; };
    popup.closeBt->Click();
    // Gives the first closing time to finish before the popup is shown again.
    StepFor(1);
    popup.Show();
    popup.closeBt->Click();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ServerAlertKey("InvalidEmailOrPassword"), "ServerAlert_InvalidEmailOrPassword");
}

TEST_F(BootPopupsTest, ARetriedBootKeepsTheViewsListeningToSaves) {
    // The boot's hooks bound to the scene's managers, as the application binds them; other tests
    // may have put their own in, so they are restored afterwards.
    const GameLoadManager::Steps boot = GameLoadManager::GetSteps();
    const GameController::StartSteps start = GameController::GetStartSteps();
    UseSceneBootSteps();
    // The hook is copied out so that the former steps are back in place before a failing check can
    // leave the test.
    const auto uiInit = GameLoadManager::GetSteps().uiInit;
    GameLoadManager::SetSteps(boot);
    GameController::SetStartSteps(start);
    ASSERT_TRUE(uiInit);
    // The second pass stands for the retry. Clearing drops the manager from the listeners, so a
    // uiInit that registered it only the first time would fail at boot 1.
    for (int run = 0; run < 2; ++run) {
        UserDataChangeListeners::Clear();  // what each boot's first step does
        uiInit();
        EXPECT_TRUE(UserDataChangeListeners::Contains(*manager)) << "boot " << run;
    }
}
