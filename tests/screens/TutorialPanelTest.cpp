// The tutorial panel on its shipped template: talks, pointing, the button gate and the spotlight.
#include <gtest/gtest.h>

#include <cmath>

#include "TutorialFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ConfirmPopup.h"

using namespace tuttest;
using engine::RectTransform;
using engine::Vec2;

namespace {

float AnchoredX(engine::SceneObject& o) { return o.GetComponent<RectTransform>()->anchoredPosition.x; }
Vec2 Anchored(engine::SceneObject& o) { return o.GetComponent<RectTransform>()->anchoredPosition; }

// Where a button's centre falls in the panel's own space (its children are anchored at its centre).
Vec2 InPanel(engine::SceneObject& panel, engine::SceneObject& target) {
    const engine::Rect r = target.GetComponent<RectTransform>()->LocalRect();
    const engine::Rect own = panel.GetComponent<RectTransform>()->LocalRect();
    // The target's centre goes to world space through its own matrix and into the panel's space
    // through the inverse of the panel's. Taking off the panel's centre then gives the same origin
    // that the children's anchoredPosition counts from.
    return panel.WorldMatrix().Inverse().Apply(target.WorldMatrix().Apply(r.Center())) - own.Center();
}

// Allows one canvas unit on each axis. The label tells the calls apart, because a failure is
// reported at the lines in here and not at the caller's.
void ExpectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1.f) << what;
    EXPECT_NEAR(a.y, b.y, 1.f) << what;
}

}  // namespace

// The waits follow two clocks: the slide, which is over within 0.5 s each way, and the typing,
// which takes the line's size divided by kTypeSpeed, with 0.1 s added as a margin.
TEST_F(TutorialFixture, ATalkSlidesInTypesEachLineWaitsForATapAndLeaves) {
    const std::vector<std::string> lines = GamePlayUtil::GetTutDialogList("TUT_OPEN_SCENE_1");
    // CurIndex() has to reach 1 further down, which takes a second line.
    ASSERT_GE(lines.size(), 2u);
    int completions = 0;
    Panel().StartTut(TUTORIAL::OPEN_SCENE);
    Panel().ShowNPC(
        TUTORIAL::OPEN_SCENE, RkTutScript::NPC_CHAR_ZADE, true, [&completions] { ++completions; }, "car");
    TutNPC& zade = Left();
    EXPECT_TRUE(Panel().IsNpcShowing());
    EXPECT_FALSE(Right().IsShowing());
    EXPECT_EQ(zade.npcNameTx->Text(), "Zade");
    EXPECT_EQ(RigAnimation(zade), "car");
    EXPECT_TRUE(notices.back().show);

    // Taps while it slides in are ignored; then the first line types out on its own.
    StepFor(0.2);
    TapScreen(zade);
    // -1 means that no line has begun; had the tap counted, the talk would have moved on.
    EXPECT_EQ(zade.CurIndex(), -1);
    StepFor(0.3);
    EXPECT_NEAR(AnchoredX(*zade.npcHolder), 0, 0.5f);
    ASSERT_TRUE(zade.IsSpeaking());
    EXPECT_EQ(RigAnimation(zade), "car") << "a special opening keeps playing while the line is typed";
    TapScreen(zade);
    EXPECT_EQ(zade.CurIndex(), 0) << "a tap while typing is ignored";
    EXPECT_LT(DialogShown(zade).size(), lines[0].size());

    StepFor(lines[0].size() / TutNPC::kTypeSpeed + 0.1);
    EXPECT_FALSE(zade.IsSpeaking());
    EXPECT_EQ(DialogShown(zade), lines[0]);
    EXPECT_EQ(RigAnimation(zade), "idle");
    TapScreen(zade);
    EXPECT_EQ(zade.CurIndex(), 1);
    EXPECT_TRUE(zade.IsSpeaking());

    // After the last line's tap it slides off; it counts as showing until it is gone.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The tap above has already dismissed lines[0], so the loop starts at 1. Each pass lets
        // its line finish before tapping, since a tap during typing is ignored and would leave the
        // talk one line behind.
        StepFor(lines[i].size() / TutNPC::kTypeSpeed + 0.1);
        TapScreen(zade);
    }
    StepFor(0.3);
    EXPECT_TRUE(Panel().IsNpcShowing());
    EXPECT_EQ(completions, 0);
    // Now 0.5 s after the last tap: the slide out is over, and only then does the completion run.
    StepFor(0.2);
    EXPECT_FALSE(Panel().IsNpcShowing());
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(AnchoredX(*zade.npcHolder), -TutNPC::kHiddenOffset, 0.5f);
    EXPECT_FALSE(zade.screenTouchBt->Owner().ActiveSelf());
    EXPECT_FALSE(Panel().IsShow()) << "the end of a talk hides the panel";
    EXPECT_FALSE(notices.back().show) << "and frees the gated buttons";
    // The end of a talk does not end its tutorial; that stays current until FinishTut, so further
    // talks or steps can follow.
    EXPECT_TRUE(Panel().IsInTut(TUTORIAL::OPEN_SCENE));
}

TEST_F(TutorialFixture, TalksAreNumberedWithinATutorialAndTheRightSideKeepsItsIdle) {
    Panel().StartTut(TUTORIAL::OPEN_SCENE);
    Panel().ShowNPC(TUTORIAL::OPEN_SCENE, RkTutScript::NPC_CHAR_ZADE, true);
    TapThroughTalk();
    Panel().ShowNPC(TUTORIAL::OPEN_SCENE, RkTutScript::NPC_CHAR_ZADAVU, false);
    // The first ShowNPC made the index 1 and this one makes it 2. The index picks the lines, which
    // is why TUT_OPEN_SCENE_2 is compared below.
    EXPECT_EQ(Panel().NpcTalkIndex(), 2);
    StepFor(0.5);
    ASSERT_TRUE(Right().IsSpeaking());
    EXPECT_EQ(RigAnimation(Right()), "idle") << "Zadavu listens while its words appear";
    StepFor(10);
    EXPECT_EQ(DialogShown(Right()), GamePlayUtil::GetTutDialogList("TUT_OPEN_SCENE_2").front());
    TapThroughTalk();

    // A new tutorial counts from 1 again; Zade without a special opening talks with "talk".
    Panel().StartTut(TUTORIAL::USE_COIN);
    // StartTut sets the count back to 0 and the next ShowNPC raises it to 1, hence TUT_USE_COIN_1.
    EXPECT_EQ(Panel().NpcTalkIndex(), 0);
    Panel().ShowNPC(TUTORIAL::USE_COIN, RkTutScript::NPC_CHAR_ZADE, true);
    StepFor(0.5);
    EXPECT_EQ(RigAnimation(Left()), "talk");
    StepFor(10);
    EXPECT_EQ(DialogShown(Left()), GamePlayUtil::GetTutDialogList("TUT_USE_COIN_1").front());
}

TEST_F(TutorialFixture, ATalkWithoutLinesComesAndGoes) {
    int completions = 0;
    Panel().StartTut(TUTORIAL::NONE);
    Panel().ShowNPC(TUTORIAL::NONE, "Zade", true, [&completions] { ++completions; });
    // Nobody taps in this test: with no line to wait on, the character has to leave by itself. It
    // still counts as showing 0.6 s after the call and is gone by 1.0 s, and the completion runs
    // once, so a caller that waits for it can go on.
    StepFor(0.6);
    EXPECT_TRUE(Panel().IsNpcShowing());
    StepFor(0.4);
    EXPECT_FALSE(Panel().IsNpcShowing());
    EXPECT_EQ(completions, 1);
}

TEST_F(TutorialFixture, OnlyThePointedAtButtonWorksUntilTheTutorialEnds) {
    engine::Button& a = GatedButton("A", {-200, 300});
    engine::Button& b = GatedButton("B", {200, -300});
    auto& plain = engine::SceneObject::Create("Plain", canvas);
    plain.AddComponent<RectTransform>();
    Step();
    views::test::ErrorLog errors;

    Panel().StartTut(TUTORIAL::USE_COIN);
    EXPECT_TRUE(a.IsInteractable() && b.IsInteractable()) << "no target yet";
    Panel().NextStep(TUTORIAL::USE_COIN, &a.Owner());
    EXPECT_TRUE(a.IsInteractable());
    EXPECT_FALSE(b.IsInteractable());
    EXPECT_EQ(notices.back().target, &a.Owner());

    // A step of another tutorial is refused: the panel shows, and target and buttons stay.
    const std::size_t heard = notices.size();
    Panel().NextStep(TUTORIAL::CARD, &b.Owner());
    EXPECT_EQ(errors.lines.back(), "Wrong tut");
    EXPECT_EQ(Panel().CurTarget(), &a.Owner());
    EXPECT_EQ(notices.size(), heard);
    EXPECT_TRUE(Panel().IsShow());
    EXPECT_FALSE(b.IsInteractable());

    // A target without the gate changes no button.
    Panel().NextStep(TUTORIAL::USE_COIN, &plain);
    EXPECT_EQ(errors.lines.back(), "Tut target lack component");
    // The lock from the step that pointed at A is still in force.
    EXPECT_FALSE(b.IsInteractable());
    // No target frees them all.
    Panel().NextStep(TUTORIAL::USE_COIN, nullptr);
    EXPECT_TRUE(a.IsInteractable() && b.IsInteractable());

    // Locks A again after the step without a target freed both buttons; otherwise the check after
    // FinishTut would pass without FinishTut freeing anything.
    Panel().NextStep(TUTORIAL::USE_COIN, &b.Owner());
    EXPECT_FALSE(a.IsInteractable());
    Panel().FinishTut(TUTORIAL::USE_COIN);
    EXPECT_TRUE(a.IsInteractable() && b.IsInteractable());
    EXPECT_FALSE(Panel().IsInTut());
    EXPECT_FALSE(Panel().IsShow());
    EXPECT_TRUE(GamePlayUtil::IsDoneTut(TUTORIAL::USE_COIN));
    // Starting the tutorial and stepping through it save nothing; the single save comes with the
    // finish.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(bannerBlocks.back(), false);
}

TEST_F(TutorialFixture, TheBackKeyDoesNothingDuringATutorial) {
    ConfirmPopup& dialog = *ConfirmPopup::Instance();
    Panel().StartTut(TUTORIAL::USE_COIN);
    dialog.Show("E", "F", {}, true, true);
    Back();
    // The one entry is the dialog, still open after the key; the tutorial panel itself takes no
    // place on the stack.
    EXPECT_EQ(manager->PopupStack().size(), 1u);
    // The same key closes the same dialog once the tutorial is over, so it was the tutorial that
    // held it back and not the dialog's own settings.
    Panel().FinishTut(TUTORIAL::USE_COIN);
    Back();
    EXPECT_TRUE(manager->PopupStack().empty());
}

TEST_F(TutorialFixture, FinishingAnotherTutorialKeepsThisOneButFreesTheBanner) {
    views::test::ErrorLog errors;
    Panel().StartTut(TUTORIAL::OPEN_SCENE);
    EXPECT_EQ(bannerBlocks.back(), true);
    Panel().FinishTut(TUTORIAL::USE_COIN);
    EXPECT_EQ(errors.lines.back(), "Wrong tut");
    EXPECT_TRUE(Panel().IsInTut(TUTORIAL::OPEN_SCENE));
    // The banner is released even though the finish was refused, while OPEN_SCENE goes on. Neither
    // tutorial is marked as done, neither the current one nor the one named in the call.
    EXPECT_EQ(bannerBlocks.back(), false);
    EXPECT_FALSE(GamePlayUtil::IsDoneTut(TUTORIAL::OPEN_SCENE));
    EXPECT_FALSE(GamePlayUtil::IsDoneTut(TUTORIAL::USE_COIN));
}

TEST_F(TutorialFixture, TheSpotlightNarrowsOntoEachTargetAndTheHandPointsAtIt) {
    engine::Button& a = GatedButton("A", {-250, 400});
    engine::Button& b = GatedButton("B", {250, -500});
    Step();
    engine::SceneObject& panel = Panel().Owner();
    engine::SceneObject& shadow = Panel().tutShadow->Owner();
    auto& group = *shadow.GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group.alpha, 0.f);
    EXPECT_FALSE(group.blocksRaycasts);

    // From hidden: at once on the panel's centre, wide open, then onto the target in 0.25 s.
    Panel().StartTut(TUTORIAL::USE_COIN);
    Panel().NextStep(TUTORIAL::USE_COIN, &a.Owner());
    // No frame has run since NextStep, so the hand is placed within the call, while the spotlight
    // still has its way to go.
    ExpectNear(Anchored(*Panel().handImg), InPanel(panel, a.Owner()), "the hand");
    EXPECT_EQ(shadow.LocalScale().x, Panel().tutShadowHideScale);
    ExpectNear(Anchored(shadow), {0, 0}, "the spotlight starts");
    EXPECT_TRUE(group.blocksRaycasts) << "the dark ring takes the taps that miss the target";
    StepFor(0.3);
    EXPECT_NEAR(shadow.LocalScale().x, Panel().tutShadowShowScale, 0.01f);
    EXPECT_NEAR(group.alpha, 1.f, 0.01f);
    ExpectNear(Anchored(shadow), InPanel(panel, a.Owner()), "on the first target");
    EXPECT_TRUE(Panel().IsShowShadow());

    // From a target: wider first, where it is, then onto the next one.
    Panel().NextStep(TUTORIAL::USE_COIN, &b.Owner());
    // 0.2 s falls in the widening, where the scale grows but the position must still be A's. The
    // 0.35 s after it, 0.55 s in all, covers the rest of the widening and the narrowing onto B.
    StepFor(0.2);
    EXPECT_GT(shadow.LocalScale().x, 4.f);
    ExpectNear(Anchored(shadow), InPanel(panel, a.Owner()), "widening in place");
    StepFor(0.35);
    EXPECT_NEAR(shadow.LocalScale().x, Panel().tutShadowShowScale, 0.01f);
    ExpectNear(Anchored(shadow), InPanel(panel, b.Owner()), "on the second target");
    ExpectNear(Anchored(*Panel().handImg), InPanel(panel, b.Owner()), "the hand follows");
    EXPECT_TRUE(Panel().handAnimator->GetBool("IsShowHand"));

    // A talk puts the hand away and opens the spotlight out of sight.
    Panel().ShowNPC(TUTORIAL::USE_COIN, "Zade", true);
    // The hand and the raycast block go within the call, before any frame runs. Only alpha and
    // scale take time, so the ring lets taps through while it is still fading.
    EXPECT_FALSE(Panel().IsShowHand());
    EXPECT_FALSE(Panel().handAnimator->GetBool("IsShowHand"));
    EXPECT_FALSE(group.blocksRaycasts);
    StepFor(0.5);
    EXPECT_NEAR(group.alpha, 0.f, 0.01f);
    EXPECT_NEAR(shadow.LocalScale().x, Panel().tutShadowHideScale, 0.01f);
    EXPECT_FALSE(Panel().IsShowShadow());
}
