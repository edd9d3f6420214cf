// Drones, robots, suicide robots and bystanders, and the abilities that need no special model.
#include <gtest/gtest.h>

#include <limits>

#include "BattleFixture.h"
#include "battle/E_M4_Melee3.h"
#include "battle/Robot1SummonAbility.h"
#include "battle/UnitDrone.h"
#include "battle/UnitEnemy.h"
#include "battle/UnitNPC.h"
#include "battle/UnitRobot.h"
#include "battle/UnitRobotSuicide.h"
#include "rules/GamePlayUtil.h"

namespace {

using Gadgets = BattleFixture;

// Runs gadgets, a bystander and one special enemy on a battle map for counted steps or seconds,
// then checks their targets, hit points and positions. BattleFixture supplies the map, the unit
// maker and the stepping, and DroneInfo the statistics shared by the two drone tests. Several
// checks bracket an event in time, with one look shortly before it is due and another after. Where
// a test needs a vehicle, map->vehicle is set before the gadget or bystander is made.
UnitInfo DroneInfo() {
    UnitInfo info = BattleFixture::Info(UNIT_TEAM::ALLIES, 2147483648.f, 10);
    info.codeName = "G_Drone";
    info.attackRange = 2;
    info.viewRange = 4;
    info.magazineCapacity = 2;
    info.reloadTime = 1;
    info.attackTime = 0.5f;
    info.moveSpeed = 3;
    return info;
}

TEST_F(Gadgets, ADroneReloadsFirstThenFiresAndEscortsTheVehicleMeanwhile) {
    UnitBase& vehicle =
        Make<UnitBase>("Vehicle", {0, 0}, Info(UNIT_TEAM::ALLIES, 1000), {2, 2}, engine::BodyType::Kinematic);
    map->vehicle = &vehicle;
    UnitDrone& drone = Make<UnitDrone>("Drone", {6, 3}, DroneInfo(), {0.5f, 0.5f});
    drone.SetInvulnerable(true);
    drone.followTarget = &vehicle;
    ModelOf(drone).ani = {"shoot", 0.2f, 0.1f, 1};
    // The reload takes 1 s, so it is still running after 0.1 s and has filled the magazine of 2 by
    // the end of the next 2 s.
    Seconds(0.1f);
    EXPECT_TRUE(drone.isReloading) << "a new drone starts with an empty magazine";
    EXPECT_EQ(drone.TargetUnit(), &vehicle);
    Seconds(2);
    // It stops 0.8 short of its attack range from the vehicle, and never attacks it.
    EXPECT_NEAR(vehicle.GetDistance(drone.Position()), 2 - 0.8f, 0.1f);
    EXPECT_FALSE(drone.isReloading);
    EXPECT_EQ(drone.bulletRemain, 2);
    EXPECT_EQ(vehicle.curHp, 1000);

    UnitBase& enemy = Make<UnitBase>("Enemy", {0, 5}, Info(UNIT_TEAM::ENEMY, 1000), {1, 1}, engine::BodyType::Static);
    int steps = 0;
    while (enemy.curHp > 980 && steps++ < 200) Steps(1);
    EXPECT_EQ(drone.TargetUnit(), &enemy);
    ASSERT_FLOAT_EQ(enemy.curHp, 980) << "two shots, then the magazine is empty";
    // Counted again from the second shot, so steps * kStep is the wait for the third: more than
    // the 1 s reload, but under 2 s with the rest of the shot cycle added.
    steps = 0;
    while (enemy.curHp > 970 && steps++ < 200) Steps(1);
    EXPECT_GT(steps * kStep, 1.f) << "a reload takes its reload time";
    EXPECT_LT(steps * kStep, 2.f) << "then the interrupted cycle goes on where it stopped";

    // Once it has hunted it sees the whole map.
    EXPECT_EQ(drone.unitInfo.viewRange, std::numeric_limits<float>::max());
    // At y 30 the enemy is far outside the original view range of 4, so it can stay the target
    // only because the range was widened. Speed 3 allows about 3 units of travel in the second, of
    // which more than 2 are asked for.
    enemy.Owner().SetPosition(engine::Vec2{0, 30});
    const float y = drone.Position().y;
    Seconds(1);
    EXPECT_EQ(drone.TargetUnit(), &enemy);
    EXPECT_GT(drone.Position().y, y + 2);
}

TEST_F(Gadgets, AnUpgradeOfTheGadgetReappliesItsStatisticsAtOnce) {
    GameConfig cfg;
    GadgetConfig drone;
    drone.type = GADGET_TYPE::DRONE;
    drone.atkRange = 2;
    drone.viewRange = 4;
    AttributeLevelConfig atk;
    atk.Base = 12;
    drone.attCfg.set(ATTRIBUTE::ATK, atk);
    cfg.gamePlayCfg.gadgetCfg.set("G_Drone", drone);
    ConfigHelper::SetConfig(std::move(cfg));
    UserData user;
    GamePlayData battle;
    GamePlayUtil::BindData(&user, &battle, {});

    UnitDrone& unit = Make<UnitDrone>("Drone", {0, 0}, DroneInfo(), {0.5f, 0.5f});
    UnitBase& enemy = Make<UnitBase>("Enemy", {3, 0}, Info(UNIT_TEAM::ENEMY));
    // Half the maximum is taken off, so the ratio to keep is 0.5 whatever maximum the
    // configuration then gives.
    unit.TakeDamage(&enemy, 2147483648.f / 2, nullptr);
    unit.CheckTarget();  // it has seen an enemy: it goes on seeing the whole map
    ASSERT_EQ(GamePlayUtil::AlliesAttChangeObserverCount(), 1);
    // The notice names another gadget, so the damage has to stay at 10; the drone's own code name
    // brings in the configured 12.
    unit.OnAllyAttChange(MAP_TYPE::MAIN, "G_Other");
    EXPECT_EQ(unit.unitInfo.attackDamage, 10);
    unit.OnAllyAttChange(MAP_TYPE::MAIN, "G_Drone");
    EXPECT_EQ(unit.unitInfo.attackDamage, 12);
    EXPECT_EQ(unit.unitInfo.attackRange, 2);
    // The configuration says 4, but the range widened by CheckTarget has to survive the reapplied
    // statistics.
    EXPECT_EQ(unit.unitInfo.viewRange, std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(unit.curHp, unit.unitInfo.maxHp / 2) << "the hit-point ratio is kept";
    // An observer still registered after its unit is gone could be called on a destroyed object,
    // so the count has to drop back to 0.
    unit.Owner().Destroy();
    Steps(1);
    EXPECT_EQ(GamePlayUtil::AlliesAttChangeObserverCount(), 0);
    // The user and battle data are locals bound by address, so the binding is cleared before they
    // go out of scope.
    GamePlayUtil::BindData(nullptr, nullptr, {});
}

TEST_F(Gadgets, ASuicideRobotPreparesChasesAndBlowsUpOnce) {
    UnitInfo info = Info(UNIT_TEAM::ALLIES, 2147483648.f, 30);
    info.attackRange = 0.5f;
    info.viewRange = 10;
    info.moveSpeed = 3;
    UnitRobotSuicide& robot = Make<UnitRobotSuicide>("Robot", {0, 0}, info, {0.5f, 0.5f});
    robot.SetInvulnerable(true);
    UnitBase& nearest =
        Make<UnitBase>("Nearest", {3, 0}, Info(UNIT_TEAM::ENEMY, 100), {1, 1}, engine::BodyType::Static);
    UnitBase& beside =
        Make<UnitBase>("Beside", {3.5f, 1.5f}, Info(UNIT_TEAM::ENEMY, 100), {1, 1}, engine::BodyType::Static);
    UnitBase& farAway = Make<UnitBase>("Far", {8, 0}, Info(UNIT_TEAM::ENEMY, 100), {1, 1}, engine::BodyType::Static);
    // Looks at 0.9 s and 1.1 s bracket the preparation. The 1.5 s after that allow 4.5 units of
    // travel at speed 3, enough for the 3 units to the nearest enemy.
    Seconds(0.9f);
    EXPECT_FALSE(robot.isPrepared);
    EXPECT_EQ(robot.TargetUnit(), nullptr);
    EXPECT_NEAR(robot.Position().x, 0, 1e-4f) << "it stands while it gets ready";
    Seconds(0.2f);
    EXPECT_TRUE(robot.isPrepared);
    Seconds(1.5f);
    // Being invulnerable does not keep the robot alive through its own explosion. The 30 damage
    // takes both neighbours from 100 to 70, while the enemy at x 8 is inside the view range of 10
    // but outside the blast.
    EXPECT_TRUE(robot.isDead);
    EXPECT_FLOAT_EQ(nearest.curHp, 70);
    EXPECT_FLOAT_EQ(beside.curHp, 70);
    EXPECT_FLOAT_EQ(farAway.curHp, 100);
    Seconds(1);
    EXPECT_FLOAT_EQ(nearest.curHp, 70) << "it explodes once";
}

TEST_F(Gadgets, TheSummoningRobotRidesTheVehicleAndReleasesRobotsOnTime) {
    UnitBase& vehicle =
        Make<UnitBase>("Vehicle", {2, 1}, Info(UNIT_TEAM::ALLIES, 1000), {2, 1}, engine::BodyType::Kinematic);
    map->vehicle = &vehicle;
    UnitInfo info = Info(UNIT_TEAM::ALLIES, 2147483648.f);
    info.spawnTime = 3;
    UnitRobot& robot = Make<UnitRobot>("Robot", {-5, 0}, info, {0.5f, 0.5f});
    AbilityConfig cfg;
    cfg.stringValue = "SuicideRobot";
    auto* summon = dynamic_cast<Robot1SummonAbility*>(robot.LoadAbility("Robot1SummonAbility", &cfg));
    ASSERT_NE(summon, nullptr);
    // Loading the ability is enough to bring the robot from (-5, 0) onto the vehicle as its child;
    // no step has run yet.
    EXPECT_EQ(robot.Owner().Parent(), &vehicle.Owner());
    EXPECT_EQ(robot.Position(), vehicle.Position());
    EXPECT_TRUE(robot.isInvisible);
    EXPECT_TRUE(robot.isInvulnerable);

    auto summoned = [&] {
        int n = 0;
        for (const auto& ref : map->listUnitAlliesOnMap) n += dynamic_cast<UnitRobotSuicide*>(ref.Get()) != nullptr;
        return n;
    };
    // The spawn time of 3 falls due between the 149th and the 151st step, and the two-step window
    // leaves room for rounding in the summed time.
    Steps(149);
    EXPECT_EQ(summoned(), 0);
    Steps(2);
    ASSERT_EQ(summoned(), 1);
    EXPECT_EQ(summon->spawnTimer, 0);
    // The newest ally is read from the end of the list, which the ASSERT above has shown not to be
    // empty. It stands one unit below the vehicle's (2, 1).
    auto* first = dynamic_cast<UnitRobotSuicide*>(map->listUnitAlliesOnMap.back().Get());
    EXPECT_EQ(first->unitInfo.spawnTime, 3) << "a copy of the summoner's statistics";
    EXPECT_TRUE(first->isInvulnerable);
    EXPECT_NEAR(first->Position().x, 2, 1e-4f);
    EXPECT_NEAR(first->Position().y, 0, 1e-4f);
    Steps(149);
    EXPECT_EQ(summoned(), 1) << "the count starts again from 0";
    Steps(2);
    EXPECT_EQ(summoned(), 2);

    // A template that is no suicide robot is named in the log, and nothing is released.
    summon->summonCodeName = "NotARobot";
    EXPECT_EQ(summon->Summon(), nullptr);
    EXPECT_FALSE(errors.empty());
}

TEST_F(Gadgets, ABystanderNoticesTheVehicleOnceAndFleesPastADeadOne) {
    UnitBase& vehicle =
        Make<UnitBase>("Vehicle", {6, 0}, Info(UNIT_TEAM::ALLIES, 1000), {2, 2}, engine::BodyType::Kinematic);
    map->vehicle = &vehicle;
    UnitInfo info = Info(UNIT_TEAM::NONE);
    info.viewRange = 4;
    info.attackRange = 1;
    UnitNPC& npc = Make<UnitNPC>("Npc", {0, 0}, info, {0.5f, 0.5f});
    EXPECT_EQ(ModelOf(npc).aniBaseTimeScale, 2);
    int noticed = 0;
    npc.onDetectVehicle.Add([&] { ++noticed; });
    npc.Move();
    Steps(5);
    EXPECT_EQ(noticed, 0);
    // Moving from x 6 to x 3 brings the vehicle inside the view range of 4. It then stays in view
    // for many steps, yet the event may fire only once.
    vehicle.Owner().SetPosition(engine::Vec2{3, 0});
    Seconds(3);
    EXPECT_EQ(noticed, 1);
    EXPECT_EQ(npc.moveTargetType, MOVE_TARGET_TYPE::UNIT);
    EXPECT_LT(vehicle.GetDistance(npc.Position()), 1.05f);

    // The closing scene: the vehicle is destroyed and the bystander runs off to a point.
    vehicle.Dead();
    npc.MoveTo(engine::Vec2{-10, 0});
    npc.ScreamOut();
    Seconds(1);
    // The dead vehicle must not be taken as a target again, or the run to the point would be
    // dropped.
    EXPECT_EQ(npc.moveTargetType, MOVE_TARGET_TYPE::POS);
    EXPECT_EQ(npc.modelState, MODEL_STATE::RUN);
    EXPECT_LT(npc.Position().x, 0);
}

TEST_F(Gadgets, TheWhirlingEnemyTurnsRoundEveryOtherStepOnlyWhileAttackingInPlace) {
    UnitBase& target =
        Make<UnitBase>("Target", {1.2f, 0}, Info(UNIT_TEAM::ALLIES, 1e6f), {1, 1}, engine::BodyType::Static);
    // Put together by hand so that the collider, the model and E_M4_Melee3 are already in place
    // when UnitEnemy is added and its statistics are applied.
    engine::SceneObject& o = engine::SceneObject::Create("Whirler", &map->Owner());
    o.AddComponent<engine::Body>().SetType(engine::BodyType::Static);
    o.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f});
    engine::SceneObject::Create("Model", &o).AddComponent<TestModel>();
    o.AddComponent<E_M4_Melee3>();
    UnitEnemy& enemy = o.AddComponent<UnitEnemy>();
    enemy.ApplyInfo(Info(UNIT_TEAM::ENEMY), map, 1);
    Steps(3);
    ASSERT_TRUE(enemy.isAttacking);
    std::vector<bool> flips;
    for (int i = 0; i < 4; ++i) {
        Steps(1);
        flips.push_back(enemy.Model()->isFlip);
    }
    // One sample a step has to alternate, such as false, true, false, true; which side comes first
    // does not matter.
    EXPECT_NE(flips[0], flips[1]);
    EXPECT_EQ(flips[0], flips[2]);
    EXPECT_EQ(flips[1], flips[3]);
    // Walking after a target that moved away: no whirl, it faces where it goes.
    target.Owner().SetPosition(engine::Vec2{8, 0});
    Seconds(1);  // the attack animation under way is played out first
    ASSERT_TRUE(enemy.isMoving);
    // Three steps in a row, because a flip that still alternated would read true in at least one
    // of them.
    for (int i = 0; i < 3; ++i) {
        Steps(1);
        EXPECT_FALSE(enemy.Model()->isFlip) << "facing right, toward the target";
    }
}

}  // namespace
