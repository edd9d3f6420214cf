// The low-health rage of the vehicle and the enemies' half-health changes.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/DeadFx.h"
#include "battle/HalfHealthAbilities.h"
#include "battle/UnitEnemy.h"
#include "battle/UnitSkeletonModel.h"
#include "battle/UnitVehicle.h"
#include "battle/UnitWeapon.h"
#include "battle/WeakHPRage.h"
#include "engine/render/ParticleSystem.h"

namespace {

using Abilities = BattleFixture;

struct Rage {
    UnitVehicle* vehicle;
    UnitWeapon* weapon;
    WeakHPRage* rage;
};

// Only the attack time varies between upgrades; the reload time stays at 2, so the tests can
// expect it back unchanged.
UnitInfo GunInfo(float attackTime) {
    UnitInfo gun = BattleFixture::Info(UNIT_TEAM::ALLIES, 0);
    gun.codeName = "W_Gun";
    gun.attackTime = attackTime;
    gun.reloadTime = 2;
    return gun;
}

// Builds a vehicle with 1000 hit points and one gun in its weapon list, through which the rage can
// reach the gun. The cast gives null if the ability loaded is not a WeakHPRage.
Rage MakeRage(BattleFixture& f, float cardValue) {
    UnitInfo car = BattleFixture::Info(UNIT_TEAM::ALLIES, 1000, 0);
    car.codeName = "V_Car";
    UnitVehicle& vehicle = f.Make<UnitVehicle>("Vehicle", {0, 0}, car, {3, 2}, engine::BodyType::Kinematic);
    UnitWeapon& weapon = f.Make<UnitWeapon>("Gun", {0, 1}, GunInfo(1), {0.5f, 0.5f}, engine::BodyType::Kinematic);
    vehicle.weapons.emplace_back(&weapon);
    AbilityConfig cfg;
    cfg.value1 = cardValue;
    auto* rage = dynamic_cast<WeakHPRage*>(vehicle.LoadAbility("WeakHPRage", &cfg));
    return {&vehicle, &weapon, rage};
}

TEST_F(Abilities, TheRageStartsAtAFifthOfTheHitPointsAndEndsExactlyWhenHealed) {
    auto [vehicle, weapon, rage] = MakeRage(*this, 0.5f);
    ASSERT_NE(rage, nullptr);
    // The scale is one plus the card value: 1 + 0.5.
    EXPECT_FLOAT_EQ(rage->buffScale, 1.5f);
    // Leaves 201 of 1000, one point above the limit.
    vehicle->HPChange(-799);
    Steps(1);
    EXPECT_FALSE(rage->isInActive);
    vehicle->HPChange(-1);  // exactly 200 of 1000
    Steps(1);
    EXPECT_TRUE(rage->isInActive);
    // The rage divides the times, so 1 becomes about 0.67 and 2 about 1.33, and it adds 10 to the
    // vehicle's own damage of 0.
    EXPECT_FLOAT_EQ(weapon->unitInfo.attackTime, 1 / 1.5f);
    EXPECT_FLOAT_EQ(weapon->unitInfo.reloadTime, 2 / 1.5f);
    EXPECT_EQ(vehicle->unitInfo.attackDamage, 10);
    Steps(5);
    // Applied a second time, the scale would give 1 / 2.25, about 0.44.
    EXPECT_FLOAT_EQ(weapon->unitInfo.attackTime, 1 / 1.5f) << "the rage is put on once";
    // One point back to 201 is enough to end it, so start and end share one limit.
    vehicle->HPChange(1);
    Steps(1);
    EXPECT_FALSE(rage->isInActive);
    EXPECT_FLOAT_EQ(weapon->unitInfo.attackTime, 1);
    EXPECT_FLOAT_EQ(weapon->unitInfo.reloadTime, 2);
    EXPECT_EQ(vehicle->unitInfo.attackDamage, 0);
}

TEST_F(Abilities, AnUpgradeDuringTheRageLeavesTheWeaponsAtTheirNewPaceAfterIt) {
    auto [vehicle, weapon, rage] = MakeRage(*this, 0.5f);
    vehicle->HPChange(-900);
    Steps(1);
    ASSERT_TRUE(rage->isInActive);
    // The upgrade re-applies the weapon at its new full length, and the vehicle's statistics too.
    weapon->ApplyInfo(GunInfo(0.8f), map, false);
    UnitInfo car = vehicle->unitInfo;
    // The copy was taken during the rage and carries its 10 extra damage; an upgrade brings the
    // plain value, so it is cleared here.
    car.attackDamage = 0;
    vehicle->ApplyInfo(car, map, false);
    Steps(1);
    // The fresh 0.8 is scaled anew to about 0.53, and the damage is 10 again, neither lost nor
    // doubled to 20.
    EXPECT_FLOAT_EQ(weapon->unitInfo.attackTime, 0.8f / 1.5f) << "the rage goes on over the upgrade";
    EXPECT_EQ(vehicle->unitInfo.attackDamage, 10);
    vehicle->HPChange(900);
    Steps(1);
    // Back to the upgraded 0.8, not to the 1 that held when the rage began.
    EXPECT_FLOAT_EQ(weapon->unitInfo.attackTime, 0.8f);
    EXPECT_FLOAT_EQ(weapon->unitInfo.reloadTime, 2);
    EXPECT_EQ(vehicle->unitInfo.attackDamage, 0);

    // An upgrade in the same frame as the end: the fresh values stay as they come.
    vehicle->HPChange(-900);
    Steps(1);
    // No frame runs between the upgrade and the healing, so the rage ends on a value it never
    // scaled. Multiplying back regardless would give 0.7 * 1.5 = 1.05.
    weapon->ApplyInfo(GunInfo(0.7f), map, false);
    vehicle->HPChange(900);
    Steps(1);
    EXPECT_FLOAT_EQ(weapon->unitInfo.attackTime, 0.7f);
}

TEST_F(Abilities, ACardValueOfZeroOnlyAddsTheDamage) {
    auto [vehicle, weapon, rage] = MakeRage(*this, 0);
    vehicle->HPChange(-850);
    Steps(1);
    EXPECT_TRUE(rage->isInActive);
    // A scale of exactly 1 leaves the time untouched, hence the exact comparison.
    EXPECT_EQ(weapon->unitInfo.attackTime, 1);
    EXPECT_EQ(vehicle->unitInfo.attackDamage, 10);
}

// A skeletal model without a rig that remembers the skins it is given.
class SkinModel : public UnitSkeletonModel {
public:
    void UpdateSkin(const std::string& name) override { skins.push_back(name); }
    // In order of the calls, so a repeated change would show up as an extra entry.
    std::vector<std::string> skins;
};

// Builds an enemy whose half-health ability is of type A, with a recording model and a burst
// effect below it. ApplyInfo comes last because it starts the spawn: the model, the effect and the
// ability must be in place to receive the first look.
template <class A>
UnitEnemy& MakeChanger(BattleFixture& f) {
    engine::SceneObject& o = engine::SceneObject::Create("Changer", &f.map->Owner());
    o.AddComponent<engine::Body>();
    o.AddComponent<engine::BoxCollider>();
    engine::SceneObject& model = engine::SceneObject::Create("Model", &o);
    SkinModel& skin = model.AddComponent<SkinModel>();
    engine::SceneObject& burst = engine::SceneObject::Create("Burst", &model);
    skin.specialFxs.emplace_back(&burst.AddComponent<engine::ParticleSystem>());
    burst.AddComponent<DeadFx>();
    o.AddComponent<A>();
    UnitEnemy& enemy = o.AddComponent<UnitEnemy>();
    enemy.ApplyInfo(BattleFixture::Info(UNIT_TEAM::ENEMY, 100), f.map, 1);
    return enemy;
}

TEST_F(Abilities, HalfHealthChangesComeJustBelowHalfOncePerSpawn) {
    struct Case {
        std::string name;
        // Each template instance is a plain function of the same type, so one table can hold
        // enemies with different abilities.
        UnitEnemy& (*make)(BattleFixture&);
        std::vector<std::string> skinsBefore, skinsAfter;
        std::vector<int> atkBefore, atkAfter;
    };
    // An empty list is an expectation too: the first enemy never changes its skin, and the last
    // has no attack list before or after.
    const std::vector<Case> cases{
        {"E_M1_Melee2", &MakeChanger<E_M1_Melee2>, {}, {}, {0}, {1}},
        {"E_M3_Melee3", &MakeChanger<E_M3_Melee3>, {"2P"}, {"2P", "1P"}, {0}, {1}},
        {"E_M4_Melee2", &MakeChanger<E_M4_Melee2>, {"shield"}, {"shield", "nonshield"}, {}, {}},
    };
    // Stands at x = -4, to the left of the enemies, which gives the blow the direction checked for
    // the burst.
    UnitBase& shooter = Make<UnitBase>("Shooter", {-4, 0}, Info(UNIT_TEAM::ALLIES));
    for (const Case& c : cases) {
        UnitEnemy& enemy = c.make(*this);
        auto& model = *static_cast<SkinModel*>(enemy.Model());
        // Found through the common base class, so the loop need not know which ability the case
        // uses.
        auto* ability = enemy.Owner().GetComponent<HalfHealthAbility>();
        EXPECT_EQ(model.skins, c.skinsBefore) << c.name;
        EXPECT_EQ(model.activeAtkList, c.atkBefore) << c.name;
        // 50 of 100 leaves exactly half; the further 0.5 below leaves 49.5, the first value that
        // counts.
        enemy.TakeDamage(&shooter, 50, nullptr);
        Steps(1);
        EXPECT_FALSE(ability->isInActive) << c.name << ": exactly half is not below half";
        enemy.TakeDamage(&shooter, 0.5f, nullptr);
        // The second frame gives a change that repeats itself the chance to show.
        Steps(2);
        EXPECT_TRUE(ability->isInActive) << c.name;
        EXPECT_EQ(model.skins, c.skinsAfter) << c.name << ": once";
        EXPECT_EQ(model.activeAtkList, c.atkAfter) << c.name;
        if (c.name == "E_M3_Melee3") {
            const engine::SceneObject& burst = model.specialFxs.front()->Owner();
            EXPECT_FLOAT_EQ(burst.LocalRotation(), 0) << "along the blow from the left";
        }
        // The next spawn of the pooled enemy starts with the first look again.
        model.skins.clear();
        enemy.ApplyInfo(Info(UNIT_TEAM::ENEMY, 100), map, 2);
        EXPECT_FALSE(ability->isInActive) << c.name;
        EXPECT_EQ(model.skins, c.skinsBefore) << c.name;
        // Removed, with a frame run after it, before the next case builds its own enemy on the
        // same map.
        enemy.Owner().Destroy();
        Steps(1);
    }
}

}  // namespace
