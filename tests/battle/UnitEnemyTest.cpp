// Enemies: their steering (notice, chase, wander), feedback, pool life and crowding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BattleFixture.h"
#include "battle/DeadFx.h"
#include "battle/MapMain.h"
#include "battle/MoveBehaviors.h"
#include "battle/UnitEnemy.h"
#include "battle/UnitSpawnerFixedTime.h"
#include "foundation/LbVector.h"

namespace {

using Enemies = BattleFixture;

// Plays one scene for a normal enemy and for a boss. The normal one must still be in DETECT 0.4 s
// after the first step and be walking at 0.6 s, which brackets the half second from both sides.
// The boss must already be past x = 0.5 at 0.4 s.
TEST_F(Enemies, ANewTargetCostsAHalfSecondPauseExceptForABoss) {
    for (bool boss : {false, true}) {
        UnitInfo info = Info(UNIT_TEAM::ENEMY);
        info.isBoss = boss;
        // A static body cannot be pushed, so the prey stays at x = 4 even if the enemy touches it.
        UnitBase& prey = Make<UnitBase>("Prey", {4, 0}, Info(UNIT_TEAM::ALLIES), {1, 1}, engine::BodyType::Static);
        UnitEnemy& enemy = Make<UnitEnemy>("Enemy", {0, 0}, info, {0.5f, 0.5f});
        enemy.Move();
        Steps(1);
        EXPECT_EQ(enemy.moveTargetType, MOVE_TARGET_TYPE::UNIT);
        Seconds(0.4f);
        if (boss) {
            EXPECT_EQ(enemy.modelState, MODEL_STATE::MOVE);
            EXPECT_GT(enemy.Position().x, 0.5f);
        } else {
            EXPECT_EQ(enemy.modelState, MODEL_STATE::DETECT);
            EXPECT_NEAR(enemy.Position().x, 0, 1e-4f) << "it stands while it notices";
            Seconds(0.2f);
            EXPECT_EQ(enemy.modelState, MODEL_STATE::MOVE);
        }
        // Losing the target and finding it again costs a new pause.
        prey.SetInvisible(true);
        // The enemy needs steps of its own while the prey is invisible. If the prey were hidden
        // and shown again within one step, the loss could go unnoticed and no second pause would
        // be due.
        Steps(2);
        prey.SetInvisible(false);
        Steps(2);
        EXPECT_EQ(enemy.modelState, boss ? MODEL_STATE::MOVE : MODEL_STATE::DETECT);
        // Both units leave the map's lists before their objects go, so the boss's pass starts
        // without a target or neighbour left from the first pass.
        map->RemoveFromListOnMap(&prey);
        map->RemoveFromListOnMap(&enemy);
        prey.Owner().Destroy();
        enemy.Owner().Destroy();
        Steps(1);
    }
}

TEST_F(Enemies, AChasingEnemyStopsInRangeAndAttacksWithoutDrifting) {
    // A million health keeps the prey alive for the whole five seconds, so the enemy has no reason
    // to leave its place.
    UnitBase& prey = Make<UnitBase>("Prey", {5, 0}, Info(UNIT_TEAM::ALLIES, 1e6f), {2, 2}, engine::BodyType::Static);
    UnitInfo info = Info(UNIT_TEAM::ENEMY);
    // A boss skips the pause of noticing, so all of the three seconds below go into the approach.
    info.isBoss = true;
    UnitEnemy& enemy = Make<UnitEnemy>("Enemy", {0, 0}, info, {0.5f, 0.5f});
    enemy.Move();
    Seconds(3);
    EXPECT_TRUE(enemy.isAttacking);
    // The resting place is kept here and compared two seconds later. A drift of more than a
    // thousandth of a unit while attacking fails the test.
    const float x = enemy.Position().x;
    EXPECT_LT(prey.GetDistance(enemy.Position()), 1.f);
    EXPECT_GT(x, 2.5f);
    Seconds(2);
    EXPECT_NEAR(enemy.Position().x, x, 1e-3f);
    // Near a million a float still resolves about 0.06, so even a hit of 1 shows in this
    // comparison.
    EXPECT_LT(prey.curHp, 1e6f);
}

TEST_F(Enemies, AWanderingEnemyWalksThenStandsAndSleepsInAboutHalfItsStops) {
    // No ally is made in this test, so the enemy finds no target and has to wander.
    UnitEnemy& enemy = Make<UnitEnemy>("Enemy", {0, 0}, Info(UNIT_TEAM::ENEMY), {0.5f, 0.5f});
    enemy.Move();
    struct Run {
        MODEL_STATE state;
        int steps;
    };
    std::vector<Run> runs;
    for (int i = 0; i < 15000; ++i) {
        Steps(1);
        // Folds the state seen after each step into runs: MOVE, MOVE, IDLE becomes {MOVE, 2},
        // {IDLE, 1}. Two walks in a row would merge into one run and could break the two-second
        // limit below, so the limits also check that walks and stops alternate.
        if (runs.empty() || runs.back().state != enemy.modelState)
            runs.push_back({enemy.modelState, 1});
        else
            ++runs.back().steps;
    }
    int stops = 0, sleeps = 0;
    // The first and last runs are cut by the test's window.
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
        const float seconds = runs[i].steps * kStep;
        if (runs[i].state == MODEL_STATE::MOVE) {
            // The state is sampled once a step, so a run can be counted a little short or long at
            // either end. Two steps of slack cover that.
            EXPECT_GE(seconds, 1 - 2 * kStep);
            EXPECT_LE(seconds, 2 + 2 * kStep);
        } else {
            // Any other state, DETECT for instance, ends the test here, because the counts after
            // it would mean nothing.
            ASSERT_TRUE(runs[i].state == MODEL_STATE::IDLE || runs[i].state == MODEL_STATE::SLEEP);
            EXPECT_GE(seconds, 1 - 2 * kStep);
            EXPECT_LE(seconds, 3 + 2 * kStep);
            ++stops;
            sleeps += runs[i].state == MODEL_STATE::SLEEP;
        }
    }
    // The share of sleeps is random, so it needs enough stops to be judged. With 51 stops the
    // integer bounds are 15 and 35, and 16 to 34 sleeps pass, well round the expected half.
    ASSERT_GT(stops, 50);
    EXPECT_GT(sleeps, stops * 3 / 10);
    EXPECT_LT(sleeps, stops * 7 / 10);
}

TEST_F(Enemies, ASpawnHidesTheBarUntilTheFirstHitAndRestoresTheViewRange) {
    UnitEnemy& enemy = Make<UnitEnemy>("Enemy", {0, 0}, Info(UNIT_TEAM::ENEMY));
    // The last argument is the wave. It is applied again with 4 further down, on an enemy that has
    // already been hit and has seen a target.
    enemy.ApplyInfo(Info(UNIT_TEAM::ENEMY), map, 3);
    EXPECT_EQ(enemy.wave, 3);
    EXPECT_FALSE(enemy.HpBar()->Owner().ActiveSelf());
    UnitBase& ally = Make<UnitBase>("Ally", {3, 0}, Info(UNIT_TEAM::ALLIES));
    enemy.TakeDamage(&ally, 1, nullptr);
    EXPECT_TRUE(enemy.HpBar()->Owner().ActiveSelf());
    EXPECT_EQ(enemy.MakeDgmUnit(), &ally);

    // CheckTarget is called directly, so no step runs and the ally stays exactly where it was put.
    // At 3 units it lies within the starting view range of 5, and finding it lifts the range to
    // the largest float.
    enemy.CheckTarget();
    EXPECT_EQ(enemy.unitInfo.viewRange, std::numeric_limits<float>::max());
    ally.Owner().SetPosition(engine::Vec2{300, 0});
    enemy.CheckTarget();
    EXPECT_EQ(enemy.TargetUnit(), &ally) << "once it has seen a target it searches the whole map";
    // A new spawn has to undo both changes. With the lifted range left in place, an enemy in its
    // next life would notice targets across the whole map.
    enemy.ApplyInfo(Info(UNIT_TEAM::ENEMY), map, 4);
    EXPECT_EQ(enemy.unitInfo.viewRange, 5);
    EXPECT_FALSE(enemy.HpBar()->Owner().ActiveSelf());
}

TEST_F(Enemies, DamageNumbersAndDeathEffectsFollowTheEffectsSwitch) {
    UnitBase& shooter = Make<UnitBase>("Shooter", {-3, -4}, Info(UNIT_TEAM::ALLIES));
    // The crit doubles the hit: 1234 / 2 = 617 goes in, 1234 comes out and is shown as 1.23K. It
    // is far above the enemy's 100 health, so one hit kills.
    AttackEffect crit(ATK_EFFECT::CRIT);
    crit.mainValue = 2;
    const std::vector<AttackEffect> effects{crit};
    for (bool fx : {true, false}) {
        DataManager::userData.settingData.IsFx = fx;
        UnitEnemy& enemy = Make<UnitEnemy>("Enemy", {0, 0}, Info(UNIT_TEAM::ENEMY, 100));
        engine::SceneObject& fxObject = engine::SceneObject::Create("DeadFx", &enemy.Owner());
        fxObject.SetActive(false);
        enemy.deadFx = &fxObject.AddComponent<DeadFx>();
        enemy.TakeDamage(&shooter, 1234.f / 2, &effects);
        EXPECT_TRUE(enemy.isDead);
        if (fx) {
            EXPECT_EQ(Texts(enemy), (std::vector<std::string>{"TEXT_FX_CRIT", "<color=#D93D3D>1.23K</color>"}));
            EXPECT_TRUE(fxObject.ActiveSelf());
            // The burst is turned along the line from the shooter to the enemy, so it follows the
            // direction of the shot.
            EXPECT_FLOAT_EQ(fxObject.LocalRotation(), LbVector::GetAngleWithHorizontal({-3, -4}, {0, 0}));
        } else {
            // With the switch off the enemy still dies, as checked above, but neither text nor
            // burst appears.
            EXPECT_TRUE(Texts(enemy).empty());
            EXPECT_FALSE(fxObject.ActiveSelf());
        }
    }
}

TEST_F(Enemies, ADeadEnemyGoesBackToItsPoolAndComesBackWhole) {
    ObjectPool<UnitEnemy> pool;
    pool.InitPool("Enemy", &map->Owner());
    UnitEnemy* enemy = pool.GetObject();
    ASSERT_NE(enemy, nullptr);
    enemy->ApplyInfo(Info(UNIT_TEAM::ENEMY, 50), map, 1);
    map->OnUnitEnemySpawn("E_Test", 1, enemy);
    int handled = 0;
    // The handler is added after ApplyInfo, which clears the subscribers. Added before it, the
    // handler would be dropped and the count would stay 0.
    enemy->OnDead.Add([&](UnitBase* u) {
        ++handled;
        map->OnUnitDead(u);
        u->TakeDamage(nullptr, 10, nullptr);  // a handler that hits again must not kill twice
    });
    UnitBase& ally = Make<UnitBase>("Ally", {3, 0}, Info(UNIT_TEAM::ALLIES));
    enemy->TakeDamage(&ally, 60, nullptr);
    EXPECT_EQ(handled, 1);
    // No step has run since the hit, so the return to the pool happens within TakeDamage itself.
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_TRUE(map->listUnitEnemyOnMap.empty());
    const std::size_t shown = Texts(*enemy).size();
    EXPECT_EQ(enemy->TakeDamage(&ally, 5, nullptr), 0);
    EXPECT_EQ(Texts(*enemy).size(), shown) << "a corpse shows no numbers";

    // The pool has one free object, so the next request must hand out the same enemy. The checks
    // below therefore look at real leftovers of its first life.
    EXPECT_EQ(pool.GetObject(), enemy);
    enemy->ApplyInfo(Info(UNIT_TEAM::ENEMY, 80), map, 2);
    EXPECT_FALSE(enemy->isDead);
    EXPECT_EQ(enemy->curHp, 80);
    // If old subscribers stayed, each life would add another handler and one death would be
    // handled several times.
    EXPECT_EQ(enemy->OnDead.Count(), 0) << "earlier subscribers are dropped";
    EXPECT_TRUE(enemy->Collider()->Enabled());
    EXPECT_EQ(enemy->MakeDgmUnit(), nullptr);
    // The streamed errors.front() is evaluated only when the check fails, hence not on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// An enemy killed while walking comes back from its pool and is seen to walk, not to slide along
// standing still.
TEST_F(Enemies, AReusedEnemyShowsItsWalkFromItsFirstStep) {
    ObjectPool<UnitEnemy> pool;
    pool.InitPool("Enemy", &map->Owner());
    UnitEnemy* enemy = pool.GetObject();
    ASSERT_NE(enemy, nullptr);
    // The first life ends in the middle of a walk. The second must start from IDLE on the model
    // and change to MOVE again, which fails if the model or the enemy still believes it is
    // walking.
    for (int life = 0; life < 2; ++life) {
        enemy->ApplyInfo(Info(UNIT_TEAM::ENEMY), map, 1);
        EXPECT_EQ(enemy->Model()->state, MODEL_STATE::IDLE);
        enemy->Move();
        Steps(1);
        ASSERT_TRUE(enemy->isMoving);
        EXPECT_EQ(enemy->Model()->state, MODEL_STATE::MOVE) << "life " << life;
        enemy->TakeDamage(nullptr, 1000, nullptr);
        // Takes the enemy out of the pool again, ready for the next round, and proves that the
        // death had put it back.
        ASSERT_EQ(pool.GetObject(), enemy);
    }
}

// Twenty enemies rush a heavy vehicle: they stand round it, none inside it or on top of another,
// and they keep still while they attack, at every game speed.
TEST_F(Enemies, ACrowdGathersRoundTheVehicleWithoutOverlapOrJitter) {
    for (float speed : {1.f, 2.f, 3.f}) {
        engine.SetTimeScale(speed);
        // One parent holds the vehicle and the crowd of a pass, so destroying it clears the scene
        // before the next speed.
        engine::SceneObject& holder = engine::SceneObject::Create("Battle", &map->Owner());
        UnitInfo vehicleInfo = Info(UNIT_TEAM::ALLIES, 1e9f);
        // Kinematic: the crowd cannot shove it, and its contacts with the crowd still happen.
        UnitBase& vehicle = Make<UnitBase>("Vehicle", {0, 0}, vehicleInfo, {4, 2}, engine::BodyType::Kinematic);
        vehicle.Owner().SetParent(&holder, true);
        vehicle.Owner().SetTag("vehicle");
        std::vector<UnitEnemy*> crowd;
        for (int i = 0; i < 20; ++i) {
            UnitInfo info = Info(UNIT_TEAM::ENEMY, 100, 1);
            info.isBoss = true;
            // Speeds run from 1.5 to 2.45, so the enemies arrive at different times and the later
            // ones must find room behind or beside the first.
            info.moveSpeed = 1.5f + 0.05f * static_cast<float>(i);
            info.viewRange = 30;
            // Twenty steps of 0.314 make 6.28, almost a full turn, so the crowd starts evenly
            // spread on an ellipse 9 wide and 3 high from its centre. The view range of 30 covers
            // every start.
            const float angle = static_cast<float>(i) * 0.314f;
            UnitEnemy& e = Make<UnitEnemy>("Zombie" + std::to_string(i), {9 * std::cos(angle), 3 * std::sin(angle)},
                                           info, {0.6f, 0.6f});
            e.Owner().SetParent(&holder, true);
            e.Rigid()->SetMass(1);
            e.Owner().SetTag("Enemy");
            e.Move();
            crowd.push_back(&e);
        }
        Seconds(8);
        // Positions are kept after the crowd has had time to settle. The movement during the next
        // second is then the jitter.
        std::vector<engine::Vec2> before;
        for (UnitEnemy* e : crowd) before.push_back(e->Position());
        Seconds(1);
        EXPECT_LT(vehicle.Position().Length(), 0.3f) << "speed " << speed;
        int attacking = 0;
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            const engine::Vec2 p = crowd[i]->Position();
            // The limits here and for the gap between two enemies lie below what boxes of 0.6
            // would keep, which leaves a little overlap for the contact solver.
            EXPECT_GT(vehicle.GetDistance(p), 0.25f) << "speed " << speed << " zombie " << i << " inside the vehicle";
            for (std::size_t j = i + 1; j < crowd.size(); ++j)
                EXPECT_GT(engine::Vec2::Distance(p, crowd[j]->Position()), 0.45f)
                    << "speed " << speed << " zombies " << i << " and " << j << " stacked";
            // Only attackers must keep still. Those waiting behind them may go on looking for a
            // place.
            if (crowd[i]->isAttacking) {
                ++attacking;
                EXPECT_LT(engine::Vec2::Distance(p, before[i]), 0.05f) << "speed " << speed << " zombie " << i;
            }
        }
        EXPECT_GE(attacking, 8) << "speed " << speed;
        // The lists are emptied before the units are destroyed, so the map keeps no entry for a
        // unit that is gone.
        map->listUnitAlliesOnMap.clear();
        map->listUnitEnemyOnMap.clear();
        holder.Destroy();
        Steps(1);
    }
}

// The main road, keeping where it drops each kill's reward instead of showing it.
struct RewardRecordingRoad : MapMain {
    using MapBase::DropRewardFx;
    // Keeps the position alone, one entry for each call, so a test can check both the place and
    // the number of drops.
    void DropRewardFx(const RewardConfig& /*reward*/, engine::Vec3 dropPos) override { drops.push_back(dropPos); }
    std::vector<engine::Vec3> drops;
};

// The enemy pools hang under the spawner, a screen ahead of the vehicle: a killed enemy is parked
// there, but its death burst, its last damage number and its reward belong where it fell.
TEST_F(Enemies, AKilledEnemyFallsWhereItStoodThoughItsPoolStandsAhead) {
    GameConfig cfg;
    UnitEnemyConfig enemyCfg;
    enemyCfg.deadReward.gold = 5;
    enemyCfg.deadReward.goldRate = 1;
    cfg.gamePlayCfg.unitEnemyCfg.set("E_Test", enemyCfg);
    ConfigHelper::SetConfig(std::move(cfg));

    engine::SceneObject& roadObject = engine::SceneObject::Create("Road");
    engine::SceneObject& spawnerObject = engine::SceneObject::Create("Spawner", &roadObject);
    // The pool stands at x = 40 and the enemy falls at x = 5. A position read after the enemy was
    // parked would be far off and easy to tell.
    spawnerObject.SetPosition(engine::Vec2{40, 0});
    engine::SceneObject& holder = engine::SceneObject::Create("PoolHolder", &spawnerObject);
    auto& spawner = spawnerObject.AddComponent<UnitSpawnerFixedTime>();
    spawner.poolHolder = &holder;
    auto& road = roadObject.AddComponent<RewardRecordingRoad>();
    road.enemySpawner = &spawner;

    ObjectPool<UnitEnemy> pool;
    pool.InitPool("Enemy", &holder);
    UnitEnemy* enemy = pool.GetObject();
    ASSERT_NE(enemy, nullptr);
    engine::SceneObject& burst = engine::SceneObject::Create("DeadFx", &enemy->Owner());
    burst.SetActive(false);
    enemy->deadFx = &burst.AddComponent<DeadFx>();
    // The enemy leaves the pool's holder before it is placed, as one that walks the road. The
    // check on its parent after the hit then proves that it was really parked again.
    enemy->Owner().SetParent(&roadObject);
    enemy->Owner().SetPosition(engine::Vec2{5, -1});
    enemy->ApplyInfo(Info(UNIT_TEAM::ENEMY, 50), map, 1);
    road.AddToListOnMap(enemy, UNIT_TEAM::ENEMY);
    enemy->OnDead.Add([&road](UnitBase* u) { road.OnUnitDead(u); });

    UnitBase& ally = Make<UnitBase>("Ally", {2, -1}, Info(UNIT_TEAM::ALLIES));
    enemy->TakeDamage(&ally, 60, nullptr);
    ASSERT_TRUE(enemy->isDead);
    EXPECT_EQ(enemy->Owner().Parent(), &holder);
    // The burst was made as a child of the enemy, so it would be carried off to the pool unless it
    // is kept at the place of the death.
    EXPECT_NEAR(burst.Position().x, 5, 1e-4f) << "the death burst plays where the enemy fell";
    ASSERT_EQ(road.drops.size(), 1u);
    EXPECT_NEAR(road.drops[0].x, 5, 1e-4f) << "the kill's reward pops up where the enemy fell";
}

// The truck can fall after the last level is passed, on its way through the gate: the save holds
// the pass by then, so the result must still be a win. Before the pass a defeat is a loss.
TEST_F(Enemies, AFallAfterTheTargetLevelWasPassedIsStillAWin) {
    // Makes StartDefeat callable from the test, so a defeat can be started on a GamePlayData built
    // by hand.
    struct Road : MapMain {
        using MapBase::StartDefeat;
    };
    engine::SceneObject& roadObject = engine::SceneObject::Create("Road");
    Road& road = roadObject.AddComponent<Road>();
    for (bool passed : {false, true}) {
        GamePlayData game;
        game.onGoingGame = true;
        game.isWin = passed;
        road.StartDefeat(game);
        EXPECT_FALSE(game.onGoingGame);
        // The defeat ends the game in both cases but leaves isWin as it came in: false stays a
        // loss, true stays a win.
        EXPECT_EQ(game.isWin, passed);
    }
}

}  // namespace
