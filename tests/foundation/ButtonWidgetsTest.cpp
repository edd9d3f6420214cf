/*
 * Drives the button widgets one at a time, with the services they call replaced by lambdas that
 * record sounds and alerts or supply balances, ownership and video callbacks. ButtonTest holds the
 * shared recording, and the hold, price and video fixtures derive from it and build their widget
 * on top. Input takes one of three routes: pointer events queued through the engine, handlers
 * called directly, or Button::Click. Time-based behaviour advances only through Step and Steps.
 * The services are static hooks whose lambdas capture the running fixture, so they may be called
 * only while that fixture is alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ButtonUtilities.h"
#include "foundation/HoldToClickButton.h"
#include "foundation/LockButton.h"
#include "foundation/MapStageItem.h"
#include "foundation/ResourceButton.h"
#include "foundation/VideoButton.h"

using namespace engine;

namespace {

// Sounds and alerts are kept by name in the order they were asked for, so a test can check both
// that something was played or shown and that nothing else was.
struct ButtonTest : WidgetFixture {
    std::vector<std::string> sounds, alerts;
    void SetUp() override {
        WidgetFixture::SetUp();
        WidgetServices::playSound = [this](const std::string& name, float, float, bool) { sounds.push_back(name); };
        WidgetServices::showAlertByKey = [this](const std::string& key, float) { alerts.push_back(key); };
    }
    SceneObject& MakeButton(const std::string& name, Vec2 at = {}) {
        SceneObject& o = Make(name, at, {200, 100});
        o.AddComponent<Image>();
        o.AddComponent<Button>();
        return o;
    }
    // Emits one tutorial notice. The step is the same in every call; only the target, which may be
    // null, and the show flag vary.
    static void Tell(SceneObject* target, bool isShow) {
        WidgetServices::TutorialState().Emit(TUTORIAL::USE_COIN, Ref<SceneObject>(target), isShow);
    }
};

// A notice naming a target with ButtonUtilities disables the other buttons that have
// ButtonUtilities. Here Shop stays enabled, Play is switched off, and Plain is left alone.
TEST_F(ButtonTest, TheTutorialGateLeavesOnlyTheTargetWorking) {
    SceneObject& play = MakeButton("Play", {0, 300});
    play.AddComponent<ButtonUtilities>();
    SceneObject& shop = MakeButton("Shop", {0, -300});
    // A sound other than the default "Click" shows that the name is taken from the component.
    shop.AddComponent<ButtonUtilities>().clickSound = "Buy";
    SceneObject& plain = MakeButton("Plain", {300, 0});
    int shopClicks = 0;
    shop.GetComponent<Button>()->onClick.Add([&] { ++shopClicks; });

    Tell(&shop, true);
    EXPECT_FALSE(play.GetComponent<Button>()->Enabled());
    EXPECT_TRUE(shop.GetComponent<Button>()->Enabled());
    EXPECT_TRUE(plain.GetComponent<Button>()->Enabled());  // no utilities: not gated

    Push(InputKind::PointerDown, At(0, 300));
    Step();
    Steps(10);
    EXPECT_FLOAT_EQ(play.LocalScale().x, 1);  // a gated button gives no squash...
    Push(InputKind::PointerUp, At(0, 300));
    Step();
    EXPECT_TRUE(sounds.empty());  // ...and no sound
    // The press has ten frames to grow the button to 1.2 and the release ten more to bring it back
    // to 1. The whole gesture must give exactly one sound and one click.
    Push(InputKind::PointerDown, At(0, -300));
    Steps(10);
    EXPECT_FLOAT_EQ(shop.LocalScale().x, 1.2f);
    Push(InputKind::PointerUp, At(0, -300));
    Steps(10);
    EXPECT_FLOAT_EQ(shop.LocalScale().x, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Buy"}));
    EXPECT_EQ(shopClicks, 1);

    // A target without utilities changes nothing; the hide notice opens everything again.
    Tell(&plain, true);
    EXPECT_FALSE(play.GetComponent<Button>()->Enabled());
    Tell(&shop, false);
    EXPECT_TRUE(play.GetComponent<Button>()->Enabled());
    Tell(&shop, true);
    // A show notice without a target also lifts the gate, just as the hide notice does.
    Tell(nullptr, true);
    EXPECT_TRUE(play.GetComponent<Button>()->Enabled());

    // One made while a step shows is not told until the next notice.
    Tell(&shop, true);
    SceneObject& late = MakeButton("Late", {300, 300});
    late.AddComponent<ButtonUtilities>();
    EXPECT_TRUE(late.GetComponent<Button>()->Enabled());
    late.GetComponent<Button>()->Click();
    EXPECT_EQ(sounds.back(), "Click");
}

// Records two separate things: clicks counts what reached the Button, and released collects the
// count reported at the end of each hold.
struct HoldTest : ButtonTest {
    SceneObject* object = nullptr;
    HoldToClickButton* hold = nullptr;
    int clicks = 0;
    std::vector<int> released;
    void SetUp() override {
        ButtonTest::SetUp();
        object = &MakeButton("Plus");
        object->GetComponent<Button>()->onClick.Add([this] { ++clicks; });
        hold = &object->AddComponent<HoldToClickButton>();
        hold->onRelease = [this](int n) { released.push_back(n); };
    }
    // The engine outlives this fixture's members and ends a hold still held as it goes.
    void TearDown() override {
        hold->onRelease = {};
        ButtonTest::TearDown();
    }
    // Calls the handler directly, without a raycast or the Button hearing the press. The clicks
    // counted in these tests therefore come from the hold's repeats and not from an ordinary tap.
    void Press() {
        PointerEvent e;
        hold->OnPointerDown(e);
    }
    void Release() {
        PointerEvent e;
        hold->OnPointerUp(e);
    }
    // Holds for the given real seconds in frames of 1/100 s.
    void HoldFor(double seconds) { Steps(static_cast<int>(seconds * 100 + 0.5), 0.01); }
};

// The interval starts at 0.15 s and is multiplied by 0.8 after every 15 clicks, up to nine times.
// It is 0.12 at 15 clicks and about 0.0201 at 135, and it must be the same at 151, past the point
// where a tenth step would come.
TEST_F(HoldTest, RepeatsStartAfterTheTriggerAndSpeedUpNineTimes) {
    Press();
    HoldFor(0.4);
    Release();
    EXPECT_EQ(clicks, 0);
    // A hold that ends before the trigger still reports, with a count of zero.
    EXPECT_EQ(released, (std::vector<int>{0}));

    Press();
    HoldFor(0.52);
    EXPECT_EQ(clicks, 1);  // the first repeat comes with the trigger
    while (hold->ClickCount() < 15) Step(0.01);
    EXPECT_NEAR(hold->CurrentInterval(), 0.12f, 1e-6);
    while (hold->ClickCount() < 135) Step(0.01);
    const float last = hold->CurrentInterval();
    EXPECT_NEAR(last, 0.15f * std::pow(0.8f, 9), 1e-6);
    while (hold->ClickCount() < 151) Step(0.01);
    EXPECT_FLOAT_EQ(hold->CurrentInterval(), last);
    hold->SetEnabled(false);  // ends the hold with the count so far
    EXPECT_EQ(released.back(), 151);
    EXPECT_FALSE(hold->ButtonPressed());
    // Ending the hold also puts the interval back to its start, so the next hold does not begin at
    // full speed.
    EXPECT_FLOAT_EQ(hold->CurrentInterval(), 0.15f);
}

// Covers two ways of being blocked. A button that is not interactable when pressed never starts a
// hold, while one gated in the middle of a hold only pauses.
TEST_F(HoldTest, ALockedOrGatedButtonDoesNotRepeat) {
    object->GetComponent<Button>()->interactable = false;
    Press();
    HoldFor(1);
    EXPECT_FALSE(hold->ButtonPressed());
    EXPECT_EQ(clicks, 0);

    object->GetComponent<Button>()->interactable = true;
    object->AddComponent<ButtonUtilities>();
    SceneObject& other = MakeButton("Other", {0, 400});
    other.AddComponent<ButtonUtilities>();
    Press();
    HoldFor(0.6);
    // Compared with a stored count, because the exact number of repeats in 0.6 s is not the point
    // here.
    const int before = clicks;
    EXPECT_GE(before, 1);
    Tell(&other, true);  // a tutorial step points elsewhere mid-hold
    HoldFor(1);
    EXPECT_EQ(clicks, before);
    Tell(&other, false);
    // There is no new Press, so these clicks can come only from the hold that was paused. 0.3 s
    // covers even the longest interval of 0.15 s.
    HoldFor(0.3);
    EXPECT_GT(clicks, before);
}

// Two widgets share one button, and their handlers are called directly, so neither depends on hit
// testing or on the other's events.
TEST_F(ButtonTest, PressedLabelsGreyAndALongPressSwallowsItsClick) {
    SceneObject& o = MakeButton("Buy");
    std::vector<Label*> labels;
    for (int i = 0; i < 3; ++i) labels.push_back(&Make("Text", {}, {50, 20}, &o).AddComponent<Label>());
    auto& text = o.AddComponent<ButtonWithText>();
    auto& drag = o.AddComponent<ButtonNonClickWhenDrag>();
    int clicks = 0;
    drag.onClick.Add([&] { ++clicks; });
    PointerEvent e;
    const float grey = 220.f / 255.f;
    struct Case {
        int number;
        int greyed;
    };
    // The number is set anew before each press. 0 greys only the first label, 2 greys the first
    // two and -1 greys none; the release must restore the first label to full colour.
    for (const Case c : {Case{0, 1}, Case{2, 2}, Case{-1, 0}}) {
        text.TextObjectNumber = c.number;
        text.OnPointerDown(e);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(labels[i]->color.r, i < c.greyed ? grey : 1.f) << c.number;
        text.OnPointerUp(e);
        EXPECT_FLOAT_EQ(labels[0]->color.r, 1);
    }

    // The first press lasts 20 frames and clicks; the second lasts 40 frames and its click is
    // swallowed, which leaves the count at 1. IsHolding still reads true after that release and
    // click.
    drag.OnPointerDown(e);
    Steps(20);
    drag.OnPointerUp(e);
    drag.OnPointerClick(e);
    drag.OnPointerDown(e);
    Steps(40);
    drag.OnPointerUp(e);
    drag.OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(drag.IsHolding());
}

TEST_F(ButtonTest, AStageCardShowsItsPictureAndNumber) {
    // Keys other than the stage number come back unchanged, so the description label shows the key
    // it asked for. The stage text is filled in through its {0} placeholder, giving "Stage 3".
    WidgetServices::getString = [](const std::string& key) {
        return key == "HOME_STAGE_NUMBER" ? std::string("Stage {0}") : key;
    };
    MapStageItem::gameMode = [] { return 2; };
    SceneObject& o = MakeButton("Card");
    auto& card = o.AddComponent<MapStageItem>();
    card.stageImg = &Make("Picture", {}, {10, 10}, &o).AddComponent<Image>();
    card.stageTx = &Make("Stage", {}, {10, 10}, &o).AddComponent<Label>();
    card.desTx = &Make("Des", {}, {10, 10}, &o).AddComponent<Label>();
    card.SetData(MapStageItemData{1, 3});
    EXPECT_EQ(card.stageImg->sprite, "Mapstage3");
    EXPECT_EQ(card.stageTx->Text(), "Stage 3");
    EXPECT_EQ(card.desTx->Text(), "HOME_STAGE_DES_2");
    // The hook is static and would otherwise carry over into later tests.
    MapStageItem::gameMode = {};
}

// The bare object has no Button to click, and the component must switch itself off as it is added
// instead of failing later.
TEST_F(ButtonTest, AHoldToClickWithoutAButtonStaysOff) {
    SceneObject& o = Make("Bare");
    auto& hold = o.AddComponent<HoldToClickButton>();
    EXPECT_FALSE(hold.Enabled());
}

// The lock state and the picture are separate: isLock and the choice of tap callback change at
// once, while the groups and the icon follow only when the unlock animation ends. Locking has no
// such delay.
TEST_F(ButtonTest, LockingSwitchesAtOnceAndUnlockingAnimatesFirst) {
    SceneObject& o = MakeButton("Feature");
    SceneObject& locked = Make("Locked", {}, {10, 10}, &o);
    SceneObject& open = Make("Open", {}, {10, 10}, &o);
    SceneObject& iconObject = Make("Lock", {}, {40, 40}, &o);
    auto& icon = iconObject.AddComponent<LockIcon>();
    icon.lockPin = &Make("Pin", {}, {20, 20}, &iconObject);
    auto& lock = o.AddComponent<LockButton>();
    lock.lockGroup = &locked;
    lock.unlockGroup = &open;
    lock.lockIcon = &icon;
    std::vector<std::string> taps;
    lock.SetOnClickLock([&] { taps.push_back("locked"); });
    lock.SetOnClickUnLock([&] { taps.push_back("open"); });

    lock.SetLock(false);  // from unlocked: at once
    EXPECT_TRUE(open.ActiveSelf());
    EXPECT_FALSE(locked.ActiveSelf());
    lock.SetLock(true);
    EXPECT_TRUE(locked.ActiveSelf());
    EXPECT_FLOAT_EQ(iconObject.GetComponent<CanvasGroup>()->alpha, 1);
    o.GetComponent<Button>()->Click();

    lock.SetLock(false);
    EXPECT_FALSE(lock.isLock);
    EXPECT_TRUE(locked.ActiveSelf());  // still showing while the shackle turns
    // Tapped in the middle of the animation. The button still looks locked, yet this tap must
    // already reach the unlocked callback, which is why taps ends with "open".
    o.GetComponent<Button>()->Click();
    // 70 frames, a little over a second, let the animation finish: the groups swap, the icon fades
    // to 0 and the pin rests at -60 degrees.
    Steps(70);
    EXPECT_FALSE(locked.ActiveSelf());
    EXPECT_TRUE(open.ActiveSelf());
    EXPECT_FLOAT_EQ(iconObject.GetComponent<CanvasGroup>()->alpha, 0);
    EXPECT_NEAR(icon.lockPin->LocalRotation(), -60, 1e-3);
    EXPECT_EQ(taps, (std::vector<std::string>{"locked", "open"}));
}

// The balance and battle hooks read gold and inBattle when they are called, so a test can change
// either before the widget asks. Resources other than gold report 0.
struct PriceTest : ButtonTest {
    int64_t gold = 100;
    bool inBattle = false;
    SceneObject* object = nullptr;
    ResourceButton* price = nullptr;
    Label* label = nullptr;
    int paid = 0;
    void SetUp() override {
        ButtonTest::SetUp();
        WidgetServices::balance = [this](RESOURCE_TYPE t) { return t == RESOURCE_TYPE::GOLD ? gold : int64_t{0}; };
        WidgetServices::hasBattleMap = [this] { return inBattle; };
    }
    // The object is inactive while the widget is wired, so type, label, image and sprites are in
    // place by the time it is switched on.
    ResourceButton& Build(RESOURCE_TYPE type) {
        object = &MakeButton("Buy");
        object->SetActive(false);
        label = &Make("Price", {}, {100, 50}, object).AddComponent<Label>();
        price = &object->AddComponent<ResourceButton>();
        price->type = type;
        price->priceTx = label;
        price->btImg = object->GetComponent<Image>();
        price->enableBtSprite = "ui/button_green";
        price->disableBtSprite = "ui/button_grey";
        price->onBtClick.Add([this] { ++paid; });
        object->SetActive(true);
        return *price;
    }
    void Tap() { object->GetComponent<Button>()->Click(); }
};

TEST_F(PriceTest, APriceWithinTheBalanceIsEnoughAndADisabledButtonIsSilent) {
    ResourceButton& b = Build(RESOURCE_TYPE::GOLD);
    EXPECT_EQ(b.Resource(), 100);
    // Both ends count as affordable: a price of 0 and a price equal to the balance of 100. At 101
    // the sprite turns grey and a tap raises the alert instead of paying.
    for (int64_t p : {int64_t{0}, int64_t{100}}) {
        b.SetPice(p);
        EXPECT_TRUE(b.IsEnought()) << p;
    }
    EXPECT_EQ(object->GetComponent<Image>()->sprite, "ui/button_green");
    Tap();
    EXPECT_EQ(paid, 1);
    b.SetPice(101);
    EXPECT_EQ(object->GetComponent<Image>()->sprite, "ui/button_grey");
    Tap();
    EXPECT_EQ(alerts, (std::vector<std::string>{"ALERT_LACK_GOLD"}));
    // A price of 5 is affordable, so the grey sprite and the silence come from SetEnable(false)
    // alone. The tap neither pays nor adds a second alert.
    b.SetPice(5);
    b.SetEnable(false);
    EXPECT_EQ(object->GetComponent<Image>()->sprite, "ui/button_grey");
    Tap();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(alerts.size(), 1u);
}

// With inBattle false the coin button starts from 0, so a price of 1 is too high. A direct notice
// of 50 then replaces that balance and makes the same price affordable.
TEST_F(PriceTest, ACoinButtonOutsideABattleNeverHearsABalance) {
    ResourceButton& b = Build(RESOURCE_TYPE::COIN);
    b.SetPice(1);
    EXPECT_EQ(b.Resource(), 0);
    Tap();
    EXPECT_EQ(alerts, (std::vector<std::string>{"ALERT_LACK_COIN"}));
    b.OnResourceChange(RESOURCE_TYPE::COIN, 50);  // a battle's notice
    EXPECT_TRUE(b.IsEnought());
}

TEST_F(PriceTest, APriceRollsToItsNewValueAndALaterPriceWins) {
    ResourceButton& b = Build(RESOURCE_TYPE::GOLD);
    b.SetPice(5000);
    // The second argument asks for a roll, which counts from 5000 down and must have landed on
    // exactly 0 after 28 frames.
    b.SetPice(0, true);
    Steps(28);  // 0.47 s
    EXPECT_EQ(label->Text(), "0");

    b.SetPice(9000, true);
    Steps(5);
    b.SetPice(40);  // at once, while the roll to 9000 still runs
    // 40 frames are more than the 28 that were enough for a roll, so if the one to 9000 were still
    // writing to the label it would have replaced the 40 by now.
    Steps(40);
    EXPECT_EQ(label->Text(), "40");
}

// The stubbed video service keeps the callback in pendingVideo instead of playing anything, so a
// test decides when, or whether, the video counts as watched. The observer stub reports ads as
// ready at once.
struct VideoTest : ButtonTest {
    bool removeAds = false;
    std::function<void()> pendingVideo;
    int rewards = 0;
    VideoButton* video = nullptr;
    void SetUp() override {
        ButtonTest::SetUp();
        WidgetServices::hasProduct = [this](const std::string& code) { return removeAds && code == "REMOVE_ADS"; };
        WidgetServices::addAdsObserver = [](Ref<VideoButton> b) { b->VideoAdsStatusChangeEvent(true); };
        WidgetServices::showRewardedVideo = [this](std::function<void()> done) { pendingVideo = std::move(done); };
        SceneObject& o = MakeButton("Watch");
        Make("AdMark", {}, {20, 20}, &o);
        video = &o.AddComponent<VideoButton>();
        video->adsIcon = o.Find("AdMark");
        video->activeSprite = "ui/button_green";
        video->inactiveSprite = "ui/button_grey";
    }
    void Tap() { video->GetComponent<Button>()->Click(); }
};

TEST_F(VideoTest, AReadyVideoPaysWhenWatchedAndNotAfterDisable) {
    video->Enable([this] { ++rewards; });
    EXPECT_EQ(video->State(), VIDEO_BT_STATE::ACTIVE);
    EXPECT_TRUE(video->adsIcon->ActiveSelf());
    Tap();
    // ASSERT rather than EXPECT, because calling an empty std::function throws.
    ASSERT_TRUE(pendingVideo);
    pendingVideo();
    EXPECT_EQ(rewards, 1);

    Tap();
    video->Disable();
    // The video finishes after the offer was withdrawn. Its late callback must not pay, so rewards
    // stays at 1.
    pendingVideo();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(video->GetComponent<Image>()->sprite, "ui/button_grey");

    video->Enable([this] { ++rewards; });
    // The offer is open but the ads have become unavailable, so the tap gives an alert.
    video->VideoAdsStatusChangeEvent(false);
    Tap();
    EXPECT_EQ(alerts, (std::vector<std::string>{"ALERT_VIDEO_NOT_READY"}));
}

TEST_F(VideoTest, BuyingNoAdsWhileAnOfferIsOpenMakesItFreeAfterTheSave) {
    // Emptied before Enable, which is where the button joins the list; clearing later would drop
    // the button and Notify would not reach it.
    UserDataChangeListeners::Clear();
    video->Enable([this] { ++rewards; });
    removeAds = true;
    UserDataChangeListeners::Notify();
    EXPECT_EQ(video->State(), VIDEO_BT_STATE::REMOVE_ADS);
    EXPECT_FALSE(video->adsIcon->ActiveSelf());
    Tap();
    EXPECT_EQ(rewards, 1);
    // Still empty: the reward was paid without a video being requested.
    EXPECT_FALSE(pendingVideo);
    video->Disable();
    EXPECT_FALSE(UserDataChangeListeners::Contains(*video));
}

// The view listener is attached before Enable so that it sees the first change. Exactly one
// REMOVE_ADS entry means that the button never passes through ACTIVE, even with the ads stub
// reporting ready.
TEST_F(VideoTest, AnOwnerOfNoAdsIsPaidAtOnce) {
    removeAds = true;
    std::vector<VIDEO_BT_STATE> views;
    video->onViewChange.Add([&](VIDEO_BT_STATE s) { views.push_back(s); });
    video->Enable([this] { ++rewards; });
    EXPECT_FALSE(video->adsIcon->ActiveSelf());
    Tap();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(pendingVideo);
    EXPECT_EQ(views, (std::vector<VIDEO_BT_STATE>{VIDEO_BT_STATE::REMOVE_ADS}));
}

}  // namespace
