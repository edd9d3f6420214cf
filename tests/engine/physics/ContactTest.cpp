/*
 * These tests drive boxes into one another and compare what each side is told with an exact list
 * of expected lines. Listener components turn the contacts they hear into text in a log owned by
 * the fixture, so one vector holds the lines of all listeners in the order they were told. A test
 * builds boxes, attaches listeners, sets a velocity, runs a fixed number of steps and then reads
 * the log or the final positions. Distances follow from speed times 0.02 s per step, which is why
 * positions, speeds and step counts must be changed together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Contact.h"

using namespace engine;
using engine::testing::PhysicsFixture;

namespace {

enum class OnBegin { Nothing, DestroySelf, DestroyOther };

// Writes down every contact its object hears, and may destroy something when one begins.
class Listener : public Component {
public:
    // Has to be set before the first contact, since Note writes through it without a check;
    // ContactFixture::Listen does so right after adding the component.
    std::vector<std::string>* log = nullptr;
    OnBegin action = OnBegin::Nothing;
    bool lastTrigger = false;
    Vec2 lastPoint;
    // Latches: one callback in which the body and its object differ by 1e-5 or more leaves it
    // false for good. It also stays true if nothing was heard or the owner has no Body, so it only
    // means something next to a check of the log.
    bool bodySyncedWhenTold = true;

    void OnContactBegin(const Contact& c) override {
        // The line is written before any destruction, so the log names both objects as they were
        // when the contact was told.
        Note("begin", c);
        if (action == OnBegin::DestroySelf) Owner().Destroy();
        if (action == OnBegin::DestroyOther && c.other) c.other->Destroy();
    }
    void OnContactEnd(const Contact& c) override { Note("end", c); }

private:
    void Note(const char* what, const Contact& c) {
        // The other object may have been destroyed by the time an end is told. The line then
        // reads, for example, "Vehicle end (gone)", which the destruction tests count on.
        const SceneObject* other = c.other.Get();
        log->push_back(Owner().Name() + " " + what + " " + (other ? other->Name() : "(gone)"));
        lastTrigger = c.trigger;
        lastPoint = c.point;
        if (const Body* b = Owner().GetComponent<Body>())
            bodySyncedWhenTold &= Vec2::Distance(b->Position(), Owner().Position().XY()) < 1e-5f;
        EXPECT_TRUE(c.collider) << "the receiving collider is live while it hears";
    }
};

struct ContactFixture : PhysicsFixture {
    std::vector<std::string> log;
    Listener& Listen(SceneObject& o, OnBegin action = OnBegin::Nothing) {
        Listener& l = o.AddComponent<Listener>();
        l.log = &log;
        l.action = action;
        return l;
    }
    // Matches whole lines only, so "Mover begin Wall" does not count "Wall begin Mover".
    int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
};

TEST_F(ContactFixture, BeginAndEndAreToldOnceToBothSidesAfterTheStep) {
    // The wall's left face is at 3 - 0.5 = 2.5, so the mover, half a unit wide on each side, stops
    // with its centre at 2.0 and touches at x = 2.5. Thirty steps at 5 units/s would cover 3
    // units, enough to arrive and then keep pressing for several steps without a second begin.
    SceneObject& mover = Box("Mover", {0, 0}, {1, 1}, BodyType::Dynamic);
    SceneObject& wall = Box("Wall", {3, 0}, {1, 1}, std::nullopt);
    Listener& moverEars = Listen(mover);
    Listen(wall);
    mover.GetComponent<Body>()->SetVelocity({5, 0});
    Steps(30);
    EXPECT_EQ(Count("Mover begin Wall"), 1);
    EXPECT_EQ(Count("Wall begin Mover"), 1);
    EXPECT_EQ(Count("Mover end Wall"), 0);
    EXPECT_NEAR(moverEars.lastPoint.x, 2.5f, 0.02f);
    EXPECT_FALSE(moverEars.lastTrigger);
    EXPECT_NEAR(mover.Position().x, 2.0f, 0.02f) << "the wall stops it";
    mover.GetComponent<Body>()->SetVelocity({-5, 0});
    Steps(30);
    // Comparing the whole log proves the order as well as the counts: both begins come before both
    // ends, and nothing is repeated.
    EXPECT_EQ(log,
              (std::vector<std::string>{"Mover begin Wall", "Wall begin Mover", "Mover end Wall", "Wall end Mover"}));
    EXPECT_TRUE(moverEars.bodySyncedWhenTold);
}

// Only the mover listens, so the dynamic case expects two lines, its own begin and end. The
// kinematic mover crosses the same gate and hears nothing.
TEST_F(ContactFixture, ATriggerOverlapsWithoutStoppingOnlyWhenOneSideIsDynamic) {
    struct Case {
        BodyType mover;
        int heard;
    };
    // Box2D pairs no two bodies that are both static or kinematic, triggers included.
    for (const Case& c : {Case{BodyType::Dynamic, 2}, Case{BodyType::Kinematic, 0}}) {
        // Both cases share the fixture's log, so lines left from the first, including any told
        // during its clean-up, must not count in the second.
        log.clear();
        SceneObject& mover = Box("Mover", {0, 0}, {1, 1}, c.mover);
        SceneObject& gate = Box("Gate", {3, 0}, {1, 1}, std::nullopt, true);
        Listener& ears = Listen(mover);
        mover.GetComponent<Body>()->SetVelocity({5, 0});
        // Sixty steps at 5 units/s carry the mover about 6 units. The gate ends at 3.5, so the
        // mover's rear face at about 5.5 is well past it and the end has been told too.
        Steps(60);
        EXPECT_GT(mover.Position().x, 5.5f) << "a trigger stops nothing";
        EXPECT_EQ(log.size(), static_cast<std::size_t>(c.heard));
        if (c.heard) {
            EXPECT_EQ(log, (std::vector<std::string>{"Mover begin Gate", "Mover end Gate"}));
            EXPECT_TRUE(ears.lastTrigger);
        }
        // The next case puts its boxes in the same places, so these must be gone first.
        mover.Destroy();
        gate.Destroy();
        Steps(1);
    }
}

TEST_F(ContactFixture, AHandlerThatDestroysItselfHearsNothingMoreAndTheOtherHearsTheEnd) {
    SceneObject& zombie = Box("Zombie", {0, 0}, {1, 1}, BodyType::Dynamic);
    // The gap between the faces is 0.7 - 0.5 = 0.2, which the zombie closes in about two steps of
    // 0.1, leaving the rest of the ten for the end to arrive.
    SceneObject& vehicle = Box("Vehicle", {1.2f, 0}, {1, 1}, BodyType::Kinematic);
    Listen(zombie, OnBegin::DestroySelf);
    Listen(vehicle);
    zombie.GetComponent<Body>()->SetVelocity({5, 0});
    Steps(10);
    EXPECT_EQ(Count("Zombie begin Vehicle"), 1);
    EXPECT_EQ(Count("Vehicle begin Zombie"), 1) << "both were there when the contact's turn came";
    EXPECT_EQ(Count("Vehicle end (gone)"), 1) << "told once the zombie has gone";
    // The total rules out a fourth line such as an end told to the destroyed zombie.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ContactFixture, AHandlerThatDestroysTheOtherKeepsBeginAndEndBalanced) {
    SceneObject& bumper = Box("Bumper", {1.2f, 0}, {1, 1}, BodyType::Kinematic);
    SceneObject& zombie = Box("Zombie", {0, 0}, {1, 1}, BodyType::Dynamic);
    Listen(bumper, OnBegin::DestroyOther);
    Listen(zombie);
    zombie.GetComponent<Body>()->SetVelocity({5, 0});
    Steps(10);
    EXPECT_EQ(Count("Bumper begin Zombie"), 1);
    EXPECT_EQ(Count("Bumper end (gone)"), 1);
    // Which side Box2D names first decides whether the zombie heard the begin before it went.
    EXPECT_LE(Count("Zombie begin Bumper"), 1);
    EXPECT_EQ(Count("Zombie end Bumper"), 0);
}

TEST_F(ContactFixture, ABodyDestroyedOnItsFirstContactOfAStepIsNotToldItsOthers) {
    // A shell touches two zombies in the same step and goes at the first.
    SceneObject& shell = Box("Shell", {0, 0}, {1, 3}, BodyType::Dynamic);
    // A and B have their left faces at the same x, 0.6, and lie within the shell's height of -1.5
    // to 1.5. The shell's face starts at 0.5, so it reaches both together.
    SceneObject& a = Box("A", {1.1f, 1}, {1, 1}, BodyType::Static);
    SceneObject& b = Box("B", {1.1f, -1}, {1, 1}, BodyType::Static);
    Listen(shell, OnBegin::DestroySelf);
    Listen(a);
    Listen(b);
    shell.GetComponent<Body>()->SetVelocity({5, 0});
    Steps(10);
    // Which box comes first is left open, so the sum is checked instead of a particular name.
    EXPECT_EQ(Count("Shell begin A") + Count("Shell begin B"), 1);
    // The box that was told of a begin must get exactly one end, and the box that was not must get
    // none, so each end count is compared with its own begin count.
    const int aBegins = Count("A begin Shell"), bBegins = Count("B begin Shell");
    EXPECT_EQ(aBegins + bBegins, 1);
    EXPECT_EQ(Count("A end (gone)"), aBegins);
    EXPECT_EQ(Count("B end (gone)"), bBegins);
}

TEST_F(ContactFixture, DisablingACollidersEndsItsContactsAndEnablingBeginsThemAgain) {
    SceneObject& zombie = Box("Zombie", {0, 0}, {1, 1}, BodyType::Dynamic);
    // The faces start out touching at x = 0.5, and the slow velocity presses the zombie against
    // the bumper.
    SceneObject& bumper = Box("Bumper", {1.0f, 0}, {1, 1}, BodyType::Kinematic);
    Listen(bumper);
    zombie.GetComponent<Body>()->SetVelocity({1, 0});
    Steps(5);
    EXPECT_EQ(log, (std::vector<std::string>{"Bumper begin Zombie"}));
    zombie.GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(log.back(), "Bumper end Zombie");
    // Placed to overlap the bumper by half a unit, so enabling the collider has a contact to begin
    // straight away, wherever the earlier push left the zombie.
    zombie.SetPosition(Vec2{0.5f, 0});
    zombie.GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Bumper begin Zombie", "Bumper end Zombie", "Bumper begin Zombie"}));
}

TEST_F(ContactFixture, LayersThatDoNotCollidePassThroughEachOther) {
    const int unit = physics.Layers().Define("Unit");
    const int wall = physics.Layers().Define("Wall");
    physics.Layers().Define("Road");
    struct Case {
        const char* name;
        bool matrix;
        // Names of the layers the mover may collide with. An empty list filters nothing, as the
        // first row shows; the barrier is given no mask, so the mover's alone is enough to let it
        // pass.
        std::vector<std::string> mask;
        bool blocked;
        bool matrixAfterwards = false;  // changed once both colliders exist
    };
    const Case cases[] = {
        {"everything", true, {}, true},
        {"matrix off", false, {}, false},
        {"matrix off once they exist", false, {}, false, true},
        {"mask without walls", true, {"Unit", "Road"}, false},
        {"mask with walls", true, {"Wall"}, true},
    };
    for (const Case& c : cases) {
        // The matrix outlives a case, so every case sets it again. For "matrix off once they
        // exist" this gives true || false = true, and the pair is switched off only after both
        // colliders have been made, which checks that a change reaches existing colliders.
        physics.Layers().SetCollides(unit, wall, c.matrixAfterwards || c.matrix);
        SceneObject& mover = Box("Mover", {0, 0}, {1, 1}, BodyType::Dynamic, false, "Unit");
        mover.GetComponent<BoxCollider>()->SetMask(c.mask);
        SceneObject& barrier = Box("Barrier", {3, 0}, {1, 1}, std::nullopt, false, "Wall");
        if (c.matrixAfterwards) physics.Layers().SetCollides(unit, wall, c.matrix);
        mover.GetComponent<Body>()->SetVelocity({5, 0});
        Steps(40);
        // A blocked mover rests near 2.0, while a free one covers 40 * 0.02 * 5 = 4 units, so 2.1
        // separates the two outcomes.
        EXPECT_EQ(mover.Position().x < 2.1f, c.blocked) << c.name;
        mover.Destroy();
        barrier.Destroy();
        Steps(1);
    }
}

}  // namespace
