/*
 * Builds small widget trees by hand and checks what a player would see: sizes, label texts,
 * sprites and active flags. The fixture supplies the objects and the frames, sixty to a second, so
 * 61 steps mean one second and a frame to spare. Bars, count-downs and rolling numbers are read
 * both right after a call and after some frames, which separates immediate changes from animated
 * ones. The dot tests feed the icon a check whose answer and call count live in the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/LevelProgressBar.h"
#include "foundation/NotifyIcon.h"
#include "foundation/NumberTx.h"
#include "foundation/ProgressBar.h"
#include "foundation/ResourceRewardGroup.h"

using namespace engine;

namespace {

constexpr int64_t kMinute = 60 * kTicksPerSecond;

// The fill runs from 20 to 520 units wide, so on a 0 to 100 bar each point adds 5 units to the
// minimum of 20.
struct BarTest : WidgetFixture {
    ProgressBar* bar = nullptr;
    Label* label = nullptr;
    SceneObject* full = nullptr;
    RectTransform* fill = nullptr;

    void SetUp() override {
        WidgetFixture::SetUp();
        SceneObject& o = Make("Bar", {}, {600, 40});
        SceneObject& fillObject = Make("Fill", {}, {0, 40}, &o);
        fill = fillObject.GetComponent<RectTransform>();
        full = &Make("Full", {}, {40, 40}, &o);
        label = &Make("Value", {}, {200, 40}, &o).AddComponent<Label>();
        bar = &o.AddComponent<ProgressBar>();
        bar->barRec = fill;
        bar->valueTx = label;
        bar->fullAlert = full;
        bar->minWidth = 20;
        bar->maxWidth = 520;
        // Lays the tree out now, so sizes can be read without waiting for a frame.
        ui.LayoutNow();
    }
    float Width() const { return fill->Size().x; }
};

TEST_F(BarTest, ValuesMapToSizesLabelsAndTheFullMarker) {
    struct Case {
        float value;
        float width;
        const char* text;
        bool full;
    };
    bar->Init(0, 100);
    // Half way gives 20 + 0.5 * 500 = 270. Values outside the range are clamped for the width
    // only: 150 stops at 520 yet the label still reads 150/100. A null text means the label is not
    // checked.
    for (const Case& c : {Case{50, 270, "50/100", false}, Case{150, 520, "150/100", true}, Case{-5, 20, nullptr, false},
                          Case{100, 520, "100/100", true}}) {
        bar->UpdateValue(c.value);
        EXPECT_FLOAT_EQ(Width(), c.width) << c.value;
        if (c.text) {
            EXPECT_EQ(label->Text(), c.text);
        }
        EXPECT_EQ(full->ActiveSelf(), c.full) << c.value;
    }
    // Equal bounds have no width to divide: the bar shows empty rather than a broken size.
    bar->Init(5, 5);
    bar->UpdateValue(5.f);
    EXPECT_FLOAT_EQ(Width(), 20);
    EXPECT_FLOAT_EQ(bar->ValueToProgress(7), 0);
}

TEST_F(BarTest, AHiddenBarIgnoresUpdatesAndANewValueCancelsARunningChange) {
    bar->Init(0, 100);
    bar->UpdateValue(10.f);
    bar->Owner().SetActive(false);
    bool done = false;
    // An update on a hidden bar is dropped, not postponed: after showing it again neither the
    // value nor the callback arrives.
    bar->UpdateValue(90.f, true, [&] { done = true; });
    bar->Owner().SetActive(true);
    Steps(30);
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(bar->CurValue(), 10);

    bar->UpdateValue(100.f, true, [&] { done = true; });
    // One frame gets the smooth change under way, so the next call interrupts it and does not
    // merely replace a queued one.
    Step();
    bar->UpdateValue(30.f);  // at once: the smooth change to 100 must not land afterwards
    Steps(30);
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(Width(), 170);
    EXPECT_EQ(label->Text(), "30/100");
    EXPECT_FLOAT_EQ(bar->CurValue(), 30);

    bar->UpdateValue(50.f, true, [&] { done = true; });
    // Twelve frames, 0.2 s, are enough for a smooth change to finish and report.
    Steps(12);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Width(), 270);
    EXPECT_FLOAT_EQ(bar->CurValue(), 50);
}

TEST_F(BarTest, ACountDownEmptiesOnTheClockAndOnlyTheLatestOneRuns) {
    bar->SetCountDown(30 * kMinute, 60 * kMinute);
    // A count-down sets the bar to remaining over total, here 30 of 60 minutes, before any frame
    // runs.
    EXPECT_FLOAT_EQ(bar->CurValue(), 0.5f);
    Steps(61);
    // One second off an hour-long total is 1/3600, about 0.00028. The tolerance is far smaller, so
    // a missed or doubled second would fail.
    EXPECT_NEAR(bar->CurValue(), 0.5f - 1.f / 3600, 1e-5);

    bar->SetCountDown(2 * kTicksPerSecond, 4 * kTicksPerSecond);
    EXPECT_FLOAT_EQ(bar->CurValue(), 0.5f);
    Steps(61);
    // One of four seconds is left, 0.25; the earlier count-down would have written nearly 0.5.
    EXPECT_NEAR(bar->CurValue(), 0.25f, 0.01f);  // the old half-hour count-down no longer writes
    Steps(130);
    EXPECT_FLOAT_EQ(bar->CurValue(), 0);
    EXPECT_FALSE(bar->CountingDown());

    bar->UpdateValue(0.7f);
    bar->SetCountDown(kMinute, 0);  // a broken total leaves the bar alone
    EXPECT_FLOAT_EQ(bar->CurValue(), 0.7f);
    EXPECT_FALSE(bar->CountingDown());
    // Nothing remaining out of a valid total empties the bar at once and starts no count-down,
    // unlike the zero total above.
    bar->SetCountDown(0, kMinute);
    EXPECT_FLOAT_EQ(bar->CurValue(), 0);
    EXPECT_FALSE(bar->CountingDown());

    // Time already up ends a count-down still running, so the bar stays empty.
    bar->SetCountDown(30 * kMinute, 60 * kMinute);
    bar->SetCountDown(0, kMinute);
    Steps(61);
    EXPECT_FLOAT_EQ(bar->CurValue(), 0);
    EXPECT_FALSE(bar->CountingDown());
}

TEST_F(BarTest, ARewardRowShowsGoldGemAndCrystalChipsInOrder) {
    SceneObject& chip = Make("Chip");
    auto& item = chip.AddComponent<ResourceRewardItem>();
    item.quantityTx = &Make("Amount", {}, {100, 40}, &chip).AddComponent<Label>();
    item.icon = &Make("Icon", {}, {40, 40}, &chip).AddComponent<Image>();
    item.resourceIconSubfix = "_icon";
    // The template stays inactive and serves only as the source of the row's chips.
    chip.SetActive(false);
    SceneObject& row = Make("Row");
    row.AddComponent<SimpleList>().itemPrefab = &chip;
    auto& group = row.AddComponent<ResourceRewardGroup>();
    auto chips = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < row.ChildCount(); ++i) {
            // Inactive children are not visible chips, so they stay out of the result.
            if (!row.Child(i).ActiveSelf()) continue;
            auto* c = row.Child(i).GetComponent<ResourceRewardItem>();
            out.push_back(c->icon->sprite + "=" + c->quantityTx->Text());
        }
        return out;
    };
    RewardConfig reward;
    reward.gem = 5;
    // Coins have no chip in this row, so this amount must not show up in either result.
    reward.coin = 99;
    group.SetData(&reward);
    EXPECT_EQ(chips(), (std::vector<std::string>{"GEM_icon=5"}));
    // Gold is zero in this reward and is left out by default; the flag forces its chip, which
    // comes first.
    group.showZeroGold = true;
    reward.crystal = 1500;
    group.SetData(&reward);
    EXPECT_EQ(chips(), (std::vector<std::string>{"GOLD_icon=0", "GEM_icon=5", "CRYSTAL_icon=1.5K"}));
    // Null data leaves the row as it was, so the three chips remain.
    group.SetData(nullptr);
    EXPECT_EQ(chips().size(), 3u);
}

TEST_F(BarTest, TheLevelTrackPlacesItsMarkerBetweenStops) {
    SceneObject& track = Make("Track", {}, {720, 60});
    auto& level = track.AddComponent<LevelProgressBar>();
    SceneObject& marker = Make("Marker", {}, {40, 40}, &track);
    level.progressImg = &marker.AddComponent<Image>();
    level.progressBarImg = &Make("Fill", {}, {718, 20}, &track).AddComponent<Image>();
    for (int i = 0; i < 6; ++i) level.levelTx.emplace_back(&Make("L", {}, {40, 40}, &track).AddComponent<Label>());
    // Six labels starting at level 6 run up to 11.
    level.Init(6);
    EXPECT_EQ(level.levelTx[5]->Text(), "11");
    struct Case {
        int level;
        float value, x, fill;
    };
    // The marker moves towards smaller x as the level rises, 141.6 units per level from 359. Level
    // 8 at half way is 2.5 levels in: 359 - 354 = 5, and the fill is the same 354 over the bar's
    // width of 718.
    for (const Case& c : {Case{8, 0.5f, 5, 354.f / 718}, Case{6, 0, 359, 0}, Case{10, 1, -349, 708.f / 718}}) {
        level.SetValue(c.level, c.value);
        EXPECT_NEAR(marker.GetComponent<RectTransform>()->anchoredPosition.x, c.x, 1e-3) << c.level;
        EXPECT_NEAR(level.progressBarImg->fillAmount, c.fill, 1e-5) << c.level;
    }
    // The last stop fills only 708/718, so a completely full bar needs its own call.
    level.SetFull();
    EXPECT_FLOAT_EQ(level.progressBarImg->fillAmount, 1);
}

TEST_F(BarTest, ANumberRollsThroughCompactValuesAndEndsExactly) {
    SceneObject& o = Make("Gold");
    auto& text = o.AddComponent<Label>();
    auto& number = o.AddComponent<NumberTx>();
    number.SetValue(1'000'000);
    std::vector<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        Step();
        seen.push_back(text.Text());
    }
    EXPECT_EQ(seen.back(), "1M");
    EXPECT_EQ(number.CurValue(), 1'000'000);
    // A text in thousands on the way to 1M shows that the number rolled and did not jump.
    const bool compact = std::any_of(seen.begin(), seen.end(), [](const std::string& s) { return s.back() == 'K'; });
    EXPECT_TRUE(compact);
    // A new value mid-roll goes on from what is shown.
    number.SetValue(0);
    Steps(20);
    number.SetValue(2'000'000);
    // Read before any frame: the new target is set, but the current value is still the one the
    // roll to zero had reached.
    const int64_t from = number.CurValue();
    EXPECT_GT(from, 0);
    EXPECT_LT(from, 1'000'000);
    Steps(60);
    EXPECT_EQ(text.Text(), "2M");
    // Without the effect the text changes inside the call, so no frame is needed before reading
    // it.
    number.useChangeFx = false;
    number.SetValue(1234);
    EXPECT_EQ(text.Text(), "1.23K");
}

struct DotTest : WidgetFixture {
    NotifyIcon* icon = nullptr;
    SceneObject* screen = nullptr;
    bool ready = false;
    // Counts calls of the check, which exposes a second loop running beside the first.
    int asked = 0;
    void SetUp() override {
        WidgetFixture::SetUp();
        screen = &Make("Screen");
        SceneObject& o = Make("Dot", {}, {30, 30}, screen);
        o.AddComponent<Image>();
        icon = &o.AddComponent<NotifyIcon>();
    }
    // The returned function reads the fixture's fields when called, so a test changes the answer
    // later just by setting ready.
    std::function<bool()> Check() {
        return [this] {
            ++asked;
            return ready;
        };
    }
};

TEST_F(DotTest, TheDotFollowsItsCheckOnGameTimeAndStaysAwayOnceNoticed) {
    icon->SetCheckFunction(Check());
    EXPECT_FALSE(icon->Shown());  // within the same call
    ready = true;
    Steps(61);
    EXPECT_TRUE(icon->Shown());

    ready = false;
    engine.SetTimeScale(0);
    Steps(180);
    EXPECT_TRUE(icon->Shown());  // paused: not refreshed
    engine.SetTimeScale(1);
    Steps(61);
    EXPECT_FALSE(icon->Shown());

    // The check would now say yes, so only the noticed mark keeps the dot away.
    ready = true;
    icon->SetNoticed(true);
    Steps(120);
    EXPECT_FALSE(icon->Shown());
    EXPECT_FALSE(icon->Checking());
}

TEST_F(DotTest, OneCheckRunsAtATimeAndItResumesWhenShownAgain) {
    icon->SetCheckFunction(Check());
    icon->SetNoticed(false);
    // Repeating the call must not start another loop: one check a second gives about ten in ten
    // seconds, two loops would give about twenty.
    icon->SetNoticed(false);
    asked = 0;
    Steps(600);  // ten seconds
    EXPECT_GE(asked, 9);
    EXPECT_LE(asked, 11);

    // The parent is hidden, not the dot itself, and that alone stops the checks.
    screen->SetActive(false);
    EXPECT_FALSE(icon->Checking());
    // The answer changes while nothing is checking, so a dot shown right on return proves that a
    // fresh check ran.
    ready = true;
    Steps(120);
    screen->SetActive(true);
    EXPECT_TRUE(icon->Checking());
    EXPECT_TRUE(icon->Shown());  // the first check runs as it comes back

    // A noticed dot stays away when its screen comes back.
    icon->SetNoticed(true);
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_FALSE(icon->Checking());
    EXPECT_FALSE(icon->Shown());
}

}  // namespace
