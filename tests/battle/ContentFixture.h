#pragma once
// A headless engine with the real content: templates, rigs and animators, the interface service
// (world canvases and labels), the shared routine runner and the asset catalogue, every component
// type registered, and a fixed step of 1/60 s. Helpers step it and build units from templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ComponentList.h"
#include "battle/UnitBase.h"
#include "battle/UnitSkeletonModel.h"
#include "engine/animation/Animators.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/ResourceManager.h"

struct ContentFixture : ::testing::Test {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::Resources& resources = engine.AddService<engine::Resources>(
        std::filesystem::path(TILVARO_TEST_DATA) / "../../content", std::filesystem::path(TILVARO_TEST_DATA) / "baked");
    engine::Templates& templates = engine.AddService<engine::Templates>(resources);
    engine::Renderer& renderer = engine.AddService<engine::Renderer>(nullptr);  // moves particles, draws nothing
    engine::Animators& animators = engine.AddService<engine::Animators>(&resources);
    engine::Tweens& tweens = engine.AddService<engine::Tweens>();
    engine::UiSystem& ui = engine.AddService<engine::UiSystem>();
    engine::Physics& physics = engine.AddService<engine::Physics>();
    std::vector<std::string> errors;
    int listener = 0;

    void SetUp() override {
        app::RegisterAllComponents();
        engine.SetFixedStep(1.f / 60);
        engine::SceneObject::Create("Runner").AddComponent<CoroutineUtil>();
        engine::SceneObject::Create("Catalogue").AddComponent<ResourceManager>().Init();
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override { engine::Log::RemoveListener(listener); }

    void Step(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        engine.Frame();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    void StepFor(double seconds) { Steps(static_cast<int>(seconds * 60 + 0.5)); }

    engine::SceneObject& Make(const std::string& path, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* made = templates.Instantiate(path, parent);
        EXPECT_NE(made, nullptr) << path;
        return *made;
    }

    // A unit template (or a plain unit on any template), its statistics applied as at a spawn.
    UnitBase& MakeUnit(const std::string& path, UNIT_TEAM team = UNIT_TEAM::ENEMY, float attackTime = 1) {
        engine::SceneObject& o = Make(path);
        UnitBase* found = o.GetComponent<UnitBase>();
        UnitBase& unit = found ? *found : o.AddComponent<UnitBase>();
        UnitInfo info;
        info.codeName = o.Name();
        info.team = team;
        info.maxHp = 100;
        info.attackTime = attackTime;
        unit.ApplyInfo(info, nullptr, true);
        return unit;
    }
    static UnitSkeletonModel& ModelOf(UnitBase& unit) { return *static_cast<UnitSkeletonModel*>(unit.Model()); }
};
