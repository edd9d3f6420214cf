/*
 * Builds the world the battle tests run in and moves it by hand. The constructor registers the
 * component types, puts a known configuration and fresh user data in place, and only then creates
 * the scene objects, ending with the map that Make hangs its units on. Time passes solely through
 * Steps and Seconds, so a test can read or change state between two frames. Configuration and user
 * data are shared by the whole process, which is why each fixture sets them anew.
 */
#pragma once
// A battle without a screen: an engine stepping physics 50 times a second, a map with its pools
// (floating texts and effects from small templates), and units built in code from a box body,
// a collider, a model that records what it is told, a hit-point bar and a text holder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/MapBase.h"
#include "battle/ObjectPoolController.h"
#include "battle/UnitBase.h"
#include "battle/UnitModel.h"
#include "battle/UnitTextFx.h"
#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/ProgressBar.h"
#include "foundation/ResourceManager.h"
#include "foundation/WidgetComponents.h"

// A model that remembers what its unit told it and plays the attack animation it is given.
class TestModel : public UnitModel {
public:
    // The base class still changes the state. A state set twice in a row is listed twice, because
    // the calls are recorded and not the changes.
    void SetState(MODEL_STATE s) override {
        UnitModel::SetState(s);
        states.push_back(s);
    }
    AtkAniInfo PickAtkAni() override { return ani; }
    // Keeps the key and returns the same animation as the plain pick, so a special attack has the
    // same timing as an ordinary one.
    AtkAniInfo PickAtkAni(const std::string& key) override {
        specialPicks.push_back(key);
        return ani;
    }
    // Lasts 0.6 s and hits at 0.3 s. With steps of 0.02 s the hit shows once the attack timer has
    // passed 0.3, at 0.32 at the latest.
    AtkAniInfo ani{"atk", 0.6f, 0.3f, 1};
    std::vector<MODEL_STATE> states;
    std::vector<std::string> specialPicks;
};

struct BattleFixture : ::testing::Test {
    static constexpr float kStep = 0.02f;
    // Declared before the engine, which is built on it. Members initialise in order, so the
    // services below need the engine first, and the templates need the resources.
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::Physics& physics = engine.AddService<engine::Physics>();
    engine::Resources& resources =
        engine.AddService<engine::Resources>(TILVARO_TEST_DATA "/units", TILVARO_TEST_DATA "/units");
    engine::Templates& templates = engine.AddService<engine::Templates>(resources);
    MapBase* map = nullptr;
    // Error lines logged since the constructor added its listener; lower levels are left out.
    std::vector<std::string> errors;
    int listener = 0;

    BattleFixture() {
        engine::RegisterPhysicsComponents();
        engine::RegisterUiComponents();
        engine::RegisterTextComponents();
        RegisterWidgetComponents();
        RegisterBattleComponents();
        engine.SetFixedStep(kStep);
        GameConfig cfg;
        cfg.gamePlayCfg.enemyCommonCfg.moveArroundSpeed = 0.6f;
        ConfigHelper::SetConfig(std::move(cfg));
        DataManager::userData = UserData{};
        DataManager::userData.settingData.IsFx = true;
        // The listener captures this fixture, so it must not outlive it.
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        engine::SceneObject::Create("Runner").AddComponent<CoroutineUtil>();
        engine::SceneObject::Create("Catalogue").AddComponent<ResourceManager>().Init();
        engine::SceneObject& mapObject = engine::SceneObject::Create("Map");
        engine::SceneObject::Create("Pools", &mapObject).AddComponent<ObjectPoolController>();
        map = &mapObject.AddComponent<MapBase>();
        map->Init();
    }
    ~BattleFixture() override {
        // Removed before the members go, so that lines logged while the engine shuts down do not
        // reach a destroyed list.
        engine::Log::RemoveListener(listener);
        ConfigHelper::SetConfig(GameConfig{});
    }

    // A unit of kind T at a point, on the map's list of its team, with its statistics applied.
    template <class T>
    T& Make(const std::string& name, engine::Vec2 at, UnitInfo info, engine::Vec2 size = {1, 1},
            engine::BodyType body = engine::BodyType::Dynamic) {
        // Body, collider, model, bar and text holder are all added before the unit component, so
        // they exist by the time the unit is created and given its statistics.
        engine::SceneObject& o = engine::SceneObject::Create(name, &map->Owner());
        o.SetPosition(at);
        o.AddComponent<engine::Body>().SetType(body);
        o.AddComponent<engine::BoxCollider>().SetSize(size);
        engine::SceneObject::Create("Model", &o).AddComponent<TestModel>();
        engine::SceneObject& bar = engine::SceneObject::Create("HpBar", &o);
        bar.AddComponent<engine::RectTransform>();
        bar.AddComponent<ProgressBar>();
        engine::SceneObject::Create("Texts", &o).AddComponent<UnitTextFxHolder>();
        T& unit = o.AddComponent<T>();
        map->AddToListOnMap(&unit, info.team);
        unit.ApplyInfo(info, map, true);
        return unit;
    }

    // With 100 hit points and 10 damage a unit falls to ten plain hits. The view range is well
    // beyond the attack range, so a target can be seen and still be out of reach.
    static UnitInfo Info(UNIT_TEAM team, float hp = 100, float damage = 10) {
        UnitInfo info;
        info.codeName = team == UNIT_TEAM::ENEMY ? "E_Test" : "A_Test";
        info.team = team;
        info.maxHp = hp;
        info.attackDamage = damage;
        info.attackTime = 1;
        info.attackRange = 1;
        info.viewRange = 5;
        info.moveSpeed = 2;
        return info;
    }

    // The cast is unchecked: it holds for units built by Make, whose model is a TestModel.
    static TestModel& ModelOf(UnitBase& unit) { return *static_cast<TestModel*>(unit.Model()); }

    // Every floating text the unit has shown or has waiting, oldest first.
    static std::vector<std::string> Texts(UnitBase& unit) {
        std::vector<std::string> out;
        UnitTextFxHolder* holder = unit.textFxHolder.Get();
        if (!holder) return out;
        // Inactive texts count too. One that has gone back to its pool no longer hangs under the
        // holder and is not listed, so ask before its animation ends.
        for (UnitTextFx* fx : holder->Owner().GetComponentsInChildren<UnitTextFx>(true))
            if (fx->textLb) out.push_back(fx->textLb->Text());
        for (const auto& ref : holder->fxQueue)
            if (UnitTextFx* fx = ref.Get(); fx && fx->textLb) out.push_back(fx->textLb->Text());
        return out;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so the frame sees the new time.
            clock.Advance(kStep);
            engine.Frame();
        }
    }
    // Adding a half rounds to the nearest step: 0.5 s gives 25 steps even if the division comes
    // out just below 25.
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }
};
