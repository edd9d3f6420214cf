// The attack cycle, its timing, double and multi shots, and the two ways a hit is delivered.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/AttackBehaviors.h"
#include "battle/UnitEnemy.h"

namespace {

using AttackCycle = BattleFixture;

// An enemy standing in range of an allied dummy: the cycle starts in its second step.
struct Duel {
    UnitEnemy* enemy;
    UnitBase* target;
};

Duel MakeDuel(BattleFixture& f, UnitInfo enemyInfo, float targetHp = 1000) {
    UnitBase& target = f.Make<UnitBase>("Target", {1.2f, 0}, BattleFixture::Info(UNIT_TEAM::ALLIES, targetHp), {1, 1},
                                        engine::BodyType::Static);
    UnitEnemy& enemy = f.Make<UnitEnemy>("Enemy", {0, 0}, enemyInfo, {0.5f, 0.5f}, engine::BodyType::Static);
    return {&enemy, &target};
}

TEST_F(AttackCycle, HitAnimationEndAndRestartFallInTheStepsPastTheirMoments) {
    auto [enemy, target] = MakeDuel(*this, Info(UNIT_TEAM::ENEMY));
    const float hp = target->curHp;
    float hitAt = -1, idleAt = -1, endAfter = -1;
    bool restarted = false;
    for (int i = 0; i < 80 && !restarted; ++i) {
        const float before = enemy->attackTimer;
        const MODEL_STATE stateBefore = enemy->modelState;
        Steps(1);
        if (hitAt < 0 && target->curHp < hp) hitAt = enemy->attackTimer;
        if (idleAt < 0 && stateBefore == MODEL_STATE::ATK && enemy->modelState == MODEL_STATE::IDLE)
            idleAt = enemy->attackTimer;
        if (endAfter < 0 && before > 0 && enemy->attackTimer == 0) {
            endAfter = before + kStep;  // the timer the ending step reached
        } else if (endAfter > 0 && enemy->attackTimer > 0) {
            EXPECT_EQ(enemy->modelState, MODEL_STATE::ATK) << "the next cycle starts the step after the end";
            restarted = true;
        }
    }
    EXPECT_GT(hitAt, 0.3f);
    EXPECT_LE(hitAt, 0.3f + kStep + 1e-4f);
    EXPECT_GT(idleAt, 0.6f);
    EXPECT_LE(idleAt, 0.6f + kStep + 1e-4f);
    EXPECT_GT(endAfter, 1.f);
    EXPECT_LE(endAfter, 1.f + kStep + 1e-4f);
    EXPECT_TRUE(restarted);
    EXPECT_FLOAT_EQ(target->curHp, hp - 10) << "one hit per cycle";
}

TEST_F(AttackCycle, ADoubleShotHitsAgainWithoutEffectsAfterTheAnimation) {
    UnitInfo info = Info(UNIT_TEAM::ENEMY);
    info.doubleShotChance = 1;
    info.criticalChance = 1;
    info.criticalDamage = 3;
    auto [enemy, target] = MakeDuel(*this, info);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(target->curHp, 1000 - 30) << "the main hit carries the crit";
    EXPECT_EQ(ModelOf(*enemy).specialPicks, std::vector<std::string>{"special"});
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(target->curHp, 1000 - 40) << "the second hit is plain damage";
    EXPECT_EQ(Texts(*target), (std::vector<std::string>{"TEXT_FX_CRIT", "TEXT_FX_DOUBLE_SHOT"}));
}

TEST_F(AttackCycle, TheSecondHitSparesATargetThatCameBackAsANewLife) {
    UnitInfo info = Info(UNIT_TEAM::ENEMY);
    info.doubleShotChance = 1;
    auto [enemy, target] = MakeDuel(*this, info, 15);
    Seconds(0.5f);  // the first hit has landed: 5 left
    ASSERT_FLOAT_EQ(target->curHp, 5);
    target->Dead();
    // Reused in the same place before the animation ends, as a pooled unit would be.
    target->ApplyInfo(Info(UNIT_TEAM::ALLIES, 15), map, true);
    target->SetShow(true);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(target->curHp, 15) << "the new life is not hit by the old cycle";
    EXPECT_FALSE(enemy->unitState.isDoubleShot);
}

TEST_F(AttackCycle, AMultiShotAddsPlainShotsAtTheFirstUnitsInView) {
    UnitInfo shooterInfo = Info(UNIT_TEAM::ALLIES);
    shooterInfo.multiShotTarget = 3;
    UnitBase& shooter = Make<UnitBase>("Shooter", {0, 0}, shooterInfo);
    std::vector<UnitBase*> enemies;
    for (int i = 0; i < 4; ++i)
        enemies.push_back(&Make<UnitBase>("E" + std::to_string(i), {2.f + i, 0}, Info(UNIT_TEAM::ENEMY, 100)));
    ProcEffectAtkBehavior hits;
    hits.Init(&shooter);
    AttackEffect crit(ATK_EFFECT::CRIT);
    crit.mainValue = 2;
    shooter.atkEffects = {crit};
    shooter.unitState.isMultiShot = true;

    struct Case {
        int main;
        std::vector<float> hpAfter;
    };
    for (const Case& c : {Case{0, {80, 90, 90, 100}}, Case{3, {90, 90, 90, 80}}}) {
        for (UnitBase* e : enemies) e->ApplyInfo(Info(UNIT_TEAM::ENEMY, 100), map, true);
        shooter.targetUnit = enemies[static_cast<std::size_t>(c.main)];
        hits.ProcAtk();
        for (std::size_t i = 0; i < enemies.size(); ++i)
            EXPECT_FLOAT_EQ(enemies[i]->curHp, c.hpAfter[i]) << "main " << c.main << " unit " << i;
    }
}

TEST_F(AttackCycle, ARangedUnitWithoutAProjectileHitsDirectly) {
    UnitInfo info = Info(UNIT_TEAM::ENEMY);
    info.atkType = ATACK_TYPE::RANGE;
    auto [enemy, target] = MakeDuel(*this, info);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(target->curHp, 990);
}

TEST_F(AttackCycle, TheContactHitReachesOnlyUnitsThatCanBeAttacked) {
    UnitBase& bumper = Make<UnitBase>("Bumper", {0, 0}, Info(UNIT_TEAM::ALLIES, 100, 7));
    UnitBase& seen = Make<UnitBase>("Seen", {1, 0}, Info(UNIT_TEAM::ENEMY, 100));
    UnitBase& hidden = Make<UnitBase>("Hidden", {1, 1}, Info(UNIT_TEAM::ENEMY, 100));
    UnitBase& friendly = Make<UnitBase>("Friend", {1, -1}, Info(UNIT_TEAM::ALLIES, 100));
    hidden.SetInvisible(true);
    bumper.targetList = {engine::Ref<UnitBase>(&seen), engine::Ref<UnitBase>(&hidden),
                         engine::Ref<UnitBase>(&friendly)};
    MultiMeleeProcAtkBehavior hits;
    hits.Init(&bumper);
    hits.ProcAtk();
    hits.ProcDmg(true);  // does nothing
    EXPECT_FLOAT_EQ(seen.curHp, 93);
    EXPECT_FLOAT_EQ(hidden.curHp, 100);
    EXPECT_FLOAT_EQ(friendly.curHp, 100);
}

TEST_F(AttackCycle, AnEnemyThatLosesItsTargetMidCycleHitsAgainFromTheNextCycle) {
    auto [enemy, target] = MakeDuel(*this, Info(UNIT_TEAM::ENEMY));
    Seconds(0.5f);  // hit delivered, cycle not over
    ASSERT_FLOAT_EQ(target->curHp, 990);
    target->SetInvisible(true);
    Seconds(0.6f);
    EXPECT_FALSE(enemy->isAttacking);
    target->SetInvisible(false);
    // The new start plays an animation without a hit, then hits from the cycle after.
    Seconds(1.f);
    EXPECT_FLOAT_EQ(target->curHp, 990);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(target->curHp, 980);
}

// Killed in the middle of its swing, a pooled enemy comes back with no swing under way: on its
// next life it has to walk up to what it sees before it can hit it.
TEST_F(AttackCycle, AnEnemyKilledMidSwingComesBackWithNoSwingUnderWay) {
    const UnitInfo info = Info(UNIT_TEAM::ENEMY);
    auto [enemy, target] = MakeDuel(*this, info);
    Seconds(0.2f);
    ASSERT_TRUE(enemy->isHoldAttack);
    enemy->TakeDamage(nullptr, 1000, nullptr);
    ASSERT_TRUE(enemy->isDead);
    enemy->ApplyInfo(info, map, 2);
    enemy->Owner().SetPosition(engine::Vec2{-3.5f, 0});  // in view, out of reach; its body cannot move
    Seconds(2);
    EXPECT_EQ(enemy->TargetUnit(), target);
    EXPECT_FALSE(enemy->isAttacking);
    EXPECT_FLOAT_EQ(target->curHp, 1000);
}

}  // namespace

namespace {

TEST_F(AttackCycle, ARangedShotFliesAsTheNamedProjectileAndSparesANewLife) {
    UnitInfo gun = Info(UNIT_TEAM::ALLIES, 100, 25);
    gun.atkType = ATACK_TYPE::RANGE;
    gun.bullet = "Shot";
    UnitBase& shooter = Make<UnitBase>("Shooter", {0, 0}, gun);
    UnitBase& target = Make<UnitBase>("Target", {4, 0}, Info(UNIT_TEAM::ENEMY, 100), {1, 1}, engine::BodyType::Static);
    ProcEffectAtkBehavior hits;
    hits.Init(&shooter);
    hits.Shot(&target, nullptr);
    EXPECT_FLOAT_EQ(target.curHp, 100) << "the shot has to fly first";
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(target.curHp, 75);

    // The target dies while a shot is on its way and comes back from its pool as another one.
    hits.Shot(&target, nullptr);
    target.Dead();
    target.ApplyInfo(Info(UNIT_TEAM::ENEMY, 100), map, true);
    target.SetShow(true);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(target.curHp, 100);

    shooter.unitInfo.bullet = "NoSuchShot";
    hits.Shot(&target, nullptr);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(target.curHp, 100) << "a projectile that cannot be had leaves the shot undelivered";
}

}  // namespace
