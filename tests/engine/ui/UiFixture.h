#pragma once
// A headless engine with input and the interface service, a root canvas filling a 1080 x 1920
// viewport (one canvas unit per pixel), and helpers to build trees and press the pointer.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

struct UiFixture : ::testing::Test {
    VirtualClock clock;
    Engine engine{clock};
    InputQueue& input = engine.AddService<InputQueue>();
    UiSystem& ui = engine.AddService<UiSystem>();
    SceneObject* root = nullptr;

    void SetUp() override {
        ui.SetViewport({0, 0, 1080, 1920});
        root = &SceneObject::Create("Root");
        root->AddComponent<Canvas>();
        ui.LayoutNow();
    }

    // A UI object under parent (the root canvas by default), with its rectangle set.
    SceneObject& Make(const std::string& name, Vec2 position, Vec2 size, SceneObject* parent = nullptr,
                      Vec2 anchor = {0.5f, 0.5f}) {
        SceneObject& o = SceneObject::Create(name, parent ? parent : root);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return o;
    }

    void Step(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        engine.Frame();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    void Push(InputKind kind, Vec2 at) {
        InputEvent e;
        e.kind = kind;
        e.position = at;
        input.Push(e);
    }
    // Canvas space of the default root to target pixels: origin at the centre, y up.
    static Vec2 At(float x, float y) { return {540 + x, 960 - y}; }
    void Tap(Vec2 at) {
        Push(InputKind::PointerDown, at);
        Push(InputKind::PointerUp, at);
        Step();
    }
    // Presses at from, moves in `steps` frames to to, and releases there.
    void DragTo(Vec2 from, Vec2 to, int steps = 5, bool release = true) {
        Push(InputKind::PointerDown, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            Push(InputKind::PointerMove, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
            Step();
        }
        if (release) {
            Push(InputKind::PointerUp, to);
            Step();
        }
    }
};

}  // namespace engine::test
