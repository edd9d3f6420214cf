// The vehicle, its weapons and bumpers built from the shipped templates and configuration: loading
// the equipment into the racks, the weapon's magazine, the bumper's contacts, regeneration, the
// weak state, kill heals, death, and what the road does to the truck.
#include <algorithm>
#include <string>

#include "VehicleFixture.h"
#include "battle/DropItem.h"
#include "battle/ReloadIcon.h"
#include "battle/UnitBumper.h"
#include "battle/UnitSkeletonModel.h"
#include "battle/UnitVehicle.h"
#include "battle/UnitWeapon.h"
#include "battle/VehicleSlotsHolder.h"
#include "battle/YSortingOrderCommon.h"
#include "data/ConfigHelper.h"
#include "data/RecordText.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "rules/GamePlayUtil.h"

namespace vehicle_test {
namespace {

// Counts the hits a unit delivers, in place of its usual delivery.
struct CountingHits : IProcAtkBehavior {
    // Borrowed pointer to a counter in the test body. ProcAtk writes through it, so the counter
    // has to outlive every step in which the unit can still attack.
    int* count;
    explicit CountingHits(int* c) : count(c) {}
    void Init(UnitBase*) override {}
    void ProcAtk() override { ++*count; }
    void ProcDmg(bool) override {}
};

// The fixture owns the player's data and the battle's data, and GamePlayUtil works on them through
// the pointers bound in the constructor. Tests fill the racks with Place first and call Truck
// after that, because Truck loads the equipment once, when it builds the vehicle.
struct VehicleTest : VehicleFixture {
    UserData user;
    GamePlayData battle;

    VehicleTest() {
        auto text = resources.ReadText("Configs/GameConfig.json");
        ConfigHelper::SetConfig(RecordFromText<GameConfig>(text.value_or("{}")));
        // Binding comes before AddVehicle, which is handed no data of its own and so works on what
        // is bound here.
        GamePlayUtil::BindData(&user, &battle, {});
        GamePlayUtil::AddVehicle("V_Rover");
    }
    // The bound pointers lead to members of this object, so they are cleared before those members
    // go. The configuration is reset too, since it is static and would otherwise carry over into
    // the next test.
    ~VehicleTest() override {
        GamePlayUtil::BindData(nullptr, nullptr, {});
        ConfigHelper::SetConfig(GameConfig{});
    }

    // The piece has to be owned before it can be equipped, hence the two calls in this order. The
    // cell is given as column, then row.
    void Place(const std::string& code, const std::string& grid, IntPos cell) {
        GamePlayUtil::AddEquipment(code);
        GamePlayUtil::EquipEquipment(code, "V_Rover", grid, cell);
    }
    // An info without a code name means the real vehicle, built from the configuration and the
    // player's data. An info from Stats carries a name and is used as it is, so a test can fix the
    // hit points and add regeneration or kill heals. The equipment is loaded in both cases.
    UnitVehicle& Truck(UnitInfo info = {}) {
        auto* v = dynamic_cast<UnitVehicle*>(map->AttachUnit("V_Rover", UNIT_TEAM::ALLIES));
        EXPECT_TRUE(v);
        if (info.codeName.empty()) info = GamePlayUtil::BuildVehicleInfo("V_Rover");
        v->ApplyInfo(info, map, true);
        v->LoadEquipment();
        map->vehicle = v;
        return *v;
    }
    // Gives round numbers that the expectations can be worked out from. The code name must be set,
    // or Truck would take the info for an empty one and replace it.
    static UnitInfo Stats(float maxHp) {
        UnitInfo info;
        info.codeName = "V_Rover";
        info.team = UNIT_TEAM::ALLIES;
        info.maxHp = maxHp;
        info.moveSpeed = 1.6f;
        info.viewRange = 5;
        return info;
    }
    // Finds the effect by the name of its scene object and skips empty references. An effect that
    // is not on the model also gives false, so a false result alone does not tell a stopped effect
    // from an absent one.
    static bool Shows(UnitModel* model, const std::string& fx) {
        for (const auto& ref : model->specialFxs)
            if (ref && ref->Owner().Name() == fx) return ref->Owner().ActiveSelf();
        return false;
    }
};

TEST_F(VehicleTest, EquipmentGoesIntoItsRacksAsUnitsOfTheirOwn) {
    Place("W_Cannon", "main", {1, 0});
    Place("W_Sniper", "sub", {0, 0});
    Place("B_Ram", "front", {0, 0});
    Place("B_Spike", "back", {0, 0});
    Place("B_Plow", "main", {0, 1});  // a bumper in a weapon rack is not mounted
    UnitVehicle& truck = Truck();
    // Five pieces were placed and four are mounted: two weapons and two bumpers. The plow is
    // dropped because its rack takes weapons.
    ASSERT_EQ(truck.weapons.size(), 2u);
    ASSERT_EQ(truck.bumpers.size(), 2u);
    UnitWeapon& cannon = *truck.weapons[0];
    EXPECT_EQ(cannon.unitInfo.codeName, "W_Cannon");
    EXPECT_EQ(cannon.Owner().Parent(), &truck.mainWeaponGrid->Owner());
    EXPECT_EQ(truck.mainWeaponGrid->Owner().Parent(), truck.topBodyJoin.Get());
    const float cell = truck.mainWeaponGrid->cellWidth;
    // Column 1 puts the cannon one cell width from the rack's origin, and column 0 would put it at
    // 0.
    EXPECT_FLOAT_EQ(cannon.Owner().LocalPosition().x, cell);
    EXPECT_TRUE(cannon.isInvulnerable);
    EXPECT_EQ(cannon.ownerVehicle.Get(), &truck);
    // 3 x 2 cells: 6 / 12 x 0.7 - 50.
    EXPECT_NEAR(cannon.Model()->ySortingOrder->yHardOffset, -49.65f, 1e-4f);
    // The front bumper comes first in the list and the back one second. The back one is flipped,
    // and its sorting offset has the opposite sign to the cannon's.
    UnitBumper& back = *truck.bumpers[1];
    EXPECT_EQ(back.unitInfo.codeName, "B_Spike");
    EXPECT_FALSE(back.isInvulnerable);
    EXPECT_TRUE(back.Model()->isFlip);
    EXPECT_FALSE(truck.bumpers[0]->Model()->isFlip);
    EXPECT_FLOAT_EQ(back.Model()->ySortingOrder->yHardOffset, 50);
    // A broken bumper leaves the map's list through the map's own handler.
    const auto& allies = map->listUnitAlliesOnMap;
    // The name allies refers to the map's live list, so the count below sees the removal. A copy
    // of the list would still hold the bumper.
    back.HPChange(-1e6f);
    EXPECT_EQ(std::count(allies.begin(), allies.end(), engine::Ref<UnitBase>(&back)), 0);
}

TEST_F(VehicleTest, AGridPutsEquipmentAtItsCellCorner) {
    engine::SceneObject& gridObject = engine::SceneObject::Create("Grid", mapObject);
    auto& grid = gridObject.AddComponent<VehicleSlotsHolder>();
    // The gun starts far from the grid and at double size, so the position and the scale checked
    // below can come only from AttachEquipment.
    UnitBase& gun = MakeUnit("Gun", UNIT_TEAM::ALLIES, {9, 9});
    gun.Owner().SetLocalScale({2, 2});
    grid.AttachEquipment(&gun, {2, 1});
    EXPECT_EQ(gun.Owner().Parent(), &gridObject);
    // Cells of a new grid are 1.5 units wide and high here: column 2 gives 2 x 1.5 = 3, and row 1
    // gives 1.5.
    EXPECT_EQ(gun.Owner().LocalPosition(), (engine::Vec3{3, 1.5f, 0}));
    EXPECT_EQ(gun.Owner().LocalScale(), (engine::Vec2{1, 1}));
}

TEST_F(VehicleTest, AWeaponReloadsFirstThenFiresItsMagazineAndReloadsAtFullSpeedWhenSlowed) {
    auto* gun = dynamic_cast<UnitWeapon*>(map->AttachUnit("W_Pistol", UNIT_TEAM::ALLIES));
    ASSERT_TRUE(gun);
    UnitInfo info = GamePlayUtil::BuildWeaponInfo("W_Pistol");
    info.attackTime = 0.5f;
    info.magazineCapacity = 3;
    info.reloadTime = 1;
    info.attackRange = info.viewRange = 6;
    gun->ApplyInfo(info, map, true);
    int hits = 0;
    gun->procAtkBehavior = std::make_unique<CountingHits>(&hits);
    MakeUnit("Zombie", UNIT_TEAM::ENEMY, {3, 0});
    // At half speed an attack cycle of 0.5 s lasts 1 s. The reload of 1 s must still take 1 s,
    // which is what the two timings below compare.
    gun->UpdateUnitTimeScale(0.5f);  // attack cycles take twice as long, the reload does not

    Steps(1);
    // The weapon starts with an empty magazine, so its first step begins a reload although an
    // enemy is already in range.
    EXPECT_TRUE(gun->isReloading);
    ASSERT_TRUE(gun->reloadIcon);
    EXPECT_TRUE(gun->reloadIcon->isShow);
    // Counts steps until the magazine holds something. The limit of 200 steps turns a reload that
    // does not end into a wrong time instead of an endless loop.
    auto secondsToRefill = [this, gun] {
        int steps = 0;
        while (gun->bulletRemain <= 0 && steps < 200) {
            Steps(1);
            ++steps;
        }
        return static_cast<float>(steps) * kStep;
    };
    // One step is added because the reload had already begun in the single step run above, before
    // the counting started.
    EXPECT_NEAR(secondsToRefill() + kStep, 1.0f, 2.5f * kStep);
    EXPECT_EQ(gun->bulletRemain, 3);
    StepFor(3.0f);  // three cycles of 0.5 s at half speed, the third one unfinished
    EXPECT_EQ(hits, 3);
    EXPECT_FALSE(gun->isReloading);
    // The third shot has been fired, but its cycle must run out before the reload begins. The loop
    // waits for that moment, and the hit count then shows that no fourth shot came from the empty
    // magazine.
    for (int i = 0; i < 200 && !gun->isReloading; ++i) Steps(1);
    EXPECT_EQ(hits, 3);
    // No step is added this time, because counting starts right after the step in which the reload
    // began.
    EXPECT_NEAR(secondsToRefill(), 1.0f, 2.5f * kStep);
}

TEST_F(VehicleTest, ABumperKeepsTheZombiesTouchingItThroughAnUpgrade) {
    auto* bumper = dynamic_cast<UnitBumper*>(map->AttachUnit("B_Ram", UNIT_TEAM::ALLIES));
    ASSERT_TRUE(bumper);
    UnitInfo info = GamePlayUtil::BuildBumperInfo("B_Ram");
    info.attackTime = 0.4f;
    bumper->ApplyInfo(info, map, true);
    int hits = 0;
    bumper->procAtkBehavior = std::make_unique<CountingHits>(&hits);
    // Both units stand 0.3 from the bumper, one on each side, so distance cannot explain why only
    // the zombie becomes a target.
    UnitBase& zombie = MakeUnit("Zombie", UNIT_TEAM::ENEMY, {0.3f, 0});
    UnitBase& friendly = MakeUnit("Drone", UNIT_TEAM::ALLIES, {-0.3f, 0});
    Steps(2);
    ASSERT_EQ(bumper->targetList.size(), 1u);
    EXPECT_EQ(bumper->targetList[0].Get(), &zombie);
    EXPECT_TRUE(bumper->isAttacking);

    info.attackDamage *= 2;
    // The last argument is false here and true for the first setup. With false the contacts
    // gathered so far must stay, since the zombie has not moved and goes on being hit.
    bumper->ApplyInfo(info, map, false);  // an upgrade bought in battle
    EXPECT_EQ(bumper->targetList.size(), 1u);
    StepFor(1.0f);
    // One second holds two whole attack cycles of 0.4 s, ending at 0.8 s, and half of a third.
    EXPECT_EQ(hits, 2);

    // Moving the zombie away ends the contact, and the next two steps let the bumper notice it and
    // stop attacking.
    zombie.Owner().SetPosition(engine::Vec2{6, 0});  // it steps back
    Steps(2);
    EXPECT_TRUE(bumper->targetList.empty());
    EXPECT_FALSE(bumper->isAttacking);
    bumper->ApplyInfo(info, map, true);
    EXPECT_TRUE(bumper->targetList.empty());
    (void)friendly;
}

TEST_F(VehicleTest, TheTruckRegeneratesOncePerSecondUpToItsMaximum) {
    UnitInfo info = Stats(1000);
    info.regen = 5;
    UnitVehicle& truck = Truck(info);
    truck.HPChange(-12);
    // The first tick is due after 1 s. The truck stands at 988 just before it, at 0.98 s, and at
    // 993 just after it, at 1.02 s.
    StepFor(0.98f);
    EXPECT_FLOAT_EQ(truck.curHp, 988);
    StepFor(0.04f);
    EXPECT_FLOAT_EQ(truck.curHp, 993);
    StepFor(2.2f);  // two more ticks would make 1003
    EXPECT_FLOAT_EQ(truck.curHp, 1000);
}

TEST_F(VehicleTest, BelowAFifthOfItsHitPointsTheTruckSmokesUntilItRegeneratesPastIt) {
    UnitInfo info = Stats(1000);
    info.regen = 1;
    UnitVehicle& truck = Truck(info);
    UnitBase& zombie = MakeUnit("Zombie", UNIT_TEAM::ENEMY, {3, 0});
    // 1000 - 801 leaves 199, one point under the fifth of 200.
    truck.TakeDamage(&zombie, 801, nullptr);
    EXPECT_TRUE(truck.isWeak);
    EXPECT_TRUE(Shows(truck.Model(), "WeakSmoke"));
    // The second hit leaves 150. It falls on a truck that is already weak and must not change that
    // state.
    truck.TakeDamage(&zombie, 49, nullptr);
    EXPECT_TRUE(truck.isWeak);
    StepFor(1.01f);
    EXPECT_TRUE(truck.isWeak);  // 151 of 1000
    // 151 + 49 gives 200, exactly a fifth, and the next tick of 1 makes it 201. The state is
    // checked after that tick, when the truck is clearly past the limit.
    truck.HPChange(49);
    StepFor(1.01f);  // 201
    EXPECT_FALSE(truck.isWeak);
    EXPECT_FALSE(Shows(truck.Model(), "WeakSmoke"));
}

TEST_F(VehicleTest, KillsByItsWeaponsHealTheTruckByAShareOfWhatItHasLeft) {
    Place("W_Pistol", "main", {0, 0});
    Place("B_Ram", "front", {0, 0});
    UnitInfo info = Stats(1000);
    info.healPerKill = 0.1f;
    UnitVehicle& truck = Truck(info);
    truck.HPChange(-500);
    UnitBase& zombie = MakeUnit("Zombie", UNIT_TEAM::ENEMY, {3, 0});
    truck.weapons[0]->KillOther(&zombie);
    // The heal is a tenth of the current 500, which gives 550. The bumper's kill then adds a tenth
    // of 550, so 605. A share of the maximum would have given 600 and 700.
    EXPECT_FLOAT_EQ(truck.curHp, 550);
    truck.bumpers[0]->KillOther(&zombie);
    EXPECT_FLOAT_EQ(truck.curHp, 605);
}

TEST_F(VehicleTest, TheTruckDiesAsAWreckWithItsEquipment) {
    Place("W_Pistol", "main", {0, 0});
    Place("B_Ram", "front", {0, 0});
    UnitInfo stats = Stats(100);
    stats.healPerKill = 0.1f;
    UnitVehicle& truck = Truck(stats);
    int deaths = 0;
    truck.OnDead.Add([&deaths](UnitBase*) { ++deaths; });
    // Takes off more than the truck has: 100 - 150 leaves -50. A heal of a tenth would then be -5,
    // which matters for the late kill at the end of this test.
    truck.HPChange(-150);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(truck.isDead);
    EXPECT_TRUE(truck.weapons[0]->isDead);
    EXPECT_TRUE(truck.bumpers[0]->isDead);
    EXPECT_EQ(truck.modelState, MODEL_STATE::DEAD);
    EXPECT_TRUE(Shows(truck.Model(), "Smoke"));
    EXPECT_FALSE(truck.Collider()->Enabled());
    EXPECT_FALSE(truck.HpBar()->Owner().ActiveSelf());
    auto* model = dynamic_cast<UnitSkeletonModel*>(truck.Model());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Skeleton()->Current(), "dead");

    // A shot of its weapons still in flight kills: the heal, a share of the wreck's negative hit
    // points, must not wreck it a second time.
    truck.Model()->StopSpecialParticle("Smoke");
    UnitBase& zombie = MakeUnit("Zombie", UNIT_TEAM::ENEMY, {3, 0});
    truck.weapons[0]->KillOther(&zombie);
    // The smoke was stopped by hand just above, so seeing it again would mean that the death had
    // run a second time.
    EXPECT_FALSE(Shows(truck.Model(), "Smoke"));
    EXPECT_EQ(deaths, 1);
}

TEST_F(VehicleTest, DisarmingStopsTheEquipmentWithoutADeath) {
    Place("W_Pistol", "main", {0, 0});
    Place("B_Ram", "front", {0, 0});
    UnitVehicle& truck = Truck(Stats(100));
    // Listens to the bumper rather than the truck, because being marked dead by DisArm must not be
    // announced the way a real death is.
    int deaths = 0;
    truck.bumpers[0]->OnDead.Add([&deaths](UnitBase*) { ++deaths; });
    truck.DisArm();
    EXPECT_TRUE(truck.weapons[0]->isDead);
    EXPECT_TRUE(truck.bumpers[0]->isDead);
    EXPECT_EQ(deaths, 0);
    // A disarmed bumper stays visible on the truck, unlike one that has been removed from the
    // scene.
    EXPECT_TRUE(truck.bumpers[0]->Model()->Owner().ActiveInHierarchy());
}

TEST_F(VehicleTest, AStoneBumpsTheFrontWheelsThenTheBackOnesAColliderWidthLater) {
    UnitVehicle& truck = Truck(Stats(100));
    auto* model = dynamic_cast<UnitSkeletonModel*>(truck.Model());
    ASSERT_TRUE(model);
    // The target lies far beyond the stone, so the truck is still driving when both bumps are due.
    truck.MoveTo(engine::Vec2{100, 0});
    engine::SceneObject& stone = engine::SceneObject::Create("Stone", mapObject);
    stone.SetTag("RoadStone");
    stone.SetPosition(engine::Vec2{2, 0});
    auto& trigger = stone.AddComponent<engine::BoxCollider>();
    trigger.SetTrigger(true);
    std::vector<double> bumps;
    std::string last;
    const double start = engine.GetTime().gameTime;
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        const std::string& now = model->Skeleton()->Current();
        // Notes a bump only when the animation changes to move2, so one bump that lasts for many
        // steps is counted once.
        if (now == "move2" && last != "move2") bumps.push_back(engine.GetTime().gameTime - start);
        last = now;
    }
    ASSERT_EQ(bumps.size(), 2u);
    // Time is distance over speed. With a collider 2 units wide, the gap would be 2 x 0.7 / 1.6 =
    // 0.875 s.
    const float gap = truck.Collider()->Bounds().w * 0.7f / truck.unitInfo.moveSpeed;
    // At 1.6 units per second the truck covers 0.16 units in 0.1 s, so this time fits a stone
    // touched in the first step, not one the truck has to drive up to.
    EXPECT_NEAR(bumps[0], 0.1 + kStep, 2.5 * kStep);
    EXPECT_NEAR(bumps[1] - bumps[0], gap, 2.5 * kStep);
}

TEST_F(VehicleTest, TheTruckPicksUpADroppedItemWithAPunch) {
    UnitVehicle& truck = Truck(Stats(100));
    engine::SceneObject* crate = &engine::SceneObject::Create("Crate", mapObject);
    crate->SetTag("DropItem");
    crate->AddComponent<engine::BoxCollider>().SetTrigger(true);
    crate->AddComponent<DropItem>().itemName = "W_Shotgun";
    // The pickup destroys the crate, so the raw pointer must not be used after the steps below.
    // The reference can still be asked whether the object exists.
    const engine::Ref<engine::SceneObject> crateRef(crate);
    Steps(3);
    EXPECT_TRUE(GamePlayUtil::IsOwnEquipment("W_Shotgun"));
    EXPECT_FALSE(crateRef);
    EXPECT_GT(truck.Model()->Owner().LocalScale().x, 1.05f);  // swelling, real time
    StepFor(0.3f);
    EXPECT_FLOAT_EQ(truck.Model()->Owner().LocalScale().x, 1);
}

TEST_F(VehicleTest, TheEndGateWinsTheBattleOneAndAHalfSecondsLater) {
    UnitVehicle& truck = Truck(Stats(100));
    // Set by hand because the test does not start a battle, and the end can be seen only as a
    // change from true to false.
    map->isOnGoing = true;
    engine::SceneObject& gate = engine::SceneObject::Create("Gate", mapObject);
    gate.SetTag("EndRoad");
    gate.AddComponent<engine::BoxCollider>().SetTrigger(true);
    Steps(1);
    // The delay is 1.5 s. The battle is still on after 1.4 s, and the further 0.2 s brings the
    // total to 1.6 s and past the end.
    StepFor(1.4f);
    EXPECT_TRUE(map->isOnGoing);
    StepFor(0.2f);
    EXPECT_FALSE(map->isOnGoing);
    (void)truck;
}

}  // namespace
}  // namespace vehicle_test
