/*
 * Builds a headless interface for view tests and drives it frame by frame on a virtual clock.
 * Small fake views are registered by name, and the screens and popups among them count how often
 * they are refreshed. Most services join the engine while the fixture's members are constructed;
 * SetUp then registers the views, builds the scene and calls Init on the UI manager last, once the
 * objects it points at are in place. From there a test acts through the manager or Back and moves
 * time with Step or StepFor, since the clock does not advance by itself.
 */
#pragma once
#include "../engine/ErrorLog.h"
#include "app/ComponentList.h"
// A headless interface on a 1080 x 2340 screen with the view folders of a small fixture: three
// screens, four popups and three panels under one root canvas, the routine runner, the
// background and the UI manager, already initialised. Views and controllers of the game itself
// come from content/ when a test asks for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Animators.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "foundation/BgController.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/PopupSingleton.h"
#include "foundation/QueueTasks.h"
#include "foundation/ScreenSaveAreaDectector.h"
#include "foundation/ScreenSingleton.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelSingleton.h"
#include "foundation/ViewComponents.h"

// The battle screens, registered by the game under the names the fakes below borrow.
void RegisterBattleScreenComponents();

namespace views::test {

// Views that count their refreshes.
template <class T>
class CountingScreen : public ScreenSingleton<T> {
public:
    // Goes up by one with each SetData call, so a test can tell a view that was merely shown from
    // one that was refreshed.
    int refreshes = 0;
    void SetData() override { ++refreshes; }
    // The template keyword is needed because the type of f depends on T; without it the angle
    // bracket would be read as a comparison. The counter is not described as a field.
    static void Describe(engine::Fields<T>& f) { f.template Inherit<BaseScreen>(); }
};
template <class T>
class CountingPopup : public PopupSingleton<T> {
public:
    int refreshes = 0;
    void SetData() override { ++refreshes; }
    static void Describe(engine::Fields<T>& f) { f.template Inherit<BasePopup>(); }
};
template <class T>
class PlainPanel : public UIPanelSingleton<T> {
public:
    static void Describe(engine::Fields<T>& f) { f.template Inherit<BaseUIPanel>(); }
};

class HomeScreen : public CountingScreen<HomeScreen> {};
class GarageScreen : public CountingScreen<GarageScreen> {};
class GamePlayScreen : public CountingScreen<GamePlayScreen> {};
class FirstPopup : public CountingPopup<FirstPopup> {};
class SecondPopup : public CountingPopup<SecondPopup> {};
class StickyPopup : public CountingPopup<StickyPopup> {};
class ToastLikePopup : public CountingPopup<ToastLikePopup> {};
class BottomTabs : public PlainPanel<BottomTabs> {};
class TopResourceBar : public PlainPanel<TopResourceBar> {};

// The order matters: the fakes are registered after the game's types, so a name used by both ends
// up meaning the fake.
inline void RegisterTestViews() {
    using engine::ComponentTypes;
    // Every type the game has, since the shipped view templates may name any of them.
    app::RegisterAllComponents();
    ComponentTypes::Register<HomeScreen>("HomeScreen");
    ComponentTypes::Register<GarageScreen>("GarageScreen");
    ComponentTypes::Register<GamePlayScreen>("GamePlayScreen");
    ComponentTypes::Register<FirstPopup>("FirstPopup");
    ComponentTypes::Register<SecondPopup>("SecondPopup");
    ComponentTypes::Register<StickyPopup>("StickyPopup");
    ComponentTypes::Register<ToastLikePopup>("ToastLikePopup");
    ComponentTypes::Register<BottomTabs>("BottomTabs");
    ComponentTypes::Register<TopResourceBar>("TopResourceBar");
}

using testlog::ErrorLog;

struct ViewFixture : ::testing::Test {
    // Pass this to the constructor to run on the game's own templates. The macro has to be a
    // string literal, because the two parts are joined by the compiler.
    static constexpr const char* kContent = TILVARO_TEST_DATA "/../../content";

    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::InputQueue& input = engine.AddService<engine::InputQueue>();
    engine::UiSystem& ui = engine.AddService<engine::UiSystem>();
    // A member rather than an engine service, so the animators read the game content even when the
    // views come from the small fixture folder. It is declared before the animators because they
    // take its address.
    engine::Resources content{TILVARO_TEST_DATA "/../../content", ""};
    engine::Animators& animators = engine.AddService<engine::Animators>(&content);
    engine::Tweens& tweens = engine.AddService<engine::Tweens>();
    // Bound in the constructor, where the folder is known. Members are initialised in declaration
    // order, so this must stay above templates, which is built from it.
    engine::Resources& resources;
    engine::Templates& templates;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* bgMain = nullptr;
    UIManager* manager = nullptr;

    // The folder is compared as text: the default path leaves gameContent_ false, and a different
    // one makes SetUp register the game's views over the fakes.
    explicit ViewFixture(const std::string& folder = TILVARO_TEST_DATA "/views")
        : resources(engine.AddService<engine::Resources>(folder, "")),
          templates(engine.AddService<engine::Templates>(resources)),
          gameContent_(folder != TILVARO_TEST_DATA "/views") {}

    void SetUp() override {
        RegisterTestViews();
        // The game's own views of the same names come back for the game's templates.
        if (gameContent_) app::RegisterAllComponents();
        ui.SetViewport({0, 0, 1080, 2340});
        canvas = &engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        auto& root = canvas->AddComponent<engine::Canvas>();
        engine::SceneObject::Create("Runner").AddComponent<CoroutineUtil>();
        engine::SceneObject::Create("SafeArea").AddComponent<ScreenSaveAreaDectector>();
        auto& bg = engine::SceneObject::Create("Bg").AddComponent<BgController>();
        bgMain = &engine::SceneObject::Create("Main", &bg.Owner());
        bg.mainBg = bgMain;
        auto& m = engine::SceneObject::Create("UIManager").AddComponent<UIManager>();
        // Creates one holder per kind of view under the canvas and writes it into the manager's
        // matching slot. Only the first entry spells out std::pair; the other two convert to the
        // type deduced from it.
        for (auto [name, slot] :
             {std::pair{"Screens", &m.screenCanvas}, {"Popups", &m.popupCanvas}, {"Panels", &m.panelCanvas}}) {
            auto& holder = engine::SceneObject::Create(name, canvas);
            holder.AddComponent<engine::RectTransform>();
            *slot = &holder;
        }
        m.canvasScaler = &root;
        manager = &m;
        // Must come after the slots, the scaler and the routine runner are set up, as views are
        // managed from here on.
        m.Init();
    }

    void Step(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        engine.Frame();
    }
    void StepFor(double seconds) {
        // Whole frames only, so the time is rounded up: 0.04 seconds runs at t = 0, 0.0167 and
        // 0.0333, which is three frames or 0.05 seconds. Zero runs none.
        for (double t = 0; t < seconds; t += 1.0 / 60) Step();
    }
    // Includes one frame, so the queued event has been offered to the interface by the time this
    // returns.
    void Back() {
        engine::InputEvent e;
        e.kind = engine::InputKind::Back;
        input.Push(e);
        Step();
    }

private:
    bool gameContent_ = false;
};

}  // namespace views::test
