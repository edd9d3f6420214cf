#pragma once
// A battle without a screen: an engine stepping physics 50 times a second, the shipped templates,
// the routine runner and the asset catalogue, and a map with its pools. Units are made in code
// with a body, a collider and a plain model, so each test places exactly what it is about.
#include <gtest/gtest.h>

#include <string>

#include "app/ComponentList.h"
#include "battle/MapBase.h"
#include "battle/ObjectPoolController.h"
#include "battle/UnitBase.h"
#include "battle/UnitModel.h"
#include "engine/animation/Animators.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/ProgressBar.h"
#include "foundation/ResourceManager.h"

namespace vehicle_test {

struct VehicleFixture : ::testing::Test {
    static constexpr float kStep = 0.02f;

    engine::VirtualClock clock;
    engine::Engine engine{clock, 11};
    engine::Physics& physics = engine.AddService<engine::Physics>();
    engine::Tweens& tweens = engine.AddService<engine::Tweens>();
    engine::Resources& resources = engine.AddService<engine::Resources>(TILVARO_TEST_DATA "/../../content", "");
    engine::Animators& animators = engine.AddService<engine::Animators>(&resources);
    engine::Templates& templates = engine.AddService<engine::Templates>(resources);
    engine::SceneObject* mapObject = nullptr;
    MapBase* map = nullptr;
    ObjectPoolController* pools = nullptr;

    VehicleFixture() {
        app::RegisterAllComponents();
        engine.SetFixedStep(kStep);
        engine::SceneObject::Create("Runner").AddComponent<CoroutineUtil>();
        engine::SceneObject::Create("Resources").AddComponent<ResourceManager>().Init();
        mapObject = &engine::SceneObject::Create("Map");
        map = &mapObject->AddComponent<MapBase>();
        pools = &engine::SceneObject::Create("Pools", mapObject).AddComponent<ObjectPoolController>();
        map->Init();
    }

    // One frame holds exactly one physics step.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(kStep);
            engine.Frame();
        }
    }
    void StepFor(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }

    // A unit of kind T standing at `at`, applied for the first time and listed on the map.
    template <class T = UnitBase>
    T& MakeUnit(const std::string& name, UNIT_TEAM team, engine::Vec2 at, UnitInfo info = {},
                engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = engine::SceneObject::Create(name, parent ? parent : mapObject);
        o.SetPosition(at);
        o.AddComponent<engine::Body>();
        o.AddComponent<engine::BoxCollider>().SetSize({0.6f, 0.6f});
        engine::SceneObject::Create("Model", &o).AddComponent<UnitModel>();
        engine::SceneObject::Create("HpBar", &o).AddComponent<ProgressBar>();
        T& unit = o.AddComponent<T>();
        if (info.maxHp == 0) info.maxHp = 100;
        info.team = team;
        if (info.codeName.empty()) info.codeName = name;
        unit.ApplyInfo(info, map, true);
        map->AddToListOnMap(&unit, team);
        return unit;
    }
};

}  // namespace vehicle_test
