/*
 * Checks a pool of components with lifecycle hooks and a plain pool of scene objects. InitPool
 * names the template and the parent for parked objects; GetObject then hands out the object
 * returned last, or makes one when none is free. The hooks write to a shared log that SetUp clears
 * before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/ObjectPool.h"

using namespace engine;

namespace {

// Global because the pool makes the instances itself; it keeps the order of hook calls across all
// of them.
std::vector<std::string> g_hooks;

class PooledThing : public Component, public ObjectPoolBehavior<PooledThing> {
public:
    void OnInstantiate(ObjectPool<PooledThing>*) override { g_hooks.push_back("instantiate"); }
    void OnGetOutOfPool() override { g_hooks.push_back("get"); }
    void OnBackToPool() override { g_hooks.push_back("back"); }
};

struct PoolFixture : ::testing::Test {
    VirtualClock clock;
    Engine engine{clock};
    Resources& resources = engine.AddService<Resources>(TILVARO_TEST_DATA "/pool", "");
    // Templates is built from Resources, so it has to be added second.
    Templates& templates = engine.AddService<Templates>(resources);
    void SetUp() override {
        ComponentTypes::Register<PooledThing>("PooledThing");
        g_hooks.clear();
    }
};

TEST_F(PoolFixture, TakesTheLastReturnedFirstAndMakesOnlyWhenEmpty) {
    ObjectPool<PooledThing> pool;
    SceneObject& holder = SceneObject::Create("Holder");
    pool.InitPool("Bullet", &holder);
    PooledThing* a = pool.GetObject();
    EXPECT_EQ(pool.objectCount, 1);
    // A newly made object gets both hooks, instantiate first.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"instantiate", "get"}));
    PooledThing* b = pool.GetObject();
    pool.BackToPool(a);
    pool.BackToPool(b);
    EXPECT_EQ(b->Owner().Parent(), &holder);
    EXPECT_EQ(pool.GetObject(), b);
    // The true forces a new object although a is still free, hence three made and one left in the
    // pool.
    PooledThing* fresh = pool.GetObject(nullptr, true);
    EXPECT_NE(fresh, a);
    EXPECT_EQ(pool.objectCount, 3);
    EXPECT_EQ(pool.FreeCount(), 1u);
}

TEST_F(PoolFixture, ADoubleReturnIsRefusedAndRecallReturnsOnlyTheTakenOnes) {
    int warnings = 0;
    const int id = Log::AddListener([&warnings](LogLevel level, std::string_view text) {
        warnings += level == LogLevel::Warning && text == "Duplicate back too pool";
    });
    ObjectPool<PooledThing> pool;
    pool.InitPool("Bullet", nullptr);
    PooledThing* a = pool.GetObject();
    PooledThing* b = pool.GetObject();
    PooledThing* c = pool.GetObject();
    pool.BackToPool(c);
    // The second return is dropped with a warning. Were c stored twice, the free count below would
    // be 4 and two callers could receive the same object.
    pool.BackToPool(c);
    EXPECT_EQ(warnings, 1);
    g_hooks.clear();
    pool.RecallAll();
    // Just a and b were still out; c is back already and its hook does not run again.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"back", "back"}));
    EXPECT_EQ(pool.FreeCount(), 3u);
    (void)a;
    (void)b;
    Log::RemoveListener(id);
}

TEST_F(PoolFixture, ThePlainPoolSwitchesObjectsAndParksThem) {
    GameObjectPool pool;
    SceneObject& holder = SceneObject::Create("Holder");
    pool.InitPool("Bullet", &holder);
    SceneObject* a = pool.GetObject();
    SceneObject* b = pool.GetObject();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->ActiveSelf());
    // Returning null is accepted and does nothing.
    pool.BackToPool(nullptr);
    pool.RecallAll();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(b->Parent(), &holder);
    // RecallAll returned a and then b, so b is on top and comes out first.
    EXPECT_EQ(pool.GetObject(), b);
}

}  // namespace
