/*
 * These tests put boxes at known places and ask the physics service what a line, circle or point
 * meets, and a collider where its nearest point is. Expected values come from the box edges, which
 * lie half a size from each centre, so moving a box changes several expectations at once. The
 * layer numbers defined by the fixture become the mask bits that narrow a query. The last test
 * provokes errors on purpose and has to empty the inherited error list before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"

using namespace engine;
using engine::testing::PhysicsFixture;

namespace {

// Keeps the order of the query's result, so comparing the names also checks the sorting.
std::vector<std::string> Names(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<std::string> out;
    for (const auto& o : objects) out.push_back(o ? o->Name() : "(gone)");
    return out;
}

struct QueryFixture : PhysicsFixture {
    // Base classes are constructed first, so the physics service already exists when these
    // initialisers run.
    int enemy = physics.Layers().Define("Enemy");
    int ally = physics.Layers().Define("Ally");
};

TEST_F(QueryFixture, LineCastsFindCollidersInOrderAndFilterByLayerAndTrigger) {
    // Created out of order along the line, so the expected order cannot come from creation. The
    // left faces are at 1.5 (Near), 3.5 (Friend), 4.5 (Zone) and 5.5 (Far), while Aside starts at
    // y = 2.5 and is missed.
    Box("Far", {6, 0}, {1, 1}, BodyType::Dynamic, false, "Enemy");
    Box("Near", {2, 0}, {1, 1}, BodyType::Dynamic, false, "Enemy");
    Box("Friend", {4, 0}, {1, 1}, BodyType::Dynamic, false, "Ally");
    Box("Zone", {5, 0}, {1, 4}, std::nullopt, true, "Enemy");
    Box("Aside", {4, 3}, {1, 1}, BodyType::Dynamic, false, "Enemy");
    Steps(1);

    const std::vector<LineHit> all = physics.LineCastAll({0, 0}, {10, 0});
    std::vector<std::string> names;
    for (const LineHit& h : all) names.push_back(h.object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "Friend", "Zone", "Far"}));
    EXPECT_NEAR(all[0].point.x, 1.5f, 1e-4f);
    // The fraction is the share of the line covered before the hit: 1.5 of 10 units is 0.15. The
    // normal points back towards the start.
    EXPECT_NEAR(all[0].fraction, 0.15f, 1e-4f);
    EXPECT_EQ(all[0].normal, (Vec2{-1, 0}));

    struct Case {
        const char* name;
        Vec2 from, to;
        LayerMask mask;
        bool triggers;
        const char* first;  // nullptr: nothing hit
    };
    const LayerMask enemies = CollisionLayers::Bit(enemy), allies = CollisionLayers::Bit(ally);
    // Starting at x = 3 leaves out Near, which ends at 2.5; Zone or Far then comes first depending
    // on whether triggers count. The short line ends at 1.4, just before Near's face at 1.5. A
    // line without length acts as a point test.
    const Case cases[] = {
        {"first of all", {0, 0}, {10, 0}, kAllLayers, true, "Near"},
        {"backwards", {10, 0}, {0, 0}, kAllLayers, true, "Far"},
        {"allies only", {0, 0}, {10, 0}, allies, true, "Friend"},
        {"enemies, no triggers, from behind the near one", {3, 0}, {10, 0}, enemies, false, "Far"},
        {"enemies, with triggers", {3, 0}, {10, 0}, enemies, true, "Zone"},
        {"short of everything", {0, 0}, {1.4f, 0}, kAllLayers, true, nullptr},
        {"starts inside", {2.2f, 0.1f}, {10, 0.1f}, kAllLayers, true, "Near"},
        {"no length, inside", {6, 0}, {6, 0}, kAllLayers, true, "Far"},
        {"no length, outside", {8, 0}, {8, 0}, kAllLayers, true, nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<LineHit> hit = physics.LineCast(c.from, c.to, c.mask, c.triggers);
        if (!c.first) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        // Stops the test here, since the next line dereferences the optional.
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->object->Name(), c.first) << c.name;
    }
    // A line that starts inside a box hits it at once: the fraction is 0 and the point is the
    // start itself, not a face of the box.
    const std::optional<LineHit> inside = physics.LineCast({2.2f, 0.1f}, {10, 0.1f});
    EXPECT_EQ(inside->fraction, 0.f);
    EXPECT_EQ(inside->point, (Vec2{2.2f, 0.1f}));
}

TEST_F(QueryFixture, OverlapCircleFindsObjectsWhoseBoxesComeWithinTheRadiusNearestFirst) {
    Box("Edge", {3.5f, 0}, {1, 1}, BodyType::Dynamic, false, "Enemy");       // nearest edge at 3
    Box("Corner", {2.5f, 2.5f}, {1, 1}, BodyType::Dynamic, false, "Enemy");  // corner at (2, 2): 2.83 away
    Box("Friend", {0, 1.5f}, {1, 1}, BodyType::Dynamic, false, "Ally");
    Box("Beyond", {0, -4}, {2, 1}, BodyType::Dynamic, false, "Enemy");  // top edge 3.5 away
    // Two colliders on one object, both within reach of the circle, yet the object must be listed
    // once.
    SceneObject& twice = Box("Twice", {-2, 0}, {1, 1}, BodyType::Dynamic, false, "Enemy");
    twice.AddComponent<BoxCollider>().SetOffset({-0.2f, 0});
    Steps(1);

    // The nearest distances are 1 for Friend, 1.5 for Twice, 2.83 for Corner and 3 for Edge, so a
    // box exactly at the radius still counts. Beyond, at 3.5, does not.
    EXPECT_EQ(Names(physics.OverlapCircle({0, 0}, 3)), (std::vector<std::string>{"Friend", "Twice", "Corner", "Edge"}));
    EXPECT_EQ(Names(physics.OverlapCircle({0, 0}, 2.9f, CollisionLayers::Bit(enemy))),
              (std::vector<std::string>{"Twice", "Corner"}));
    EXPECT_EQ(Names(physics.OverlapCircle({0, 0}, 0.5f)), std::vector<std::string>{});
    EXPECT_EQ(Names(physics.OverlapCircle({3.6f, 0.2f}, 0)), (std::vector<std::string>{"Edge"}))
        << "a circle of no size inside a box";
    EXPECT_EQ(Names(physics.OverlapPoint({0, 1.5f})), (std::vector<std::string>{"Friend"}));
    EXPECT_EQ(Names(physics.OverlapPoint({0, 1.5f}, CollisionLayers::Bit(enemy))), std::vector<std::string>{});
}

TEST_F(QueryFixture, ClosestPointAndDistanceFollowTheObjectsOffsetAndScale) {
    SceneObject& o = Box("Bumper", {10, 0}, {2, 1}, BodyType::Kinematic);
    BoxCollider& c = *o.GetComponent<BoxCollider>();
    c.SetOffset({1, 0});
    o.SetLocalScale({-1, 1});  // flipped: the box now sits left of the object
    // The flip turns the offset of 1 into -1, so the centre is at 10 - 1 = 9 and a width of 2
    // spans 8 to 10. The rectangle is given by its lowest corner and its size.
    EXPECT_EQ(c.Bounds(), (Rect{8, -0.5f, 2, 1}));
    struct Case {
        Vec2 p, closest;
        float distance;
    };
    // A point inside is its own closest point at distance 0. The last one lies 3 right of and 4
    // above the corner (10, 0.5), giving a distance of 5.
    for (const Case& k : {Case{{9, 0}, {9, 0}, 0}, Case{{5, 0}, {8, 0}, 3}, Case{{13, 4.5f}, {10, 0.5f}, 5}}) {
        EXPECT_EQ(c.ClosestPoint(k.p), k.closest);
        EXPECT_FLOAT_EQ(c.Distance(k.p), k.distance);
    }
}

TEST_F(QueryFixture, UnknownLayersAreReportedWithTheObject) {
    Box("Lost", {0, 0}, {1, 1}, std::nullopt, false, "Nowhere");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Lost"), std::string::npos);
    EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);
    // The fixture's TearDown fails on any error still listed, so expected ones are cleared once
    // checked.
    errors.clear();
    // Counting from the layers already defined fills exactly the remaining slots, so the next
    // Define is the first without room: it returns -1 and reports one error.
    for (int i = physics.Layers().Count(); i < CollisionLayers::kMaxLayers; ++i)
        physics.Layers().Define("L" + std::to_string(i));
    EXPECT_EQ(physics.Layers().Define("OneTooMany"), -1);
    EXPECT_EQ(errors.size(), 1u);
    errors.clear();
}

}  // namespace
