#pragma once
// A headless engine for the widgets: input, the interface service, tweens, the shared routine
// runner and a root canvas of 1080 x 1920 (one unit per pixel), with helpers to build and press.
#include <gtest/gtest.h>

#include <string>

#include "data/Localization.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/WidgetComponents.h"
#include "foundation/WidgetServices.h"

struct WidgetFixture : ::testing::Test {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::InputQueue& input = engine.AddService<engine::InputQueue>();
    engine::UiSystem& ui = engine.AddService<engine::UiSystem>();
    engine::Tweens& tweens = engine.AddService<engine::Tweens>();
    engine::SceneObject* root = nullptr;

    void SetUp() override {
        WidgetServices::Reset();
        // Rows and cells are copied, and a copy needs every type of the original registered.
        engine::RegisterUiComponents();
        engine::RegisterTextComponents();
        RegisterLocalizationComponents();
        RegisterWidgetComponents();
        engine::SceneObject::Create("Runner").AddComponent<CoroutineUtil>();
        ui.SetViewport({0, 0, 1080, 1920});
        root = &engine::SceneObject::Create("Root");
        root->AddComponent<engine::Canvas>();
        ui.LayoutNow();
    }
    void TearDown() override { WidgetServices::Reset(); }

    engine::SceneObject& Make(const std::string& name, engine::Vec2 position = {}, engine::Vec2 size = {100, 100},
                              engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = engine::SceneObject::Create(name, parent ? parent : root);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return o;
    }
    void Step(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        engine.Frame();
    }
    void Steps(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) Step(seconds);
    }
    void Push(engine::InputKind kind, engine::Vec2 at) {
        engine::InputEvent e;
        e.kind = kind;
        e.position = at;
        input.Push(e);
    }
    // Canvas space (origin at the centre, y up) to target pixels.
    static engine::Vec2 At(float x, float y) { return {540 + x, 960 - y}; }
    void Tap(engine::Vec2 at) {
        Push(engine::InputKind::PointerDown, at);
        Push(engine::InputKind::PointerUp, at);
        Step();
    }
};
