/*
 * Checks how configured curves, upgrade levels, map and wave become the unit records that the
 * Build functions return. The fixture adds the items and two enemies, then a test changes the
 * tables through Gp() and builds a record. The tables have to be changed before the build, because
 * a returned record is a value of its own. The expected numbers cover division by the attack
 * speed, cutting of counts, and defaults for attributes that are not configured.
 */
#include "RulesFixture.h"

namespace rulestest {
namespace {

using enum ATTRIBUTE;

// Z_Walker and Z_BossWalker get the same configuration and differ in their key alone, so a
// difference in isBoss between them must come from the code name.
struct UnitStatsTest : RulesFixture {
    UnitStatsTest() {
        GamePlayUtil::AddEquipment("W_Gun");
        GamePlayUtil::AddEquipment("B_Ram");
        GamePlayUtil::AddEquipment("G_Drone");
        GamePlayUtil::AddVehicle("V_Car");
        UnitEnemyConfig walker;
        walker.atk = 10;
        walker.hp = 50;
        walker.atkSpeed = 0.5f;
        walker.atkType = ATACK_TYPE::RANGE;
        walker.bullet = "Spit";
        Gp().unitEnemyCfg.set("Z_Walker", walker);
        Gp().unitEnemyCfg.set("Z_BossWalker", walker);
        // Attack has one factor for each of the first three maps, while health has a single factor
        // of 1 that also has to serve the later maps.
        Gp().enemyCommonCfg.waveUpAtk = {1.1f, 1.2f, 1.3f};
        Gp().enemyCommonCfg.waveUpHP = {1.0f};
    }
};

// The attack time is one divided by the attack speed: 2 gives 0.5 s, and a weapon at 0 waits
// forever. A bumper at 0 uses 0.8 and gets 1 / 0.8 = 1.25.
TEST_F(UnitStatsTest, WeaponsAndBumpersTakeTheirValuesAtMain) {
    struct Case {
        float as, magazine, targets;
        float weaponTime, bumperTime;
        int shots, aimed;
    };
    // A bumper without attack speed falls back to the configured 0.8; counts are cut toward zero.
    const Case cases[] = {
        {2, 6.9f, 2.5f, 0.5f, 0.5f, 6, 2}, {0, 0.99f, 1, INFINITY, 1.25f, 0, 1}, {4, 12, 3.999f, 0.25f, 0.25f, 12, 3}};
    // Both items get the same attack speed in a pass, which sets the weapon's and the bumper's
    // handling of zero side by side.
    for (const Case& c : cases) {
        auto& gun = Gp().weaponCfg["W_Gun"].attCfg;
        auto& ram = Gp().bumperCfg["B_Ram"].attCfg;
        gun.set(AS, Curve(c.as));
        ram.set(AS, Curve(c.as));
        gun.set(MAGAZINE_CAPACITY, Curve(c.magazine));
        gun.set(MULTI_SHOT_TARGET, Curve(c.targets));
        const UnitInfo w = GamePlayUtil::BuildWeaponInfo("W_Gun");
        const UnitInfo b = GamePlayUtil::BuildBumperInfo("B_Ram");
        EXPECT_FLOAT_EQ(w.attackTime, c.weaponTime) << c.as;
        EXPECT_FLOAT_EQ(b.attackTime, c.bumperTime) << c.as;
        EXPECT_EQ(w.magazineCapacity, c.shots) << c.magazine;
        EXPECT_EQ(w.multiShotTarget, c.aimed) << c.targets;
    }
    // One attribute fills two fields: the view range of a weapon follows its attack range.
    Gp().weaponCfg["W_Gun"].attCfg.set(ATK_RANGE, Curve(7));
    const UnitInfo w = GamePlayUtil::BuildWeaponInfo("W_Gun");
    EXPECT_EQ(w.attackRange, 7);
    EXPECT_EQ(w.viewRange, 7);
    EXPECT_EQ(w.bullet, "BulletGun");
    EXPECT_EQ(w.team, UNIT_TEAM::ALLIES);
    EXPECT_EQ(GamePlayUtil::BuildBumperInfo("B_Ram").maxHp, 100);

    const UnitInfo g = GamePlayUtil::BuildGadgetUnitInfo("G_Drone");
    // This is 2 to the 31st, which a float holds exactly, so a plain comparison will do.
    EXPECT_EQ(g.maxHp, 2147483648.f);
    EXPECT_EQ(g.atkType, ATACK_TYPE::RANGE);
    EXPECT_TRUE(std::isinf(g.attackTime));  // a gadget without AS never fires
}

TEST_F(UnitStatsTest, VehicleAndPlayerWideRecords) {
    // The level goes into the battle record; the permanent record made by AddVehicle is left
    // alone.
    battle.vehicleData.attLevel["HP"] = 1;
    const UnitInfo v = GamePlayUtil::BuildVehicleInfo("V_Car");
    EXPECT_EQ(v.maxHp, 440);
    EXPECT_EQ(v.viewRange, 5);
    EXPECT_EQ(v.atkType, ATACK_TYPE::MELEE);
    EXPECT_EQ(v.attackDamage, 0);
    EXPECT_EQ(v.moveSpeed, 1.5f);
    for (const UnitInfo& u :
         {v, GamePlayUtil::BuildWeaponInfo("W_Gun"), GamePlayUtil::BuildEnemyInfo("Z_Walker", 1, 1)})
        EXPECT_EQ(u.deadHitChance + u.stunChance + u.stunTime + u.slowTime + u.knockChance, 0);

    Gp().commonAttCfg.set(START_COIN, Curve(25));
    // A boss gold of 10.2 comes out as 11, rounded up, unlike the weapon counts, which are cut.
    Gp().commonAttCfg.set(GOLD_BOSS, Curve(10.2f));
    const CommonAttInfo c = GamePlayUtil::BuildCommonAttInfo();
    EXPECT_EQ(c.startCoint, 25);
    EXPECT_EQ(c.goldBoss, 11);
    EXPECT_EQ(c.coinLevel, 0);
}

TEST_F(UnitStatsTest, EnemiesGrowByMapAndWave) {
    struct Case {
        int map, wave;
        float atk;
    };
    // The map picks the factor and the wave is its exponent: map 1, wave 3 gives 10 * 1.1^3 =
    // 13.31. Map 4 has no entry of its own and takes the last one, 1.3. Wave 0 leaves the base of
    // 10.
    for (Case c : {Case{1, 3, 13.31f}, Case{2, 1, 12.f}, Case{4, 1, 13.f}, Case{1, 0, 10.f}}) {
        const UnitInfo e = GamePlayUtil::BuildEnemyInfo("Z_Walker", c.map, c.wave);
        EXPECT_FLOAT_EQ(e.attackDamage, c.atk) << c.map << " " << c.wave;
        EXPECT_EQ(e.maxHp, 50);
    }
    const UnitInfo e = GamePlayUtil::BuildEnemyInfo("Z_Walker", 1, 1);
    EXPECT_FALSE(e.isBoss);
    EXPECT_EQ(e.team, UNIT_TEAM::ENEMY);
    // One divided by the configured attack speed of 0.5.
    EXPECT_FLOAT_EQ(e.attackTime, 2);
    EXPECT_EQ(e.bullet, "Spit");
    EXPECT_TRUE(GamePlayUtil::BuildEnemyInfo("Z_BossWalker", 1, 1).isBoss);
    const UnitInfo lost = GamePlayUtil::BuildEnemyInfo("Z_Gone", 1, 1);  // logged, kept harmless
    EXPECT_EQ(lost.codeName, "Z_Gone");
    EXPECT_EQ(lost.maxHp, 0);
}

}  // namespace
}  // namespace rulestest
