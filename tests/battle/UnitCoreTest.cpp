// The unit core's damage rules, status effects, statistics and target search, on plain units.
#include <gtest/gtest.h>

#include <limits>

#include "BattleFixture.h"
#include "battle/E_M4_Melee3.h"
#include "battle/UnitEnemy.h"

namespace {

using Core = BattleFixture;

// Hits plain units through TakeDamage and checks what is left of them: hit points, time scale,
// floating texts and the death flag. A hit carries its effects as a list, or null for none, and
// the helpers here build such lists. ApplyInfo gives a unit its statistics, either as a first
// application at full health or as a later one that keeps the hit point ratio. Timed effects need
// the fixture's steps to run out, while damage and target search are checked right after the call.
std::vector<AttackEffect> Effects(std::initializer_list<AttackEffect> list) { return list; }
// The factor multiplies the damage, so 2 doubles the hit.
AttackEffect Crit(float factor) {
    AttackEffect e(ATK_EFFECT::CRIT);
    e.mainValue = factor;
    return e;
}
// per is the share taken off the unit's time scale, so 0.3 leaves 0.7; duration is in seconds.
AttackEffect Slow(float per, float duration) {
    AttackEffect e(ATK_EFFECT::SLOW);
    e.mainValue = per;
    e.subValue = duration;
    return e;
}

TEST_F(Core, AHitToExactlyZeroLeavesTheUnitAliveAndTheNextOneKills) {
    UnitBase& attacker = Make<UnitBase>("Attacker", {0, 0}, Info(UNIT_TEAM::ALLIES));
    UnitBase& unit = Make<UnitBase>("Unit", {3, 0}, Info(UNIT_TEAM::ENEMY, 100));
    int deaths = 0;
    // Starts as true, so that false afterwards shows the handler ran and saw the unit not yet
    // flagged.
    bool flaggedInHandler = true;
    unit.OnDead.Add([&](UnitBase* u) {
        ++deaths;
        flaggedInHandler = u->isDead;
    });
    EXPECT_EQ(unit.TakeDamage(&attacker, 100, nullptr), 100);
    EXPECT_FALSE(unit.isDead);
    EXPECT_EQ(unit.curHp, 0);
    // Death needs the hit points to fall below zero, so even the smallest further hit is enough.
    unit.TakeDamage(&attacker, 0.01f, nullptr);
    EXPECT_TRUE(unit.isDead);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(flaggedInHandler) << "death handlers run before the flag is set";
    EXPECT_FALSE(unit.Collider()->Enabled()) << "a dead unit is hidden, without collider";
    EXPECT_EQ(unit.TakeDamage(&attacker, 50, nullptr), 0) << "a dead unit takes nothing";
    EXPECT_EQ(deaths, 1);
}

TEST_F(Core, AUnitWithoutHitPointsLivesThroughReapplications) {
    UnitInfo weapon = Info(UNIT_TEAM::ALLIES, 0);
    UnitBase& unit = Make<UnitBase>("Weapon", {0, 0}, weapon);
    EXPECT_FALSE(unit.isDead);
    weapon.attackDamage = 20;
    // With a maximum of 0 there is no ratio to keep, and the hit points must come out as plain 0.
    unit.ApplyInfo(weapon, map, false);
    EXPECT_FALSE(unit.isDead);
    EXPECT_EQ(unit.curHp, 0);
    EXPECT_EQ(unit.unitInfo.attackDamage, 20);
}

TEST_F(Core, ADodgedHitChangesNothingAndShowsAMissOverTheAttacker) {
    UnitInfo tough = Info(UNIT_TEAM::ALLIES, 100);
    // A chance of 1 dodges each hit, which makes the result certain.
    tough.dodgeChange = 1;
    tough.damageReturn = 0.5f;
    UnitBase& attacker = Make<UnitBase>("Attacker", {0, 0}, Info(UNIT_TEAM::ENEMY, 100));
    UnitBase& unit = Make<UnitBase>("Dodger", {3, 0}, tough);
    const auto effects = Effects({Slow(0.5f, 3), Crit(2)});
    EXPECT_EQ(unit.TakeDamage(&attacker, 40, &effects), 0);
    EXPECT_EQ(unit.curHp, 100);
    EXPECT_EQ(attacker.curHp, 100) << "nothing is returned";
    EXPECT_EQ(unit.unitTimeScale, 1) << "no effect applies";
    EXPECT_EQ(Texts(attacker), std::vector<std::string>{"TEXT_FX_MISS"});
    EXPECT_TRUE(Texts(unit).empty());

    // Without a chance to dodge, a thousand hits all land.
    UnitBase& plain = Make<UnitBase>("Plain", {6, 0}, Info(UNIT_TEAM::ALLIES, 1e6f));
    for (int i = 0; i < 1000; ++i) plain.TakeDamage(&attacker, 1, nullptr);
    // Whole numbers of this size are exact in a float, so an exact comparison holds and a single
    // dodged hit would show.
    EXPECT_EQ(plain.curHp, 1e6f - 1000);
}

TEST_F(Core, ResistanceCritAndReturnComposeInOneCall) {
    UnitInfo vehicle = Info(UNIT_TEAM::ALLIES, 1000);
    vehicle.damageResist = 0.25f;
    vehicle.damageReturn = 0.1f;
    UnitBase& unit = Make<UnitBase>("Vehicle", {0, 0}, vehicle);
    UnitBase& attacker = Make<UnitBase>("Attacker", {3, 0}, Info(UNIT_TEAM::ENEMY, 100));
    // The attacker's own pipeline is seen through its hit points; it must get no effect back.
    const auto effects = Effects({Crit(2), Slow(0.3f, 5)});
    // The crit makes 200 of the 100 and the resistance takes a quarter off, which leaves 150. A
    // tenth of what was really taken, 15, goes back to the attacker.
    EXPECT_FLOAT_EQ(unit.TakeDamage(&attacker, 100, &effects), 150);
    EXPECT_FLOAT_EQ(unit.curHp, 850);
    EXPECT_FLOAT_EQ(attacker.curHp, 85);
    EXPECT_EQ(attacker.unitTimeScale, 1);
    EXPECT_FLOAT_EQ(unit.unitTimeScale, 0.7f);
    EXPECT_EQ(Texts(unit), std::vector<std::string>{"TEXT_FX_CRIT"});
}

TEST_F(Core, SlowsInOneStepOrOverlappingAreUndoneExactly) {
    UnitBase& attacker = Make<UnitBase>("Attacker", {0, 0}, Info(UNIT_TEAM::ALLIES));
    UnitBase& unit = Make<UnitBase>("Unit", {3, 0}, Info(UNIT_TEAM::ENEMY, 1000));
    Steps(1);

    // Two slows of duration 0 in one step: once down, and back after the next status update.
    const auto quick = Effects({Slow(0.3f, 0)});
    unit.TakeDamage(&attacker, 1, &quick);
    // The second slow finds the first still on, so the scale stays at 0.7 and does not drop to 0.4
    // or 0.49.
    unit.TakeDamage(&attacker, 1, &quick);
    EXPECT_FLOAT_EQ(unit.unitTimeScale, 0.7f);
    Steps(1);
    // Compared exactly: the scale has to return to 1 itself, with no rounding left over from the
    // slow.
    EXPECT_EQ(unit.unitTimeScale, 1);

    // A stronger slow while one is on restarts the clock but does not stack or change the end.
    const auto first = Effects({Slow(0.3f, 1)});
    const auto second = Effects({Slow(0.5f, 1)});
    unit.TakeDamage(&attacker, 1, &first);
    Seconds(0.5f);
    // The first slow would end at 1 s, but this one, given at 0.5 s, moves the end to 1.5 s. The
    // checks at 1.2 s and 1.7 s lie on either side of that. Its strength of 0.5 is not taken over.
    unit.TakeDamage(&attacker, 1, &second);
    EXPECT_FLOAT_EQ(unit.unitTimeScale, 0.7f);
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(unit.unitTimeScale, 0.7f) << "the second slow restarted the clock";
    Seconds(0.5f);
    EXPECT_EQ(unit.unitTimeScale, 1);
    EXPECT_FALSE(unit.IsEffectActive(ATK_EFFECT::SLOW));
}

TEST_F(Core, ReapplyingKeepsTheHitPointRatio) {
    UnitBase& attacker = Make<UnitBase>("Attacker", {0, 0}, Info(UNIT_TEAM::ENEMY));
    UnitBase& unit = Make<UnitBase>("Unit", {3, 0}, Info(UNIT_TEAM::ALLIES, 100));
    unit.TakeDamage(&attacker, 50, nullptr);
    // Half of 100 becomes half of 400.
    unit.ApplyInfo(Info(UNIT_TEAM::ALLIES, 400), map, false);
    EXPECT_FLOAT_EQ(unit.curHp, 200);
    EXPECT_FLOAT_EQ(unit.HpBar()->CurValue(), 200);
    unit.ApplyInfo(Info(UNIT_TEAM::ALLIES, 400), map, true);
    EXPECT_FLOAT_EQ(unit.curHp, 400) << "a first application starts at full health";
}

TEST_F(Core, AReusedUnitListsEachOfItsOwnAbilitiesOnce) {
    engine::SceneObject& o = engine::SceneObject::Create("Enemy", &map->Owner());
    o.AddComponent<engine::Body>();
    o.AddComponent<engine::BoxCollider>();
    // The ability sits on the object before the unit is added, and the unit has to find it there
    // by itself.
    o.AddComponent<E_M4_Melee3>();
    UnitEnemy& enemy = o.AddComponent<UnitEnemy>();
    // life also serves as the flag for a first application: 0 counts as false, 1 and 2 as true, so
    // both ways of applying are covered.
    for (int life = 0; life < 3; ++life) enemy.ApplyInfo(Info(UNIT_TEAM::ENEMY), map, life);
    ASSERT_EQ(enemy.abilities.size(), 1u);
    EXPECT_EQ(enemy.abilities[0].Get(), o.GetComponent<E_M4_Melee3>());
    EXPECT_EQ(enemy.lifeId, 3);
}

TEST_F(Core, TheNearestTargetIsTheClosestAttackableOneInView) {
    UnitInfo seeker = Info(UNIT_TEAM::ENEMY);
    seeker.viewRange = 5;
    UnitBase& unit = Make<UnitBase>("Seeker", {0, 0}, seeker);
    EXPECT_EQ(unit.GetNearestTargetInView(), nullptr);
    // Boxes of 1: the distance is to the nearest edge, so a unit at x is x - 0.5 away.
    UnitBase& invisible = Make<UnitBase>("Invisible", {1, 0}, Info(UNIT_TEAM::ALLIES));
    UnitBase& invulnerable = Make<UnitBase>("Invulnerable", {1.2f, 0}, Info(UNIT_TEAM::ALLIES));
    UnitBase& dead = Make<UnitBase>("Dead", {1.4f, 0}, Info(UNIT_TEAM::ALLIES));
    // Its edge is 5.6 - 0.5 = 5.1 away, just past the view range of 5.
    UnitBase& far = Make<UnitBase>("Far", {5.6f, 0}, Info(UNIT_TEAM::ALLIES));
    Make<UnitBase>("Friend", {0.5f, 0}, Info(UNIT_TEAM::ENEMY));
    invisible.SetInvisible(true);
    invulnerable.SetInvulnerable(true);
    dead.Dead();
    // A unit of the enemy team on the allied list (as a charmed one would be) is still a friend.
    UnitBase& turncoat = Make<UnitBase>("Turncoat", {0.6f, 0}, Info(UNIT_TEAM::ENEMY));
    // The search must look at the unit's own team and not trust the list it stands on.
    map->AddToListOnMap(&turncoat, UNIT_TEAM::ALLIES);
    EXPECT_EQ(unit.GetNearestTargetInView(), nullptr);
    EXPECT_EQ(far.GetDistance(unit.Position()), 5.1f);

    // Right and Left both have their nearest edge 2.5 away.
    UnitBase& right = Make<UnitBase>("Right", {3, 0}, Info(UNIT_TEAM::ALLIES));
    UnitBase& left = Make<UnitBase>("Left", {-3, 0}, Info(UNIT_TEAM::ALLIES));
    EXPECT_EQ(unit.GetNearestTargetInView(), &right) << "a tie goes to the earlier in the list";
    // Left's edge is now 2.4 away: nearer than Right's, inside a view of 2.5 and outside one of
    // 2.3.
    left.Owner().SetPosition(engine::Vec2{-2.9f, 0});
    EXPECT_EQ(unit.GetNearestTargetInView(), &left);
    unit.unitInfo.viewRange = 2.5f;
    EXPECT_EQ(unit.GetNearestTargetInView(), &left) << "at exactly the view range it is seen";
    unit.unitInfo.viewRange = 2.3f;
    EXPECT_EQ(unit.GetNearestTargetInView(), nullptr);
}

TEST_F(Core, CheckTargetTurnsALostChaseIntoWanderingAndKeepsOtherOrders) {
    UnitBase& unit = Make<UnitBase>("Seeker", {0, 0}, Info(UNIT_TEAM::ENEMY));
    UnitBase& prey = Make<UnitBase>("Prey", {2, 0}, Info(UNIT_TEAM::ALLIES));
    unit.CheckTarget();
    EXPECT_EQ(unit.moveTargetType, MOVE_TARGET_TYPE::UNIT);
    EXPECT_EQ(unit.TargetUnit(), &prey);
    // The unit chased can no longer be attacked and there is no other, so the chase is given up.
    prey.SetInvisible(true);
    unit.CheckTarget();
    EXPECT_EQ(unit.moveTargetType, MOVE_TARGET_TYPE::ARROUND);
    // There is still no target in sight, but an order to go to a place is not a chase and must
    // survive the check.
    unit.MoveTo(engine::Vec2{9, 9});
    unit.CheckTarget();
    EXPECT_EQ(unit.moveTargetType, MOVE_TARGET_TYPE::POS);
}

TEST_F(Core, AnUpgradeOfAnotherCodeLeavesAnAllyAsItWas) {
    UnitInfo info = Info(UNIT_TEAM::ALLIES, 100, 10);
    // OnAllyAttChange names the code that was upgraded, and only a match with this one concerns
    // the unit.
    info.codeName = "W_Mine";
    UnitAlly& ally = Make<UnitAlly>("Ally", {0, 0}, info);
    UnitBase& enemy = Make<UnitBase>("Enemy", {3, 0}, Info(UNIT_TEAM::ENEMY));
    ally.TakeDamage(&enemy, 30, nullptr);
    ally.OnAllyAttChange(MAP_TYPE::MAIN, "W_Other");
    // An empty code matches no unit here and is not taken to mean all of them.
    ally.OnAllyAttChange(MAP_TYPE::MAIN, "");
    EXPECT_EQ(ally.unitInfo.codeName, "W_Mine");
    EXPECT_EQ(ally.unitInfo.attackDamage, 10);
    // Still 100 - 30, so the calls did not start the unit afresh at full health.
    EXPECT_EQ(ally.curHp, 70);
}

}  // namespace
