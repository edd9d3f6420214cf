// What a step of a crowd costs: N zombie-sized boxes steering at a vehicle-sized kinematic box.
// BareCrowd is Box2D alone with the steering written against it; EngineCrowd is the same scene
// made of scene objects with a Body, a BoxCollider and a steering component, stepped by frames
// of the engine, so the ratio of the two is our overhead. Both use Box2D's usual 8 velocity and
// 3 position iterations with continuous collision; EngineCrowdLean uses the engine's own crowd
// settings. Each reports the mean and, as median_us, the median microseconds of a step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

constexpr float kStepSeconds = 0.016f, kSpeed = 3.0f;
constexpr int kRows = 20, kWarmupSteps = 2000, kTimedSteps = 500;

engine::Vec2 StartOf(int i) {
    return {6 + 1.25f * static_cast<float>(i / kRows),
            1.25f * static_cast<float>(i % kRows - kRows / 2) + 0.03f * static_cast<float>(i % 7)};
}

// Times each pass of the loop, for the median.
class StepTimer {
public:
    template <class F>
    void Time(F&& step) {
        const auto begin = std::chrono::steady_clock::now();
        step();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - begin;
        micros_.push_back(took.count());
    }
    void Report(benchmark::State& state) {
        if (micros_.empty()) return;
        std::sort(micros_.begin(), micros_.end());
        state.counters["median_us"] = micros_[micros_.size() / 2];
    }

private:
    std::vector<double> micros_;
};

b2Body* AddBox(b2World& world, b2BodyType type, b2Vec2 centre, b2Vec2 halfSize) {
    b2BodyDef def;
    def.type = type;
    def.position = centre;
    def.fixedRotation = true;
    b2PolygonShape shape;
    shape.SetAsBox(halfSize.x, halfSize.y);
    b2Body* body = world.CreateBody(&def);
    body->CreateFixture(&shape, 1.0f);
    return body;
}

void BareCrowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    b2World world({0, 0});
    const b2Body* vehicle = AddBox(world, b2_kinematicBody, {0, 0}, {3, 5});
    std::vector<b2Body*> units;
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 start = StartOf(i);
        units.push_back(AddBox(world, b2_dynamicBody, {start.x, start.y}, {0.5f, 0.5f}));
    }
    auto step = [&] {
        for (b2Body* unit : units) {
            b2Vec2 heading = vehicle->GetPosition() - unit->GetPosition();
            heading.Normalize();
            unit->SetLinearVelocity(kSpeed * heading);
        }
        world.Step(kStepSeconds, 8, 3);
    };
    for (int i = 0; i < kWarmupSteps; ++i) step();
    StepTimer timer;
    for (auto _ : state) timer.Time(step);
    timer.Report(state);
}

// Steers its unit straight at the vehicle, as a zombie that has seen it does.
class Steer final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Body> body;
    void OnFixedStep() override {
        const engine::Vec2 heading = (target->Position().XY() - Owner().Position().XY()).Normalized();
        body->SetVelocity(heading * kSpeed);
        ++steps;
    }
    static inline long steps = 0;
};

// Made the way templates make objects: fields first, then the hooks, so each shape is made once.
// Friction is Box2D's usual 0.2, as in the bare crowd.
engine::SceneObject& AddBox(engine::BodyType type, engine::Vec2 centre, engine::Vec2 size) {
    engine::SceneObject& o = engine::SceneObject::Create("Box");
    o.SetPosition(centre);
    o.BeginCreation();
    o.AddComponent<engine::Body>().SetType(type);
    engine::BoxCollider& collider = o.AddComponent<engine::BoxCollider>();
    collider.SetSize(size);
    collider.SetFriction(0.2f);
    o.FinishCreation();
    return o;
}

void RunEngineCrowd(benchmark::State& state, engine::PhysicsSettings settings) {
    const int count = static_cast<int>(state.range(0));
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    engine.AddService<engine::Physics>(settings);
    engine.SetFixedStep(kStepSeconds);
    engine::SceneObject& vehicle = AddBox(engine::BodyType::Kinematic, {0, 0}, {6, 10});
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& unit = AddBox(engine::BodyType::Dynamic, StartOf(i), {1, 1});
        Steer& steer = unit.AddComponent<Steer>();
        steer.target = &vehicle;
        steer.body = unit.GetComponent<engine::Body>();
    }
    auto step = [&] {
        clock.Advance(kStepSeconds);
        engine.Frame();
    };
    Steer::steps = 0;
    for (int i = 0; i < kWarmupSteps; ++i) step();
    if (Steer::steps != static_cast<long>(kWarmupSteps) * count) {
        state.SkipWithError("a frame did not hold exactly one physics step");
        return;
    }
    StepTimer timer;
    for (auto _ : state) timer.Time(step);
    timer.Report(state);
}

void EngineCrowd(benchmark::State& state) { RunEngineCrowd(state, {8, 3, true}); }
void EngineCrowdLean(benchmark::State& state) { RunEngineCrowd(state, {}); }

}  // namespace

BENCHMARK(BareCrowd)->Arg(50)->Arg(200)->Arg(500)->Arg(1000)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineCrowd)->Arg(50)->Arg(200)->Arg(500)->Arg(1000)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineCrowdLean)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
