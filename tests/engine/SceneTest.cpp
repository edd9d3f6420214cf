/*
 * Checks the life of scene objects: the order of component hooks, deferred destruction, lookups
 * through the hierarchy, world positions and scene reloads. Recorder appends each hook it receives
 * to one global list, which the tests compare with the expected sequence. Create, enable and
 * disable hooks run at once on an active object, while start and update need a Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

// Global, so entries from one test would still be here in the next; SetUp clears it.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    // On an active object OnCreate and OnEnable run inside AddComponent, so a label set afterwards
    // misses those two entries.
    std::string label = "r";
    void OnCreate() override { g_calls.push_back(label + ":create"); }
    void OnEnable() override { g_calls.push_back(label + ":enable"); }
    void OnStart() override { g_calls.push_back(label + ":start"); }
    void OnUpdate() override { g_calls.push_back(label + ":update"); }
    void OnDisable() override { g_calls.push_back(label + ":disable"); }
    void OnDestroy() override { g_calls.push_back(label + ":destroy"); }
};

// Destroys its own object from inside its update.
class SelfDestroyer : public Component {
public:
    void OnUpdate() override { Owner().Destroy(); }
};

struct SceneFixture : ::testing::Test {
    VirtualClock clock;
    Engine engine{clock};
    void SetUp() override { g_calls.clear(); }
    void Step() {
        clock.Advance(1.0 / 60);
        engine.Frame();
    }
};

TEST_F(SceneFixture, HooksRunInOrderAndOnlyWhileActive) {
    SceneObject& o = SceneObject::Create("A");
    o.AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:create", "r:enable"}));
    Step();
    EXPECT_EQ(g_calls.back(), "r:update");
    // The full list is now create, enable, start, update: start comes third, in the same frame as
    // the first update.
    EXPECT_EQ(g_calls[2], "r:start");
    o.SetActive(false);
    EXPECT_EQ(g_calls.back(), "r:disable");
    g_calls.clear();
    Step();
    EXPECT_TRUE(g_calls.empty());
    o.SetActive(true);
    Step();
    // No second start: it runs once in a component's life, while enable repeats with each
    // activation.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:enable", "r:update"}));
}

TEST_F(SceneFixture, AComponentOnAnInactiveObjectIsCreatedWhenFirstActivated) {
    SceneObject& parent = SceneObject::Create("P");
    parent.SetActive(false);
    // The child is itself active but has an inactive parent, and that is enough to hold back its
    // component's hooks.
    SceneObject& child = SceneObject::Create("C", &parent);
    child.AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:create", "r:enable"}));
}

TEST_F(SceneFixture, DestroyWaitsForTheEndOfTheFrameAndRefsThenTestFalse) {
    SceneObject& o = SceneObject::Create("A");
    Recorder& r = o.AddComponent<Recorder>();
    o.AddComponent<SelfDestroyer>();
    Ref<SceneObject> ref(o);
    Ref<Recorder> rr(r);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rr);
    // A dead Ref throws on access instead of reaching into the destroyed component.
    EXPECT_THROW(rr->label, DeadReference);
    // Only the last two entries matter here; the create, enable, start and update entries come
    // before them.
    const std::vector<std::string> tail(g_calls.end() - 2, g_calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"r:disable", "r:destroy"}));
}

TEST_F(SceneFixture, FindsByPathAndComponentsUpAndDown) {
    SceneObject& root = SceneObject::Create("Canvas");
    SceneObject& bar = SceneObject::Create("Bar", &root);
    SceneObject& fill = SceneObject::Create("Fill", &bar);
    fill.AddComponent<Recorder>();
    EXPECT_EQ(root.Find("Bar/Fill"), &fill);
    EXPECT_EQ(fill.Find("../.."), &root);
    EXPECT_EQ(fill.Path(), "/Canvas/Bar/Fill");
    EXPECT_NE(root.GetComponentInChildren<Recorder>(), nullptr);
    // Searches upwards from the root, and the only Recorder sits below it.
    EXPECT_EQ(root.GetComponentInParent<Recorder>(), nullptr);
    fill.SetParent(&root, true);
    EXPECT_EQ(root.ChildCount(), 2);
    // Fill joined the root after Bar, so index 0 moves it ahead of its sibling.
    fill.SetSiblingIndex(0);
    EXPECT_EQ(&root.Child(0), &fill);
}

TEST_F(SceneFixture, WorldPositionFollowsParents) {
    SceneObject& parent = SceneObject::Create("P");
    parent.SetLocalPosition(Vec2{10, 0});
    parent.SetLocalScale({2, 2});
    SceneObject& child = SceneObject::Create("C", &parent);
    child.SetLocalPosition(Vec2{1, 1});
    // The parent's scale applies before its offset: 10 + 1 * 2 = 12, and 0 + 1 * 2 = 2 for y.
    EXPECT_FLOAT_EQ(child.Position().x, 12);
    EXPECT_FLOAT_EQ(child.Position().y, 2);
    child.SetPosition(Vec2{0, 0});
    // The same sum backwards: (0 - 10) / 2 = -5.
    EXPECT_FLOAT_EQ(child.LocalPosition().x, -5);
}

TEST_F(SceneFixture, ReloadingASceneRebuildsItAfterTheOldOneIsGone) {
    int built = 0;
    engine.SetSceneBuilder([&built](Scene& scene) {
        SceneObject& o = SceneObject::CreateInScene("Manager", scene);
        o.AddComponent<Recorder>();
        ++built;
        return true;
    });
    engine.LoadScene("Main");
    // Drops the entries of the first load, so the list holds the reload alone.
    g_calls.clear();
    engine.ReloadScene("Main");
    EXPECT_EQ(built, 2);
    // Destroy precedes create, so the builder never runs beside the old objects. All this happens
    // within ReloadScene; no frame has run, hence no start entry.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:disable", "r:destroy", "r:create", "r:enable"}));
}

}  // namespace
