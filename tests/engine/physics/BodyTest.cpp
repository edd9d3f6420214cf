/*
 * Checks how scene objects and their physics bodies stay in step. Each test places boxes through
 * the shared fixture, moves them by velocity, by MoveTo or by setting the object's position, runs
 * fixed steps, and then compares the object with its body or asks the world what lies at a point.
 * Changes are checked after at least one step wherever the simulation has to carry them out. The
 * last test runs a crowd for many steps to see that contacts hold under constant pressure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PhysicsFixture.h"

using namespace engine;
using engine::testing::PhysicsFixture;

namespace {

using BodyFixture = PhysicsFixture;

TEST_F(BodyFixture, MoveToReachesTheTargetInOneStepWhenNothingIsInTheWay) {
    struct Case {
        BodyType type;
        float damping;
    };
    // Damping of 3 slows a body within the step, so MoveTo has to make up for it to cover the full
    // move from (1, 1) to (1.5, 0.7).
    for (const Case& c : {Case{BodyType::Dynamic, 0}, Case{BodyType::Dynamic, 3}, Case{BodyType::Kinematic, 0}}) {
        SceneObject& o = Box("Unit", {1, 1}, {1, 1}, c.type);
        Body& body = *o.GetComponent<Body>();
        body.SetLinearDamping(c.damping);
        body.MoveTo({1.5f, 0.7f});
        Steps(1);
        EXPECT_NEAR(o.Position().x, 1.5f, 1e-4f) << static_cast<int>(c.type) << " damping " << c.damping;
        EXPECT_NEAR(o.Position().y, 0.7f, 1e-4f) << static_cast<int>(c.type) << " damping " << c.damping;
        // The next case starts at the same spot, so this box is destroyed and a step is run to
        // clear it out of the way.
        o.Destroy();
        Steps(1);
    }
}

TEST_F(BodyFixture, ObjectsMovedByGameCodeTakeTheirBodiesWith) {
    SceneObject& unit = Box("Unit", {0, 0}, {1, 1}, BodyType::Dynamic);
    // No body type is given, so this box tests a collider that has no Body component to carry it.
    SceneObject& area = Box("SpawnArea", {0, 5}, {2, 2}, std::nullopt, true);
    Steps(1);
    unit.SetPosition(Vec2{20, 0});
    area.SetPosition(Vec2{20, 5});
    Steps(1);
    EXPECT_EQ(unit.GetComponent<Body>()->Position(), (Vec2{20, 0}));
    EXPECT_EQ(unit.Position().XY(), (Vec2{20, 0}));
    // The 2 by 2 area around (20, 5) spans 19 to 21 and 4 to 6, so this point is inside it. The
    // next point lay inside the old place around (0, 5), which must now be empty.
    EXPECT_EQ(physics.OverlapPoint({20.5f, 5.5f}).size(), 1u);
    EXPECT_TRUE(physics.OverlapPoint({0.5f, 5.5f}).empty());
}

TEST_F(BodyFixture, AChildBodyFollowsItsParentWhateverPushesIt) {
    SceneObject& vehicle = Box("Vehicle", {0, 0}, {6, 10}, BodyType::Kinematic);
    SceneObject& bumper = Box("Bumper", {3.5f, 0}, {1, 2}, BodyType::Dynamic, false, "Default", &vehicle);
    SceneObject& weapon = Box("Weapon", {0, 8}, {1, 1}, BodyType::Dynamic);
    SceneObject& zombie = Box("Zombie", {6, 0}, {1, 1}, BodyType::Dynamic);
    zombie.GetComponent<Body>()->SetVelocity({-3, 0});
    vehicle.GetComponent<Body>()->SetVelocity({2, 0});
    Steps(10);
    EXPECT_TRUE(bumper.GetComponent<Body>()->Follows());
    // The bumper is a dynamic body, yet it must keep its offset of 3.5 from the parent, and the
    // check after next makes sure that its body and its object agree.
    EXPECT_NEAR(bumper.Position().x, vehicle.Position().x + 3.5f, 1e-4f);
    EXPECT_NEAR(bumper.Position().y, 0, 1e-4f);
    EXPECT_NEAR(bumper.GetComponent<Body>()->Position().x, bumper.Position().x, 1e-4f);
    EXPECT_GT(zombie.Position().x, bumper.Position().x) << "the bumper pushes, it is not pushed";

    // A body put under a moving one later follows from then on.
    EXPECT_FALSE(weapon.GetComponent<Body>()->Follows());
    weapon.SetParent(&vehicle, true);
    // Measured after the attach, since the vehicle has already moved by then. What matters is that
    // the distance stays the same while the vehicle drives on.
    const float offset = weapon.Position().x - vehicle.Position().x;
    Steps(10);
    EXPECT_TRUE(weapon.GetComponent<Body>()->Follows());
    EXPECT_NEAR(weapon.Position().x - vehicle.Position().x, offset, 1e-4f);
    EXPECT_NEAR(weapon.Position().y, 8, 1e-4f);
}

TEST_F(BodyFixture, CollidersMoveOntoABodyAddedLaterAndOffItWhenItGoes) {
    SceneObject& o = SceneObject::Create("Crate");
    o.AddComponent<BoxCollider>();
    // A collider without a Body already has a static body of its own, so adding a Body swaps one
    // for the other and the count stays the same.
    const int before = physics.BodyCount();
    Body& body = o.AddComponent<Body>();
    EXPECT_EQ(physics.BodyCount(), before) << "the collider's own static body gave way";
    body.SetVelocity({5, 0});
    Steps(5);
    EXPECT_GT(o.Position().x, 0.4f);
    // Exactly one hit means that the collider moved along with the body and left no second copy on
    // it.
    EXPECT_EQ(physics.OverlapPoint(o.Position().XY()).size(), 1u);
    body.Destroy();
    // Lets the removal take effect before the resting place is noted; the five steps after that
    // must not move the object at all.
    Steps(2);
    const Vec2 at = o.Position().XY();
    Steps(5);
    EXPECT_EQ(o.Position().XY(), at) << "without its body it stays";
    EXPECT_EQ(physics.OverlapPoint(at).size(), 1u) << "the collider is on a static body again";
}

TEST_F(BodyFixture, AMassScaleMakesABodyHeavyForAWhileAndKeepsItsOwnMass) {
    // A set mass and a mass from size and density both scale, and come back whole.
    SceneObject& set = Box("Set", {0, 0}, {1, 1}, BodyType::Dynamic);
    set.GetComponent<Body>()->SetMass(2);
    SceneObject& dense = Box("Dense", {0, 5}, {2, 1}, BodyType::Dynamic);
    // The second box gets its mass from its size: 2 by 1 is an area of 2, and the expected mass of
    // 2 follows at a density of 1. Scaled by 50, both come to 100.
    for (auto [o, own] : {std::pair{&set, 2.f}, std::pair{&dense, 2.f}}) {
        Body& body = *o->GetComponent<Body>();
        body.SetMassScale(50);
        EXPECT_FLOAT_EQ(body.Mass(), 50 * own) << o->Name();
        body.SetMassScale(1);
        EXPECT_FLOAT_EQ(body.Mass(), own) << o->Name();
    }

    // A walker running into a body that stands heavy barely moves it; into a light one, it shoves it.
    auto shove = [this](float scale) {
        SceneObject& stander = Box("Stander", {10, 10}, {1, 1}, BodyType::Dynamic);
        stander.GetComponent<Body>()->SetMass(1);
        stander.GetComponent<Body>()->SetMassScale(scale);
        // The stander's left side is at 9.5 and the walker's right side at 9.4, so they start 0.1
        // apart and touch within the first few steps.
        SceneObject& walker = Box("Walker", {8.9f, 10}, {1, 1}, BodyType::Dynamic);
        walker.GetComponent<Body>()->SetMass(1);
        for (int i = 0; i < 25; ++i) {
            walker.GetComponent<Body>()->SetVelocity({2, 0});
            // Both velocities are set anew before each step, so the stander gathers no speed and
            // its movement comes from the push within each step alone.
            stander.GetComponent<Body>()->SetVelocity({0, 0});
            Steps(1);
        }
        const float moved = stander.Position().x - 10;
        // Both boxes go before the next call, which builds its own pair in the same place.
        stander.Destroy();
        walker.Destroy();
        Steps(1);
        return moved;
    };
    EXPECT_GT(shove(1), 0.3f);
    EXPECT_LT(shove(200), 0.01f);
}

// Steers its object at a target every step, as a zombie does.
class Steer : public Component {
public:
    Ref<SceneObject> target;
    // Replaces the velocity on each fixed step, so whatever a contact did to it is overridden and
    // the unit keeps pressing at 3 units a second. The target must be set before the first step,
    // because it is used without a check.
    void OnFixedStep() override {
        const Vec2 heading = (target->Position().XY() - Owner().Position().XY()).Normalized();
        GetComponent<Body>()->SetVelocity(heading * 3.f);
    }
};

TEST_F(BodyFixture, ACrowdPushedAgainstAKinematicBodyNeitherPassesThroughNorStacks) {
    SceneObject& vehicle = Box("Vehicle", {0, 0}, {6, 10}, BodyType::Kinematic);
    std::vector<SceneObject*> crowd;
    constexpr int kCount = 120, kRows = 12;
    for (int i = 0; i < kCount; ++i) {
        // Twelve rows make ten columns, 1.25 apart, so boxes of 1 start without touching. The
        // small term in i % 7 breaks the even grid: unit 13 is in column 1 and row 1, at x = 6.25
        // and y = -6.25 + 0.18 = -6.07.
        const Vec2 at{5 + 1.25f * static_cast<float>(i / kRows),
                      1.25f * static_cast<float>(i % kRows - kRows / 2) + 0.03f * static_cast<float>(i % 7)};
        SceneObject& unit = Box("Unit", at, {1, 1}, BodyType::Dynamic);
        unit.AddComponent<Steer>().target = &vehicle;
        crowd.push_back(&unit);
    }
    Steps(600);
    // The start values lie far beyond real distances, so the first unit and the first pair replace
    // them.
    float nearestPair = 1e9f, deepestIntoVehicle = -1e9f;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        // The limits below are half the vehicle plus half a unit: 3 + 0.5 across and 5 + 0.5 up. A
        // unit at (3.6, 0) gives min(-0.1, 5.5) = -0.1, which is just outside.
        const Vec2 a = crowd[i]->Position().XY();
        // How far the unit's box reaches into the vehicle's (positive: inside).
        deepestIntoVehicle = std::max(deepestIntoVehicle, std::min(3.5f - std::fabs(a.x), 5.5f - std::fabs(a.y)));
        for (std::size_t j = i + 1; j < crowd.size(); ++j) {
            const Vec2 d = a - crowd[j]->Position().XY();
            // Upright boxes of 1 overlap only when both axis distances are under 1, so the larger
            // one decides: (0.2, 1.0) counts as 1.0, which is touching.
            nearestPair = std::min(nearestPair, std::max(std::fabs(d.x), std::fabs(d.y)));
        }
    }
    // Boxes of 1 never overlap by more than a little slop, and none ends inside the vehicle.
    EXPECT_GT(nearestPair, 0.9f);
    EXPECT_LT(deepestIntoVehicle, 0.1f);
    // The first unit started at x = 5, so this rules out a crowd that passed the other checks by
    // never arriving.
    EXPECT_LT(crowd.front()->Position().x, 4.f) << "the crowd did close in";
}

}  // namespace
