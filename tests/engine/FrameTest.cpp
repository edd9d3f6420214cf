/*
 * Drives the engine frame by frame on a virtual clock and checks what a frame promises: the order
 * of its phases, how time is scaled and limited, and that one failing hook does not stop the rest.
 * Small components and a service record what reaches them, partly in a shared list, while the
 * fixture collects the error lines that the log writes. Other tests cover focus and pause notices,
 * loading and unloading scenes, and copying a tree of objects. The last test checks the real and
 * the virtual clock directly, without an engine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

// Shared by the recorder component, the service and the routine, because the test needs one
// sequence across all three. SetUp clears it, since a global outlasts each test.
std::vector<std::string> g_order;

// Notes each per-frame hook, and a routine's two waits, in the order the frame runs them.
class PhaseRecorder : public Component {
public:
    int fixedSteps = 0;
    void OnFixedStep() override {
        ++fixedSteps;
        g_order.push_back("fixed");
    }
    void OnUpdate() override { g_order.push_back("update"); }
    void OnLateUpdate() override { g_order.push_back("late"); }
};

class PhaseService : public EngineService {
public:
    void Input() override { g_order.push_back("input"); }
    // Runs after the components' fixed step, so the recorded order shows that physics sees what
    // those hooks changed.
    void AfterFixedStep(float) override { g_order.push_back("physics"); }
    void Animate(const Time&) override { g_order.push_back("animate"); }
    void Layout() override { g_order.push_back("layout"); }
    void Draw() override { g_order.push_back("draw"); }
    void EndFrame() override { g_order.push_back("end"); }
};

// Loops without end and waits twice per round, so one settled frame shows both points at which a
// routine can resume.
Routine NoteWaits() {
    for (;;) {
        auto next = NextFrame();
        co_await next;
        g_order.push_back("routine");
        auto late = EndOfFrame();
        co_await late;
        g_order.push_back("end-of-frame routine");
    }
}

class Thrower : public Component {
public:
    bool plain = false;  // throws something that is not a standard exception
    void OnUpdate() override {
        // An int does not derive from std::exception, so only a catch-all handler can stop it.
        if (plain) throw 42;
        throw std::runtime_error("broken on purpose");
    }
};

// The flag belongs to the caller and must outlive the routine, which writes to it after the wait.
Routine WaitOnABrokenCondition(bool* resumed) {
    // The return type is spelled out because a body that only throws would otherwise be deduced to
    // return void.
    auto wait = Until([]() -> bool { throw 7; });
    co_await wait;
    *resumed = true;
}

class Counter : public Component {
public:
    int updates = 0;
    void OnUpdate() override { ++updates; }
};

// Only one of the two notices is overridden: each must still reach it.
class FocusListener : public Component {
public:
    std::vector<bool> focus;
    void OnFocus(bool hasFocus) override { focus.push_back(hasFocus); }
};
class PauseListener : public Component {
public:
    std::vector<bool> paused;
    void OnPause(bool isPaused) override { paused.push_back(isPaused); }
};

class Loner : public Component {
public:
    // Not registered in SetUp: the copy test registers this class itself, under a name that
    // another class then takes.
    int value = 0;
    static void Describe(Fields<Loner>& fields) { fields.Add("value", &Loner::value); }
};

// A component with references for the copy test.
class Link : public Component {
public:
    Ref<SceneObject> target;
    Ref<Counter> counter;
    int value = 0;
    // Names the fields that the copy test expects to find carried over, including the two
    // references that may need to point somewhere new.
    static void Describe(Fields<Link>& fields) {
        fields.Add("target", &Link::target);
        fields.Add("counter", &Link::counter);
        fields.Add("value", &Link::value);
    }
};

struct FrameFixture : ::testing::Test {
    VirtualClock clock;
    Engine engine{clock};
    std::vector<std::string> errors;
    int listener = 0;
    void SetUp() override {
        g_order.clear();
        // The listener captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        listener = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        ComponentTypes::Register<Counter>("FrameTest.Counter");
        ComponentTypes::Register<Link>("FrameTest.Link");
    }
    void TearDown() override { Log::RemoveListener(listener); }
    void Step(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        engine.Frame();
    }
};

TEST_F(FrameFixture, OneFrameRunsItsPhasesInOrder) {
    engine.AddService<PhaseService>();
    engine.SetFixedStep(0.01f);
    SceneObject::Create("A").AddComponent<PhaseRecorder>();
    engine.GetRoutines().Start(NoteWaits());
    // This frame lets the routine reach its first wait. Of the 0.015 seconds, 0.01 goes to one
    // fixed step and 0.005 is left over; the next frame's 0.01 makes 0.015 again, so exactly one
    // step is recorded.
    Step(0.015);  // one fixed step is due
    g_order.clear();
    Step(0.01);
    EXPECT_EQ(g_order, (std::vector<std::string>{"input", "fixed", "physics", "update", "routine", "animate", "late",
                                                 "layout", "draw", "end-of-frame routine", "end"}));
}

TEST_F(FrameFixture, FixedStepsFollowTheScaleAndAStallIsClampedNotCaughtUp) {
    PhaseRecorder& r = SceneObject::Create("A").AddComponent<PhaseRecorder>();
    engine.SetFixedStep(0.02f);
    // The steps are scaled seconds divided by 0.02: at half speed one second gives 0.5 / 0.02 =
    // 25, at scale 0 none.
    const struct {
        float scale;
        double seconds;
        int steps;
    } cases[] = {{1, 1.0, 50}, {0.5f, 1.0, 25}, {0, 1.0, 0}, {2, 1.0, 100}};
    for (const auto& c : cases) {
        engine.SetTimeScale(c.scale);
        const int before = r.fixedSteps;
        const double gameBefore = engine.GetTime().gameTime;
        // The second is split into frames of 0.01 so that each stays well below the limit on a
        // single frame, which is tested separately below.
        for (int i = 0; i < 100; ++i) Step(c.seconds / 100);
        // One step of slack is allowed because time left over from the previous case can complete
        // a step in this one.
        EXPECT_NEAR(r.fixedSteps - before, c.steps, 1) << "scale " << c.scale;
        EXPECT_NEAR(engine.GetTime().gameTime - gameBefore, c.seconds * c.scale, 1e-4);
    }
    engine.SetTimeScale(1);
    const double gameBefore = engine.GetTime().gameTime;
    const int before = r.fixedSteps;
    Step(30);  // the process was stopped for half a minute
    // A long frame counts as at most 0.1 seconds of game time, which allows at most 0.1 / 0.02 = 5
    // fixed steps however long the stall was.
    EXPECT_NEAR(engine.GetTime().gameTime - gameBefore, 0.1, 1e-6);
    EXPECT_LE(r.fixedSteps - before, 5);
    // Real time is not limited and keeps following the clock through the stall.
    EXPECT_NEAR(engine.GetTime().realTime, clock.RealSeconds(), 1e-9);

    // A step of 0 turns fixed steps off. Taken literally, a step without length would never use up
    // the elapsed time.
    engine.SetFixedStep(0);
    const int none = r.fixedSteps;
    Step(0.5);
    EXPECT_EQ(r.fixedSteps, none);
}

TEST_F(FrameFixture, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    SceneObject::Create("Bad").AddComponent<Thrower>();
    SceneObject::Create("Worse").AddComponent<Thrower>().plain = true;
    Counter& after = SceneObject::Create("Good").AddComponent<Counter>();
    bool resumed = false;
    engine.GetRoutines().Start(WaitOnABrokenCondition(&resumed));
    Step();
    Step();
    // Both frames reached this component, although the two objects created before it threw each
    // time.
    EXPECT_EQ(after.updates, 2);
    EXPECT_TRUE(resumed);  // a condition that throws ends the wait rather than the frame
    // Two throwing components over two frames make four lines, and the broken wait adds one. The
    // wait reports once, because it ends there.
    ASSERT_EQ(errors.size(), 5u);
    // A class added in code is named readably; a registered one by its registered name.
    EXPECT_EQ(errors[0].rfind("(anonymous namespace)::Thrower on /Bad", 0), 0u) << errors[0];
    EXPECT_EQ(after.TypeName(), "FrameTest.Counter");
    EXPECT_NE(errors[0].find("broken on purpose"), std::string::npos) << errors[0];
}

TEST_F(FrameFixture, FocusAndPauseNoticesReachLiveComponentsOnly) {
    FocusListener& focus = SceneObject::Create("F").AddComponent<FocusListener>();
    PauseListener& pause = SceneObject::Create("P").AddComponent<PauseListener>();
    SceneObject& asleep = SceneObject::Create("Asleep");
    FocusListener& hidden = asleep.AddComponent<FocusListener>();
    // Components on an inactive object get no notices, so this listener's record must stay empty.
    asleep.SetActive(false);
    engine.NotifyFocus(false);
    engine.NotifyPause(true);
    engine.NotifyPause(true);  // a minimised window that also loses focus: heard once
    engine.NotifyFocus(false);
    engine.NotifyPause(false);
    engine.NotifyFocus(true);
    // Four focus calls leave two entries: a notice goes out only when the state changes, and the
    // repeated false is dropped. Pause works the same way.
    EXPECT_EQ(focus.focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(pause.paused, (std::vector<bool>{true, false}));
    EXPECT_TRUE(hidden.focus.empty());
    EXPECT_TRUE(engine.HasFocus());
    EXPECT_FALSE(engine.Paused());
}

TEST_F(FrameFixture, ScenesLoadSideBySideAndUnloadAlone) {
    // The builder fills a scene while it loads, and its result decides whether the load succeeds.
    engine.SetSceneBuilder([](Scene& scene) {
        SceneObject::CreateInScene(scene.Name() + "Root", scene).AddComponent<Counter>();
        return scene.Name() != "Broken";
    });
    Scene* home = engine.LoadScene("Home");
    Scene* hud = engine.LoadScene("Hud");
    ASSERT_TRUE(home && hud);
    EXPECT_EQ(&engine.ActiveScene(), home);  // the first stays active; later ones are added
    // References, unlike plain pointers, can be asked whether their object still exists, which is
    // what the checks after the unload rely on.
    Ref<SceneObject> homeRoot(home->Root(0));
    Ref<SceneObject> hudRoot(hud->Root(0));
    engine.UnloadScene("Hud");
    EXPECT_TRUE(hudRoot);  // gone at the end of the frame, not at once
    Step();
    EXPECT_FALSE(hudRoot);
    EXPECT_EQ(engine.FindScene("Hud"), nullptr);
    ASSERT_TRUE(homeRoot);
    // Only one Step has run so far, so a count of 1 shows that unloading the other scene neither
    // skipped nor doubled this object's update.
    EXPECT_EQ(homeRoot->GetComponent<Counter>()->updates, 1);

    // An object moved under a root of another scene goes with that scene.
    SceneObject& loose = SceneObject::Create("Loose");
    Scene* other = engine.LoadScene("Other");
    ASSERT_NE(other, nullptr);
    loose.SetParent(&other->Root(0));
    engine.UnloadScene("Other");
    Ref<SceneObject> looseRef(loose);
    Step();
    EXPECT_FALSE(looseRef);

    // The builder had already created a root object when it returned false. The failed scene must
    // not be found afterwards.
    EXPECT_EQ(engine.LoadScene("Broken"), nullptr);
    EXPECT_EQ(engine.FindScene("Broken"), nullptr);
}

TEST_F(FrameFixture, ACopyKeepsTagsLayersAndActivityAndPointsInsideReferencesAtItself) {
    SceneObject& outside = SceneObject::Create("Outside");
    SceneObject& unit = SceneObject::Create("Unit");
    unit.SetTag("Enemy");
    unit.SetLayer(3);
    SceneObject& gun = SceneObject::Create("Gun", &unit);
    Counter& gunCounter = gun.AddComponent<Counter>();
    SceneObject& spare = SceneObject::Create("Spare", &unit);
    spare.SetActive(false);
    Link& inner = unit.AddComponent<Link>();
    // This component points at a child and at that child's counter, both inside the tree being
    // copied. The one on the gun points at an object outside it, so the two kinds of reference can
    // be compared.
    inner.target = &gun;
    inner.counter = &gunCounter;
    inner.value = 7;
    Link& outer = gun.AddComponent<Link>();
    outer.target = &outside;

    // With no parent given, the copy becomes a root of its own beside the original.
    SceneObject& copy = CopyObject(unit, nullptr);
    ASSERT_EQ(copy.ChildCount(), 2);
    EXPECT_EQ(copy.Tag(), "Enemy");
    EXPECT_EQ(copy.Layer(), 3);
    EXPECT_FALSE(copy.Child(1).ActiveSelf());
    const Link* copied = copy.GetComponent<Link>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 7);
    // The target is the copy's own child, not the original gun. A reference left unchanged would
    // let the copy act on the original's parts.
    EXPECT_EQ(copied->target.Get(), &copy.Child(0));
    EXPECT_EQ(copied->counter.Get(), copy.Child(0).GetComponent<Counter>());
    EXPECT_EQ(copy.Child(0).GetComponent<Link>()->target.Get(), &outside);  // outside the tree: kept
    Step();
    // The copied counter starts from 0 and is updated by the frame like any other component.
    EXPECT_EQ(copy.Child(0).GetComponent<Counter>()->updates, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();

    // A name taken over by another class leaves the first class unregistered, not mistaken for it.
    ComponentTypes::Register<Loner>("FrameTest.Taken");
    SceneObject& lonely = SceneObject::Create("Lonely");
    lonely.AddComponent<Loner>();
    // Counter takes over the name under which Loner was registered, then goes back to its usual
    // one. A copy that looked the class up by that old name would build a Counter in place of a
    // Loner.
    ComponentTypes::Register<Counter>("FrameTest.Taken");
    ComponentTypes::Register<Counter>("FrameTest.Counter");
    SceneObject& lonelyCopy = CopyObject(lonely, nullptr);
    EXPECT_EQ(lonelyCopy.GetComponent<Counter>(), nullptr);
    // The list was empty just before, so this one line comes from the copy: the component that
    // could not be recreated is reported, and the copy of the object is still returned.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not registered"), std::string::npos) << errors[0];
}

TEST(Clocks, TheWallClockCountsLocalTimeIn100NanosecondTicks) {
    SystemClock system;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // Fills a struct owned by the caller, including the zone's offset from UTC for that moment, so
    // daylight saving is taken into account.
    localtime_r(&seconds, &local);
    const int64_t expected = 621'355'968'000'000'000 + static_cast<int64_t>(seconds) * kTicksPerSecond +
                             static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
    // Whole seconds drop the fraction and the two clocks are read one after the other, so a
    // difference of up to two seconds is accepted.
    EXPECT_NEAR(static_cast<double>(system.WallTicks() - expected), 0.0, 2.0 * kTicksPerSecond);

    VirtualClock virtualClock;
    const int64_t start = virtualClock.WallTicks();
    virtualClock.Advance(1.5);
    // 1.5 seconds at 10,000,000 ticks per second make 15,000,000.
    EXPECT_EQ(virtualClock.WallTicks() - start, 15'000'000);
    virtualClock.ShiftWall(-kTicksPerSecond * 86400);
    EXPECT_EQ(virtualClock.WallTicks() - start, 15'000'000 - kTicksPerSecond * 86400);
    // Moving the wall clock back a day must not touch real time, so elapsed time stays correct
    // when a user changes the date.
    EXPECT_DOUBLE_EQ(virtualClock.RealSeconds(), 1.5);
}

}  // namespace
