#pragma once
// An engine with physics stepping 50 times a second, and a quick way to make boxes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"

namespace engine::testing {

struct PhysicsFixture : ::testing::Test {
    static constexpr float kStep = 0.02f;
    VirtualClock clock;
    Engine engine{clock};
    Physics& physics = engine.AddService<Physics>();

    std::vector<std::string> errors;
    int listener = 0;

    PhysicsFixture() {
        RegisterPhysicsComponents();
        engine.SetFixedStep(kStep);
        listener = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~PhysicsFixture() override { Log::RemoveListener(listener); }
    // No test here expects an error unless it says so.
    void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

    // One frame holds exactly one physics step.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(kStep);
            engine.Frame();
        }
    }

    // A box of the given size at a position; with a body type it gets a Body, else a bare collider.
    SceneObject& Box(const std::string& name, Vec2 at, Vec2 size, std::optional<BodyType> type, bool trigger = false,
                     const std::string& layer = "Default", SceneObject* parent = nullptr) {
        SceneObject& o = SceneObject::Create(name, parent);
        o.SetPosition(at);
        if (type) o.AddComponent<Body>().SetType(*type);
        BoxCollider& c = o.AddComponent<BoxCollider>();
        c.SetSize(size);
        c.SetTrigger(trigger);
        c.SetLayer(layer);
        return o;
    }
};

}  // namespace engine::testing
