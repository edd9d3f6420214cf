// Things that destroy themselves from inside their own callbacks, and a scene reloaded with all
// kinds of work still pending. Under the sanitizers any dangling use shows up here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"

using namespace engine;

namespace {

// The physics step and each clock advance share this value, so frames and fixed steps keep pace.
// Twenty frames make 0.4 s.
constexpr float kStep = 0.02f;

// Ends its own object in whichever way it is told to.
class SelfEnder : public Component {
public:
    // Assigned after AddComponent has returned, which works because OnStart waits for a frame and
    // reads it there.
    enum class Way { Routine, Tween, Contact, Signal, Update } way = Way::Update;
    Signal<>* signal = nullptr;
    // OnDestroy writes through this unchecked, so it must be set, and its target must outlive the
    // object.
    int* ended = nullptr;

    void OnStart() override {
        switch (way) {
            case Way::Routine:
                StartRoutine(EndLater(Ref<SelfEnder>(this)));
                break;
            case Way::Tween:
                // The tween moves nothing and is here for its completion after 0.1 s, about five
                // frames. The callback holds a raw this, so the tween is tied to its owner.
                Tweens::To([] { return 0.f; }, [](float) {}, 1.f, 0.1f).SetOwner(*this).OnComplete([this] { End(); });
                break;
            case Way::Signal:
                signal->Add(*this, [this] { End(); });
                break;
            default:
                break;
        }
    }
    void OnUpdate() override {
        if (way == Way::Update) End();
    }
    void OnContactBegin(const Contact&) override {
        if (way == Way::Contact) End();
    }
    void OnDestroy() override { ++*ended; }

private:
    void End() {
        // Destruction is put off to the end of the frame, so Owner() is still valid for the second
        // call.
        Owner().Destroy();
        Owner().Destroy();  // twice is harmless
    }
    // Static, with a Ref as its parameter: the coroutine frame then holds a reference that can
    // tell when the component has died, not a bare this.
    static Routine EndLater(Ref<SelfEnder> self) {
        // At 0.02 s a frame this ends in the third frame of waiting: 0.04 falls short, 0.06 is
        // past.
        auto wait = WaitSeconds(0.05);
        co_await wait;
        self->End();
        auto more = NextFrame();  // never resumes: the owner is gone
        co_await more;
        self->End();
    }
};

struct LifetimeFixture : ::testing::Test {
    VirtualClock clock;
    Engine engine{clock};
    Physics& physics = engine.AddService<Physics>();
    Tweens& tweens = engine.AddService<Tweens>();
    std::vector<std::string> errors;
    int listener = Log::AddListener([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    LifetimeFixture() {
        RegisterPhysicsComponents();
        engine.SetFixedStep(kStep);
    }
    // The engine is declared before errors and so outlives it. Removing the listener first keeps
    // messages logged during engine teardown out of a dead vector.
    ~LifetimeFixture() override { Log::RemoveListener(listener); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(kStep);
            engine.Frame();
        }
    }
    SelfEnder& Ender(SelfEnder::Way way, int& ended, Signal<>* signal = nullptr, Scene* scene = nullptr) {
        SceneObject& o = scene ? SceneObject::CreateInScene("Ender", *scene) : SceneObject::Create("Ender");
        o.AddComponent<Body>().SetType(BodyType::Dynamic);
        o.AddComponent<BoxCollider>().SetSize({1, 1});
        SelfEnder& e = o.AddComponent<SelfEnder>();
        e.way = way;
        e.ended = &ended;
        e.signal = signal;
        return e;
    }
};

TEST_F(LifetimeFixture, EachWayOfEndingItselfEndsOnceAndCleanly) {
    Signal<> signal;
    int ended = 0;
    for (auto way : {SelfEnder::Way::Routine, SelfEnder::Way::Tween, SelfEnder::Way::Signal, SelfEnder::Way::Update})
        Ender(way, ended, &signal);
    // Each of two bodies touches a wall of its own at once.
    for (float x : {10.f, 20.f}) {
        Ender(SelfEnder::Way::Contact, ended).Owner().SetPosition(Vec2{x, 0});
        SceneObject& wall = SceneObject::Create("Wall");
        // The centres are 0.3 apart, less than the boxes' extent, so the two overlap from the
        // first step without having to move.
        wall.SetPosition(Vec2{x, 0.3f});
        wall.AddComponent<BoxCollider>().SetSize({2, 2});
    }
    // Lets OnStart run, so the signal's listener is in place before the first Emit. The second
    // Emit finds its owner already asked to go.
    Steps(2);
    signal.Emit();
    signal.Emit();
    Steps(20);
    // Four from the list and two from contacts; an object destroyed twice would push the count
    // higher.
    EXPECT_EQ(ended, 6);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LifetimeFixture, AReloadWithEverythingPendingEndsItAll) {
    Signal<> signal;
    int ended = 0;
    int built = 0;
    engine.SetSceneBuilder([&](Scene& scene) {
        ++built;
        for (auto way : {SelfEnder::Way::Routine, SelfEnder::Way::Tween, SelfEnder::Way::Signal,
                         SelfEnder::Way::Contact, SelfEnder::Way::Contact})
            Ender(way, ended, &signal, &scene);
        return true;
    });
    engine.LoadScene("Main");
    Steps(1);  // everything has started and is waiting
    engine.ReloadScene("Main");
    signal.Emit();  // the old listeners are gone with their owners; the new ones end themselves
    Steps(20);
    // The rebuilt signal ender subscribes in its first frame, after the Emit above, so unloading
    // is what ends it.
    engine.UnloadScene("Main");
    Steps(2);
    EXPECT_EQ(built, 2);
    // Five enders in each of two builds, counted once each whether they ended themselves or went
    // with their scene.
    EXPECT_EQ(ended, 10);
    EXPECT_EQ(engine.GetRoutines().Count(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
