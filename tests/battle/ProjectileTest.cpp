// The three projectile kinds against units placed by hand: who an arc, a cone and a bolt hit, how
// they fly, and when they go back to their pool.
#include <cmath>
#include <vector>

#include "VehicleFixture.h"
#include "battle/BulletFly.h"
#include "battle/BulletSector.h"
#include "battle/BulletSniper.h"

namespace vehicle_test {
namespace {

// Fires each kind of projectile from the object pool at units placed by hand, steps the game and
// reads the damage off their hit points. The shooter stands at the origin on the allied side, so a
// target on the x axis lies straight ahead of it. Shoot takes an object from the pool, fills in
// the shot's data and calls Fire; a test then steps the game and compares what each unit lost.
// Flight checks read the projectile itself, which stays usable after it lands because its object
// is kept for its explosion.
struct ProjectileTest : VehicleFixture {
    UnitBase& shooter = MakeUnit("Shooter", UNIT_TEAM::ALLIES, {0, 0});

    template <class B>
    B* Shoot(const std::string& bullet, UnitBase* target, float damage, float aoe = 0, float angle = 0,
             float range = 0) {
        shooter.unitInfo.bullet = bullet;
        engine::SceneObject* object = pools->GetObject(bullet);
        // Null when the pool has no such object or the object lacks a B, so the tests assert the
        // result before they use it.
        B* b = object ? object->GetComponent<B>() : nullptr;
        if (!b) return nullptr;
        BulletInfo info;
        info.owner = &shooter;
        info.target = target;
        info.damage = damage;
        info.aoe = aoe;
        info.angle = angle;
        info.range = range;
        b->Fire(info);
        return b;
    }
    // Right only for a unit that started at full health, as the placed units do.
    static float Lost(const UnitBase& u) { return u.unitInfo.maxHp - u.curHp; }
};

TEST_F(ProjectileTest, AnArcHitsItsTargetAloneOrEveryoneAroundThePointItAimedAt) {
    struct Case {
        float aoe;
        bool targetWalksAway;
        float target, nearby, farther;  // damage each should take
    };
    const Case cases[] = {
        {0, false, 10, 0, 0},  // a single shot passes over the zombie standing beside its target
        {2, false, 10, 10, 0},
        {2, true, 0, 10, 0},  // the point stays where the target stood
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "aoe " << c.aoe << (c.targetWalksAway ? ", target walks away" : ""));
        UnitBase& target = MakeUnit("Target", UNIT_TEAM::ENEMY, {6, 0});
        // Nearby stands 1.5 from the target and Farther 3, so a radius of 2 around the target
        // takes in the first and not the second.
        UnitBase& nearby = MakeUnit("Nearby", UNIT_TEAM::ENEMY, {6, 1.5f});
        UnitBase& farther = MakeUnit("Farther", UNIT_TEAM::ENEMY, {9, 0});
        ASSERT_TRUE(Shoot<BulletFly>("BulletPistol", &target, 10, c.aoe));
        // Moved after Fire but before any step, so the shot has already chosen (6, 0). The target
        // is then 5 away from the burst, outside the radius of 2.
        if (c.targetWalksAway) target.Owner().SetPosition(engine::Vec2{6, 5});
        StepFor(0.6f);
        EXPECT_FLOAT_EQ(Lost(target), c.target);
        EXPECT_FLOAT_EQ(Lost(nearby), c.nearby);
        EXPECT_FLOAT_EQ(Lost(farther), c.farther);
        for (UnitBase* u : {&target, &nearby, &farther}) {
            // Taken off the map's list as well as destroyed, since the next case puts new units on
            // the same spots and must not meet the old ones.
            map->RemoveFromListOnMap(u);
            u->Owner().Destroy();
        }
        Steps(1);
    }
}

TEST_F(ProjectileTest, WithoutTheCurveAShotFliesStraightAndBurstsAtThePointOnTime) {
    UnitBase& target = MakeUnit("Target", UNIT_TEAM::ENEMY, {5, 0});
    auto* shot = Shoot<BulletFly>("BulletDroneScout", &target, 10);
    ASSERT_TRUE(shot);
    ASSERT_FALSE(shot->isEnableCurve);
    const float flight = 5 / shot->speed;  // 0.25 s at the template's 20 units a second
    // The small addend makes a quotient that falls on a whole number count one step more, so
    // rounding noise can't decide the result: 10 becomes 11, and the shot is still expected to
    // move after 10.
    const int steps = static_cast<int>(std::ceil(flight / kStep + 1e-3f));
    Steps(steps - 1);
    EXPECT_TRUE(shot->isMoving);
    EXPECT_NEAR(shot->Owner().Position().y, 0, 1e-4f);
    Steps(1);
    EXPECT_FALSE(shot->isMoving);
    EXPECT_NEAR(shot->Owner().Position().x, 5, 1e-4f);
    EXPECT_FLOAT_EQ(Lost(target), 10);
}

TEST_F(ProjectileTest, TheArcRisesAFortiethOfTheDistanceAtMidFlightAndLandsOnTheLine) {
    UnitBase& target = MakeUnit("Target", UNIT_TEAM::ENEMY, {6, 0});
    auto* shot = Shoot<BulletFly>("BulletPistol", &target, 10);
    ASSERT_TRUE(shot);
    float highest = 0;
    while (shot->isMoving) {
        Steps(1);
        // The height is sampled once a step and can miss the very top, which the tolerance of
        // 0.002 below allows for.
        highest = std::max(highest, shot->Owner().Position().y);
    }
    // For 6 units the peak is 0.0375 * 6 = 0.225.
    EXPECT_NEAR(highest, 0.0375f * 6, 0.002f);
    EXPECT_NEAR(shot->Owner().Position().y, 0, 1e-4f);
    // At the middle of the curve each inner point weighs 3/8, so the height is 0.375 * 0.1 twice,
    // or 0.075.
    EXPECT_NEAR(CubicBezier(0, 0.1f, 0.1f, 0, 0.5f), 0.075f, 1e-6f);
}

// A zombie shot at, killed by something else and brought back by the spawner's pool before the
// shot lands is another zombie: the shot must not hurt it.
TEST_F(ProjectileTest, AShotAtAZombieThatDiedDoesNotHitTheZombieReusingItsObject) {
    UnitBase& target = MakeUnit("Target", UNIT_TEAM::ENEMY, {6, 0});
    ASSERT_TRUE(Shoot<BulletFly>("BulletPistol", &target, 10));
    Steps(3);
    target.HPChange(-1000);
    ASSERT_TRUE(target.isDead);
    UnitInfo again = target.unitInfo;
    // The last argument marks a first application, which fills the hit points again. Any loss
    // found later must therefore come from the shot still in flight.
    target.ApplyInfo(again, map, true);
    ASSERT_FALSE(target.isDead);
    StepFor(0.6f);
    EXPECT_FLOAT_EQ(Lost(target), 0);
}

TEST_F(ProjectileTest, AConeHitsAtOnceWhatLiesWithinHalfItsAngleAndItsReach) {
    UnitBase& target = MakeUnit("Target", UNIT_TEAM::ENEMY, {3, 0});
    auto at = [](float degrees, float distance) {
        const float r = degrees / 57.29578f;
        return engine::Vec2{std::cos(r) * distance, std::sin(r) * distance};
    };
    // A cone of 60 degrees reaches 30 to each side of the line to the target, so 29 is in and -31
    // is out at the same distance.
    UnitBase& inside = MakeUnit("Inside", UNIT_TEAM::ENEMY, at(29, 2.5f));
    UnitBase& outside = MakeUnit("Outside", UNIT_TEAM::ENEMY, at(-31, 2.5f));
    // The centre at 4.2 is past the reach of 4 although the box's edge is not: the reach is
    // measured to the centre.
    UnitBase& beyond = MakeUnit("Beyond", UNIT_TEAM::ENEMY, at(0, 4.2f));  // its box reaches into range
    // Well inside both the angle and the reach, so only its team can spare it.
    UnitBase& ally = MakeUnit("Ally", UNIT_TEAM::ALLIES, at(5, 1.5f));
    ASSERT_TRUE(Shoot<BulletSector>("BulletShotgun", &target, 7, 0, 60, 4));
    // Checked without a step in between, because the cone does its damage inside Fire.
    EXPECT_FLOAT_EQ(Lost(target), 7);
    EXPECT_FLOAT_EQ(Lost(inside), 7);
    EXPECT_FLOAT_EQ(Lost(outside), 0);
    EXPECT_FLOAT_EQ(Lost(beyond), 0);
    EXPECT_FLOAT_EQ(Lost(ally), 0);
    EXPECT_TRUE(IsInsideCone({0, 0}, {0, 0}, {1, 1}, 10, 4));  // no direction: everything in reach
    EXPECT_TRUE(IsInsideCone({0, 0}, {1, 0}, {0, 0}, 10, 4));  // on the centre
}

TEST_F(ProjectileTest, ABoltHitsEveryOtherSideOnItsWayAndStopsAfterOneSecond) {
    UnitBase& enemy = MakeUnit("Enemy", UNIT_TEAM::ENEMY, {5, 0});
    // A unit of no team counts as another side than the shooter's and is hit too.
    UnitBase& bystander = MakeUnit("Bystander", UNIT_TEAM::NONE, {8, 0});
    UnitBase& ally = MakeUnit("Ally", UNIT_TEAM::ALLIES, {3, 0});
    UnitBase& behind = MakeUnit("Behind", UNIT_TEAM::ENEMY, {-2, 0});
    UnitBase& faraway = MakeUnit("FarAway", UNIT_TEAM::ENEMY, {45, 0});
    auto* bolt = Shoot<BulletSniper>("BulletSniper", &enemy, 45);
    ASSERT_TRUE(bolt);
    Steps(50);
    EXPECT_TRUE(bolt->isMoving);
    Steps(1);
    EXPECT_FALSE(bolt->isMoving);
    EXPECT_NEAR(bolt->Owner().Position().x, bolt->speed * 50 * kStep, 1e-2f);  // the last step stops it
    // Only a lower bound, so a bolt that strikes the same unit more than once on its way through
    // also passes.
    EXPECT_GE(Lost(enemy), 45);
    EXPECT_GE(Lost(bystander), 45);
    EXPECT_FLOAT_EQ(Lost(ally), 0);
    EXPECT_FLOAT_EQ(Lost(behind), 0);
    EXPECT_FLOAT_EQ(Lost(faraway), 0);
    const float enemyAfter = enemy.curHp;
    Steps(10);
    EXPECT_FLOAT_EQ(enemy.curHp, enemyAfter);  // stopping damages nothing
}

TEST_F(ProjectileTest, AShotGoesBackToItsPoolOnlyOnceItsExplosionHadTimeToPlay) {
    UnitBase& target = MakeUnit("Target", UNIT_TEAM::ENEMY, {3, 0});
    auto* shot = Shoot<BulletFly>("BulletGrenade", &target, 10, 1.5f);
    ASSERT_TRUE(shot);
    // Kept so that the same object can be recognised when the pool hands it out again.
    engine::SceneObject& first = shot->Owner();
    while (shot->isMoving) Steps(1);
    ASSERT_TRUE(first.ActiveSelf());
    // The first object is still active while its explosion plays, so the pool has to give a
    // different one.
    engine::SceneObject* second = pools->GetObject("BulletGrenade");
    EXPECT_NE(second, &first);
    StepFor(shot->explodeTime * 0.9f);
    EXPECT_TRUE(first.ActiveSelf());
    // Together the two waits make 1.1 times explodeTime, so the object is looked at shortly before
    // and shortly after its time is up.
    StepFor(shot->explodeTime * 0.2f);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(pools->GetObject("BulletGrenade"), &first);
}

}  // namespace
}  // namespace vehicle_test
