#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/AlertMessagePopup.h"
#include "foundation/ChangeLogPopup.h"
#include "foundation/CloudPopup.h"
#include "foundation/ConfirmPopup.h"
#include "foundation/DetailInfoPopup.h"
#include "foundation/GemConfirmPopup.h"
#include "foundation/LockScreen.h"
#include "foundation/ViewParts.h"
#include "foundation/WidgetServices.h"

using namespace views::test;

namespace {

// The game's own popup templates and animators, over the fixture's screen.
struct GenericPopupTest : ViewFixture {
    GenericPopupTest() : ViewFixture(kContent) {}
    void SetUp() override {
        ViewFixture::SetUp();
        ASSERT_TRUE(templates.Errors().empty()) << templates.Errors().front();
        engine.SetTimeScale(0);  // every popup runs on real time, so a paused game changes nothing
    }
};

}  // namespace

TEST_F(GenericPopupTest, APopupPopsWithOvershootAndBlursWhatIsBehind) {
    auto& popup = *DetailInfoPopup::Instance();
    popup.Show("User Data Fail", "It could not be read.");
    EXPECT_EQ(popup.titleTx->Text(), "User Data Fail");
    auto* frame = popup.Owner().Find("Frame");
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        largest = std::max(largest, frame->LocalScale().x);
    }
    EXPECT_GT(largest, 1.01f);
    EXPECT_FLOAT_EQ(frame->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(popup.BlurSize(), 5);
    EXPECT_TRUE(popup.blurFx->ActiveSelf());

    popup.Hide();
    Step();
    EXPECT_FALSE(popup.blurFx->ActiveSelf()) << "the blur goes at the first step";
    StepFor(0.5);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(popup.BlurSize(), 0);
}

// A popup put away in the very frame it was asked for goes, and comes back when asked again.
TEST_F(GenericPopupTest, APopupHiddenInTheFrameItWasShownGoes) {
    auto& popup = *DetailInfoPopup::Instance();
    popup.Show("Title", "Text");
    popup.Hide();
    StepFor(0.5);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    popup.Show("Title", "Text");
    StepFor(0.5);
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(popup.Owner().Find("Frame")->LocalScale().x, 1);
}

TEST_F(GenericPopupTest, ANewToastReplacesTheOldAndRestartsTheClock) {
    auto& toast = *AlertMessagePopup::Instance();
    std::vector<std::string> done;
    toast.Show("first", 2, [&done] { done.push_back("first"); });
    EXPECT_FALSE(manager->IsHavePopup(false)) << "a toast takes no input";
    StepFor(1);
    toast.Show("second", 2, [&done] { done.push_back("second"); });
    EXPECT_EQ(toast.msgTx->Text(), "second");
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    StepFor(1.9);
    EXPECT_TRUE(toast.IsShow());
    StepFor(0.6);  // the hide asked at 2 s, and its clip
    EXPECT_FALSE(toast.Owner().ActiveSelf());
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));

    // By key, a missing text shows the key itself.
    toast.ShowByKey("ALERT_COMMING_SOON", 2);
    EXPECT_EQ(toast.msgTx->Text(), "ALERT_COMMING_SOON");
}

TEST_F(GenericPopupTest, TheConfirmDialogHonoursItsFlags) {
    auto& dialog = *ConfirmPopup::Instance();
    int accepted = 0, cancelled = 0;
    dialog.Show(
        "Leave?", "Progress is kept.", [&] { ++accepted; }, false, false, [&] { ++cancelled; });
    auto* cancelImage = dialog.cancelBt->Owner().GetComponent<engine::Image>();
    EXPECT_EQ(cancelImage->sprite, ConfirmPopup::kCancelDisabledSprite);
    dialog.cancelBt->Click();
    EXPECT_EQ(cancelled, 0);
    EXPECT_TRUE(dialog.IsShow());
    // Nor can it be closed: a question without a cancel (the boot's retry, the update) has one answer.
    Back();
    EXPECT_EQ(manager->PopupStack().size(), 1u);
    dialog.okBt->Click();
    dialog.okBt->Click();
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(manager->PopupStack().size(), 1u) << "it stays open after OK";

    // Shown again inside its own callback: the new call's flag decides.
    dialog.Show("A", "B", [&] {
        ++accepted;
        dialog.Show("C", "D", {}, false);
    });
    EXPECT_EQ(cancelImage->sprite, ConfirmPopup::kCancelSprite);
    dialog.okBt->Click();
    EXPECT_EQ(dialog.titleTx->Text(), "C");
    EXPECT_EQ(manager->PopupStack().size(), 1u);

    // The back key closes through the close button and calls no cancel.
    dialog.Show("E", "F", {}, true, true, [&] { ++cancelled; });
    Back();
    EXPECT_TRUE(manager->PopupStack().empty());
    EXPECT_EQ(cancelled, 0);
    dialog.Show("G", "H", {}, true, true, [&] { ++cancelled; });
    dialog.cancelBt->Click();
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(manager->PopupStack().empty());
}

TEST_F(GenericPopupTest, TheGemDialogAcceptsOnlyWhatTheGemsCover) {
    auto& dialog = *GemConfirmPopup::Instance();
    int64_t gems = 5000;
    std::vector<std::string> alerts;
    // The game binds these once for the whole run; they go back as they were.
    const auto savedBalance = WidgetServices::balance;
    const auto savedAlert = WidgetServices::showAlertByKey;
    WidgetServices::balance = [&](RESOURCE_TYPE type) { return type == RESOURCE_TYPE::GEM ? gems : 0; };
    WidgetServices::showAlertByKey = [&](const std::string& key, float) { alerts.push_back(key); };
    int accepted = 0;
    for (int64_t balance : {5000, 100}) {
        gems = balance;
        dialog.okBt->OnResourceChange(RESOURCE_TYPE::GEM);
        dialog.Show("Refill", "Fill the idle reward now?", 1250, [&] { ++accepted; });
        EXPECT_EQ(dialog.okBt->priceTx->Text(), "1.25K");
        dialog.okBt->mainBt->Click();
    }
    // Enough: accepted and closed. Short: the lack-of-gems alert, nothing accepted, still open.
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(alerts, (std::vector<std::string>{"ALERT_LACK_GEM"}));
    EXPECT_EQ(manager->PopupStack().size(), 1u);
    WidgetServices::balance = savedBalance;
    WidgetServices::showAlertByKey = savedAlert;
}

TEST_F(GenericPopupTest, TheCloudCoverStaysItsShortestTimeAfterShow) {
    auto& cloud = *CloudPopup::Instance();
    struct Case {
        double hideAfter;  // seconds after Show that Hide is asked
        double hiddenAt;   // when the base's hide runs
    };
    for (Case c : {Case{0.4, 1.5}, Case{3, 3}}) {
        int shown = 0;
        double hiddenAt = -1;
        const double start = engine.GetTime().realTime;
        cloud.Show([&] { ++shown; }, [&] { hiddenAt = engine.GetTime().realTime - start; });
        StepFor(c.hideAfter);
        EXPECT_EQ(shown, 1);
        cloud.Hide();
        StepFor(c.hiddenAt - c.hideAfter + 0.05);
        EXPECT_NEAR(hiddenAt, c.hiddenAt, 0.05) << "Hide at " << c.hideAfter;
        EXPECT_TRUE(manager->PopupStack().empty());
        StepFor(0.5);
    }
}

TEST_F(GenericPopupTest, AnAutoHidingCoverHidesAfterItHasAppeared) {
    auto& cloud = *CloudPopup::Instance();
    const double start = engine.GetTime().realTime;
    double shownAt = -1, hiddenAt = -1;
    cloud.Show({}, {});
    cloud.Hide();
    StepFor(1.8);
    ASSERT_FALSE(cloud.Owner().ActiveSelf());
    // Its shortest stay counts from the Show 1.8 s ago, so the hide 0.5 s after it appears is not held back.
    cloud.ShowAndAutoHide([&] { shownAt = engine.GetTime().realTime - start; },
                          [&] { hiddenAt = engine.GetTime().realTime - start; }, 0.5f);
    StepFor(1.5);
    ASSERT_GT(shownAt, 0);
    EXPECT_NEAR(hiddenAt, shownAt + 0.5, 0.05);
}

TEST_F(GenericPopupTest, TheChangeLogShowsNothingWithoutEntriesAndRowsFitTheirText) {
    auto& log = *ChangeLogPopup::Instance();
    log.Show();  // the language tables of this fixture hold no change-log keys
    EXPECT_FALSE(log.IsShow());
    EXPECT_TRUE(manager->PopupStack().empty());

    const std::string longText(400, 'x');
    log.listItem->SetData(std::vector<ChangeLogItemData>{{"Faster trucks", "Short."}, {"New road", longText}});
    Step();
    auto rows = log.listItem->GetItemCtrl();
    ASSERT_EQ(rows.size(), 2u);
    auto& shortRow = *static_cast<ChangeLogItem*>(rows[0]);
    auto& longRow = *static_cast<ChangeLogItem*>(rows[1]);
    EXPECT_EQ(shortRow.nameTx->Text(), "Faster trucks");
    EXPECT_EQ(longRow.detailTx->Text(), longText);
    EXPECT_GT(longRow.GetComponent<engine::RectTransform>()->Size().y,
              shortRow.GetComponent<engine::RectTransform>()->Size().y + 40);
}

TEST_F(GenericPopupTest, TheLockScreenShowsWhyATabIsLocked) {
    auto& lock = *LockScreen::Instance();
    lock.Show("Reach stage 3 to open the cards");
    EXPECT_EQ(lock.txtMessage->Text(), "Reach stage 3 to open the cards");
    EXPECT_EQ(manager->CurScreen().Get(), &lock);
    EXPECT_TRUE(lock.Owner().ActiveSelf());
    EXPECT_TRUE(views::CanvasOf(lock)->Enabled());
}
