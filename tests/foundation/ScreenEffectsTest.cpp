/*
 * Checks screen effects: touch ripples, unlock flashes, flying copies, a looping background, typed
 * text, idle button motion, fades and particle sizes. SetUp stops game time, so effects that still
 * move here run on real time, and StepFor lets that time pass. Several tests share the overlay
 * panel, which has to be shown before it plays anything. Many waits are chosen to fall just before
 * or just after a known moment, so changing a duration means changing the matching wait.
 */
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/BackgroundLooper.h"
#include "foundation/DialogText.h"
#include "foundation/Fading.h"
#include "foundation/LockButton.h"
#include "foundation/ParticleControl.h"
#include "foundation/ScreenOverlayFxPanel.h"
#include "foundation/UIIdleAni.h"
#include "foundation/ViewParts.h"

using namespace views::test;

namespace {

struct ScreenEffectsTest : ViewFixture {
    ScreenEffectsTest() : ViewFixture(kContent) {}
    void SetUp() override {
        ViewFixture::SetUp();
        ASSERT_TRUE(templates.Errors().empty()) << templates.Errors().front();
        // The setting lives outside the fixture and this function captures the fixture, so
        // TearDown must empty it before the fixture is destroyed.
        ScreenOverlayFxPanel::EffectsSetting() = [this] { return effectsOn; };
        engine.SetTimeScale(0);  // interface effects run on real time
    }
    void TearDown() override { ScreenOverlayFxPanel::EffectsSetting() = {}; }

    ScreenOverlayFxPanel& Panel() { return *ScreenOverlayFxPanel::Instance(); }
    std::vector<TouchFx*> LiveRipples() {
        std::vector<TouchFx*> live;
        // The false leaves out inactive objects, and with them the ripples waiting in the pool.
        for (TouchFx* fx : Panel().Owner().GetComponentsInChildren<TouchFx>(false)) live.push_back(fx);
        return live;
    }
    void Touch(engine::Vec2 at) {
        // Press and release are queued before one step, so the whole tap falls within a single
        // frame.
        engine::InputEvent e;
        e.kind = engine::InputKind::PointerDown;
        e.position = at;
        input.Push(e);
        e.kind = engine::InputKind::PointerUp;
        input.Push(e);
        Step();
    }
    bool effectsOn = true;
};

}  // namespace

TEST_F(ScreenEffectsTest, ATouchRipplesOnlyWithEffectsOnAndThePanelShown) {
    Touch({540, 1170});
    EXPECT_TRUE(LiveRipples().empty()) << "the panel is hidden";
    Panel().Show();
    effectsOn = false;
    Touch({540, 1170});
    EXPECT_TRUE(LiveRipples().empty()) << "effects are off";

    effectsOn = true;
    Touch({640, 1070});  // 100 px right of the centre and 100 px up
    auto live = LiveRipples();
    ASSERT_EQ(live.size(), 1u);
    const engine::Vec3 at = live[0]->Owner().LocalPosition();
    const float scale = views::CanvasOf(Panel())->Root().ScaleFactor();
    // Screen y grows downwards, so 1070 lies above the centre at 1170 and gives a positive local
    // y. Dividing by the scale factor turns pixels into canvas units.
    EXPECT_NEAR(at.x, 100 / scale, 0.5f);
    EXPECT_NEAR(at.y, 100 / scale, 0.5f);
    EXPECT_TRUE(live[0]->ring->ActiveSelf());
    StepFor(0.55);
    EXPECT_TRUE(LiveRipples().empty()) << "back in the pool after half a second";
    Touch({540, 1170});
    // The true counts inactive ripples too, so a total of one shows that no second ripple was
    // made.
    EXPECT_EQ(Panel().Owner().GetComponentsInChildren<TouchFx>(true).size(), 1u) << "the pooled ripple is reused";
}

TEST_F(ScreenEffectsTest, AnUnlockFlashHidesItsTargetAtTheMomentOfChange) {
    Panel().Show();
    auto& lockIcon = engine::SceneObject::Create("Lock", manager->panelCanvas.Get());
    lockIcon.AddComponent<engine::RectTransform>();
    auto& group = lockIcon.AddComponent<engine::CanvasGroup>();
    // Starts at a value that is neither 0 nor 1, so the checks show that the effect itself sets
    // the alpha, first to 1 and at the change to 0.
    group.alpha = 0.3f;
    int changed = 0;
    Panel().ShowUnlockFx(
        UNLOCKFX_TYPE::TARGET_DISAPPEAR, lockIcon, lockIcon, "", [&] { ++changed; }, 1.5f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FALSE(group.blocksRaycasts);
    auto* fx = lockIcon.GetComponentInChildren<UnlockFx>();
    ASSERT_NE(fx, nullptr);
    EXPECT_FLOAT_EQ(fx->Owner().LocalScale().x, 1.5f);
    // By now the change has happened: the callback has run once and the target is hidden, while
    // the flash itself still has time to go.
    StepFor(0.3);
    EXPECT_EQ(changed, 1);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksRaycasts);
    StepFor(0.3);
    EXPECT_FALSE(fx->IsShowing());
    // The finished flash is switched off but still exists, so the pointer stays usable.
    EXPECT_FALSE(fx->Owner().ActiveSelf());

    // Queued, a target without a group is reported and the flash plays anyway.
    ErrorLog log;
    auto& bare = engine::SceneObject::Create("Bare", manager->panelCanvas.Get());
    Panel().ShowUnlockFxInQueue(UNLOCKFX_TYPE::TARGET_APPEAR, bare, bare, "", 1);
    // The missing group is reported during the call itself, whereas the queued flash is looked for
    // after the next step.
    EXPECT_EQ(log.lines, std::vector<std::string>{"Target require CanvasGroup component"});
    Step();
    EXPECT_NE(bare.GetComponentInChildren<UnlockFx>(), nullptr);
}

TEST_F(ScreenEffectsTest, AnUnlockedButtonBurstsItsPadlockOnTheOverlayBeforeShowingItsOpenLook) {
    Panel().Show();
    engine::SceneObject* button = templates.Instantiate("widgets/LockButton", manager->panelCanvas.Get());
    ASSERT_NE(button, nullptr);
    button->GetComponent<LockButton>()->SetLock(false);
    StepFor(1.05);  // the shackle turns for a second first
    ASSERT_NE(button->GetComponentInChildren<UnlockFx>(), nullptr);
    EXPECT_TRUE(button->Find("Locked")->ActiveSelf()) << "the padlock shows until the burst hides it";
    // The burst swaps the two looks partway through, so the open look must not be expected as soon
    // as the lock is released.
    StepFor(0.3);
    EXPECT_FALSE(button->Find("Locked")->ActiveSelf());
    EXPECT_TRUE(button->Find("Unlocked")->ActiveSelf());
}

TEST_F(ScreenEffectsTest, MovingCopiesFlyToTheirPointAndGo) {
    Panel().Show();
    auto& coin = engine::SceneObject::Create("Coin", manager->panelCanvas.Get());
    coin.SetPosition(engine::Vec2{10, 20});
    // Ids count up from 0, and the same object can be registered more than once, each time with a
    // copy of its own.
    EXPECT_EQ(Panel().RegisteMoveFx(coin, *manager->panelCanvas), 0);
    const int id = Panel().RegisteMoveFx(coin, *manager->panelCanvas);
    EXPECT_EQ(id, 1);
    // The latest copy is the last child of the canvas, which is how the test finds the one
    // belonging to id 1.
    engine::SceneObject* copy = &manager->panelCanvas->Child(manager->panelCanvas->ChildCount() - 1);
    // The reference turns empty when the object is destroyed. The raw pointer does not, so it must
    // not be used after the second wait.
    engine::Ref<engine::SceneObject> copyRef(copy);
    bool arrived = false;
    Panel().ShowMoveFx(id, {300, 400}, 0.5f, 0.2f, [&] { arrived = true; });
    // The two times add up to 0.7 s, so the copy has landed by 0.8 s but has not been removed yet.
    StepFor(0.8);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(copy->Position().x, 300, 0.01);
    StepFor(1.1);
    EXPECT_FALSE(copyRef);
    EXPECT_TRUE(coin.ActiveSelf());
}

TEST_F(ScreenEffectsTest, TheBackgroundMovesItsRearmostTileAheadOnePerFrame) {
    auto& bg = engine::SceneObject::Create("Road");
    auto& looper = bg.AddComponent<BackgroundLooper>();
    looper.backgroundWidth = 20;
    std::vector<engine::SceneObject*> tiles;
    for (int i = 0; i < 3; ++i) {
        tiles.push_back(&engine::SceneObject::Create("Tile" + std::to_string(i), &bg));
        looper.backgrounds.emplace_back(tiles.back());
    }
    auto& camera = engine::SceneObject::Create("Camera");
    looper.SetFollowTarget(camera);
    Step();
    // The tiles are laid out one width apart, at 0, 20 and 40.
    EXPECT_FLOAT_EQ(tiles[2]->LocalPosition().x, 40);

    camera.SetPosition(engine::Vec2{20, 0});
    Step();
    EXPECT_FLOAT_EQ(tiles[0]->LocalPosition().x, 0) << "exactly the offset is not past it";
    camera.SetPosition(engine::Vec2{20.5f, 0});
    Step();
    // Once the camera is more than one width past tile 0, the tile jumps ahead by the whole row: 0
    // + 3 * 20 = 60.
    EXPECT_FLOAT_EQ(tiles[0]->LocalPosition().x, 60);

    camera.SetPosition(engine::Vec2{100, 0});
    Step();
    // The tiles stand at 60, 20 and 40, so tile 1 is rearmost and goes to 20 + 60 = 80. Tile 2 has
    // to wait for the next frame although it is far behind as well.
    EXPECT_FLOAT_EQ(tiles[1]->LocalPosition().x, 80);
    EXPECT_FLOAT_EQ(tiles[2]->LocalPosition().x, 40) << "one tile a frame";
    Step();
    EXPECT_FLOAT_EQ(tiles[2]->LocalPosition().x, 100);
}

TEST_F(ScreenEffectsTest, TheTypewriterRevealsOnRealTime) {
    auto& box = engine::SceneObject::Create("Box", canvas);
    box.AddComponent<engine::RectTransform>();
    auto& label = box.AddComponent<engine::Label>();
    auto& dialog = box.AddComponent<DialogText>();
    bool done = false;
    const std::string text = "Zombies ahead, mate!";  // 20 letters
    // At 10 letters a second the text needs 2 s. About 10 letters are out after the first second,
    // and the bounds of 6 and 14 allow for frame timing.
    dialog.ShowText(text, 10, [&] { done = true; });
    EXPECT_EQ(label.Text(), "");
    StepFor(1);
    EXPECT_GT(label.Text().size(), 6u);
    EXPECT_LT(label.Text().size(), 14u);
    EXPECT_FALSE(done);
    StepFor(1.05);
    EXPECT_EQ(label.Text(), text);
    EXPECT_TRUE(done);

    // Letters, not bytes: a partly shown word never ends in half a character.
    dialog.ShowText("Đường xa", 4);
    StepFor(0.5);
    // Half a second at 4 letters a second gives 2 letters. Each of them takes two bytes in UTF-8,
    // so a count of bytes would show just the first.
    EXPECT_EQ(label.Text(), "Đư");
    dialog.Clear();
    EXPECT_EQ(label.Text(), "");
}

TEST_F(ScreenEffectsTest, APressedIdleButtonFinishesItsPassAndWaitsForRelease) {
    auto& button = engine::SceneObject::Create("Battle", canvas);
    button.AddComponent<engine::RectTransform>();
    auto& idle = button.AddComponent<UIIdleAni>();
    idle.type = IDLE_ANI_TYPE::ZOOM_OUT;
    // Without a random offset the motion starts at a known time, which the waits below depend on.
    idle.randomOffset = 0;
    idle.scaleFactor = 1.2f;
    idle.SetFx(true);
    StepFor(0.3);
    EXPECT_GT(button.LocalScale().x, 1.05f);
    engine::PointerEvent press;
    // The press comes in mid-motion, with the button enlarged. The pass runs on to its end, so the
    // scale returns to 1 smoothly and does not snap back.
    idle.OnPointerDown(press);
    StepFor(0.75);  // the rest of the pass's motion
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
    StepFor(3);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1) << "no new pass while held";
    idle.OnPointerUp(press);
    StepFor(0.3);
    EXPECT_GT(button.LocalScale().x, 1.05f);
}

TEST_F(ScreenEffectsTest, AFadeRunsAtNormalSpeedAndPutsThePauseBack) {
    auto& overlay = engine::SceneObject::Create("Fade", canvas);
    overlay.AddComponent<engine::RectTransform>();
    auto& image = overlay.AddComponent<engine::Image>();
    auto& fade = overlay.AddComponent<Fading>();
    fade.fadeOutTexture = &image;
    // The fade depends on game time, which is stopped, so the alpha stays at 1.
    fade.BeginFade(-1);
    StepFor(0.1);  // paused: nothing moves
    EXPECT_FLOAT_EQ(fade.Alpha(), 1);

    bool done = false;
    fade.PlayFadeEffect([&] { done = true; }, 2);
    StepFor(0.45);
    EXPECT_FLOAT_EQ(fade.Alpha(), 1) << "towards opaque first";
    // The effect lifts the pause while it runs, because it could not advance otherwise.
    EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 1);
    StepFor(0.1);
    EXPECT_TRUE(done);
    // The scale goes back to the 0 that was set before the effect, not to a fixed value.
    EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 0) << "the pause is back";
}

TEST_F(ScreenEffectsTest, ParticleSizesComeFromTheTemplateNotFromTheLastCall) {
    auto& blast = engine::SceneObject::Create("Blast");
    // The start size and the child lists are filled in before FinishCreation, so the control has
    // the template's sizes to work from when creation ends.
    blast.BeginCreation();
    auto& sparks = engine::SceneObject::Create("Sparks", &blast).AddComponent<engine::ParticleSystem>();
    sparks.startSize = {0.2f, 0.4f};
    auto& control = blast.AddComponent<ParticleControl>();
    control.sizeControlChilds.emplace_back(&sparks);
    control.angleControlChilds.emplace_back(&sparks);
    blast.FinishCreation();
    control.SetSize(2);
    // 0.4 * 2 = 0.8.
    EXPECT_FLOAT_EQ(sparks.startSize.y, 0.8f);
    control.SetSize(1);
    EXPECT_FLOAT_EQ(sparks.startSize.x, 0.2f);
    // Scaling starts from the template's 0.4 again; working from the last result would leave 0.8 *
    // 1 = 0.8.
    EXPECT_FLOAT_EQ(sparks.startSize.y, 0.4f);
    control.SetAngle(45);
    EXPECT_FLOAT_EQ(sparks.spread, 45);
}
