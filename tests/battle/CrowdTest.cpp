// Sixty zombies from the shipped templates round the shipped truck, at every game speed: they stand
// round it without stacking, entering it or jostling, the truck is neither shoved nor slowed, its
// bumper keeps hold of what it rams, and the road's triggers still fire with the crowd about.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "VehicleFixture.h"
#include "battle/DropItem.h"
#include "battle/UnitBumper.h"
#include "battle/UnitEnemy.h"
#include "battle/UnitNPC.h"
#include "battle/UnitSkeletonModel.h"
#include "battle/UnitVehicle.h"
#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "data/RecordText.h"
#include "engine/animation/Rig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "rules/GamePlayUtil.h"

namespace vehicle_test {
namespace {

// How time steps at one game speed. A chosen speed keeps a step of 0.016 s and takes more of them
// a frame; a battle resumed after a pause (an advert, the next battle in automatic mode) steps
// speed x 0.01 s, so at x3 each step is almost twice as long.
struct Speed {
    const char* name;
    float timeScale;
    float fixedStep;
};
constexpr Speed kSpeeds[] = {{"x1", 1, 0.016f},        {"x2", 2, 0.016f},        {"x3", 3, 0.016f},
                             {"x1 resumed", 1, 0.01f}, {"x2 resumed", 2, 0.02f}, {"x3 resumed", 3, 0.03f}};

// Remembers the other objects its object touched, by tag.
class Touches : public engine::Component {
public:
    void OnContactBegin(const engine::Contact& contact) override {
        if (const engine::SceneObject* other = contact.other.Get()) tags.push_back(other->Tag());
    }
    bool Heard(const std::string& tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }
    std::vector<std::string> tags;
};

struct CrowdTest : VehicleFixture {
    UserData user;
    GamePlayData battle;
    engine::SceneObject* edges = nullptr;

    engine::SceneObject& Make(const std::string& path) {
        engine::SceneObject* made = templates.Instantiate(path, nullptr);
        EXPECT_TRUE(made) << path;
        return *made;
    }

    CrowdTest() {
        auto text = resources.ReadText("Configs/GameConfig.json");
        ConfigHelper::SetConfig(RecordFromText<GameConfig>(text.value_or("{}")));
        GamePlayUtil::BindData(&user, &battle, {});
        DataManager::userData.settingData.IsFx = false;
        GamePlayUtil::AddVehicle("V_Rover");
        GamePlayUtil::AddEquipment("B_Ram");
        GamePlayUtil::EquipEquipment("B_Ram", "V_Rover", "front", {0, 0});
        // The road's edges, from the shipped map: the crowd is held between them as in a battle.
        engine::SceneObject& shipped = Make("battle/maps/map1/Map1Base");
        for (int i = 0; i < shipped.ChildCount(); ++i)
            if (shipped.Child(i).Name() == "Edges") edges = &shipped.Child(i);
        EXPECT_TRUE(edges);
        if (edges) edges->SetParent(&engine::SceneObject::Create("Road"), true);
        shipped.Destroy();
    }
    ~CrowdTest() override {
        GamePlayUtil::BindData(nullptr, nullptr, {});
        ConfigHelper::SetConfig(GameConfig{});
        engine.SetTimeScale(1);
    }

    // The truck with a ram on its front, both too tough to break during a test.
    UnitVehicle& Truck() {
        auto* truck = dynamic_cast<UnitVehicle*>(map->AttachUnit("V_Rover", UNIT_TEAM::ALLIES));
        EXPECT_TRUE(truck);
        UnitInfo info = GamePlayUtil::BuildVehicleInfo("V_Rover");
        info.maxHp = 1e9f;
        truck->ApplyInfo(info, map, true);
        truck->LoadEquipment();
        for (const auto& bumper : truck->bumpers) {
            UnitInfo tough = bumper->unitInfo;
            tough.maxHp = 1e9f;
            bumper->ApplyInfo(tough, map, false);
        }
        map->vehicle = truck;
        return *truck;
    }

    // Walkers, runners and brutes as a spawn makes them, each given its wandering order.
    std::vector<UnitEnemy*> Zombies(int count, const std::function<engine::Vec2(int)>& where) {
        const char* kinds[] = {"Z_Walker", "Z_Runner", "Z_Brute"};
        std::vector<UnitEnemy*> out;
        for (int i = 0; i < count; ++i) {
            const std::string code = kinds[i % 3];
            auto* zombie = dynamic_cast<UnitEnemy*>(map->AttachUnit(code, UNIT_TEAM::ENEMY));
            zombie->Owner().SetPosition(where(i));
            zombie->ApplyInfo(GamePlayUtil::BuildEnemyInfo(code, 1, 1), map, 1);
            zombie->Move();
            out.push_back(zombie);
        }
        return out;
    }
    // Three rings round a point on the road, all within sight of it and between the edges.
    static engine::Vec2 OnRings(engine::Vec2 centre, int i) {
        const float ring = 3.5f + static_cast<float>(i / 20);
        const float angle = static_cast<float>(i % 20) / 20.f * 6.2832f + 0.1f * static_cast<float>(i / 20);
        return centre + engine::Vec2{ring * 1.3f * std::cos(angle), ring * 0.4f * std::sin(angle)};
    }

    // Frames of 1/60 s of real time for a span of game time, with a look after each.
    void Frames(const Speed& speed, float seconds, const std::function<void()>& look = {}) {
        engine.SetFixedStep(speed.fixedStep);
        engine.SetTimeScale(speed.timeScale);
        const int frames = static_cast<int>(seconds * 60 / speed.timeScale + 0.5f);
        for (int i = 0; i < frames; ++i) {
            clock.Advance(1.0 / 60);
            engine.Frame();
            if (look) look();
        }
    }
    // Everything on the map goes before the next speed's battle.
    void Clear() {
        for (int i = 0; i < mapObject->ChildCount(); ++i)
            if (engine::SceneObject& child = mapObject->Child(i); child.Name() != "Pools") child.Destroy();
        map->listUnitEnemyOnMap.clear();
        map->listUnitAlliesOnMap.clear();
        engine.Frame();
    }

    // How far two boxes reach into each other (0 when apart).
    static float Overlap(const engine::Rect& a, const engine::Rect& b) {
        const float x = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
        const float y = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
        return x > 0 && y > 0 ? std::min(x, y) : 0.f;
    }
    // The closest two living zombies' centres come, and the furthest one reaches into the truck or
    // a road edge.
    void Crowding(const std::vector<UnitEnemy*>& zombies, const UnitVehicle& truck, float& closest,
                  float& deepest) const {
        std::vector<engine::Rect> solid{truck.Collider()->Bounds()};
        for (const auto* edge : edges->GetComponentsInChildren<engine::BoxCollider>()) solid.push_back(edge->Bounds());
        for (std::size_t i = 0; i < zombies.size(); ++i) {
            if (zombies[i]->isDead) continue;
            const engine::Vec2 c = zombies[i]->Collider()->Center();
            for (const engine::Rect& box : solid)
                deepest = std::max(deepest, Overlap(box, zombies[i]->Collider()->Bounds()));
            for (std::size_t j = i + 1; j < zombies.size(); ++j)
                if (!zombies[j]->isDead)
                    closest = std::min(closest, engine::Vec2::Distance(c, zombies[j]->Collider()->Center()));
        }
    }
};

// Zombie boxes are 0.4 high: centres closer than 0.3 are a quarter of one inside the other.
constexpr float kApart = 0.3f;
// Box2D lets boxes sink into each other by a skin before it pushes them apart.
constexpr float kSkin = 0.05f;

TEST_F(CrowdTest, ACrowdRoundTheStandingTruckStandsStillWithoutStackingOrEnteringIt) {
    for (const Speed& speed : kSpeeds) {
        UnitVehicle& truck = Truck();
        const engine::Vec2 parked = truck.Position();
        auto zombies = Zombies(60, [&](int i) { return OnRings(parked, i); });
        Frames(speed, 10);  // they notice it, close in and take their places

        std::vector<engine::Vec2> last, first;
        std::vector<bool> attackedAllAlong;
        for (UnitEnemy* z : zombies) {
            last.push_back(z->Collider()->Center());
            attackedAllAlong.push_back(z->isAttacking);
        }
        first = last;
        float closest = 1e9f, deepest = 0, largestStandingStep = 0, truckDrift = 0;
        Frames(speed, 3, [&] {
            Crowding(zombies, truck, closest, deepest);
            for (std::size_t i = 0; i < zombies.size(); ++i) {
                const engine::Vec2 c = zombies[i]->Collider()->Center();
                if (zombies[i]->isAttacking && attackedAllAlong[i])
                    largestStandingStep = std::max(largestStandingStep, engine::Vec2::Distance(c, last[i]));
                attackedAllAlong[i] = attackedAllAlong[i] && zombies[i]->isAttacking && !zombies[i]->isDead;
                last[i] = c;
            }
            truckDrift = std::max(truckDrift, engine::Vec2::Distance(truck.Position(), parked));
        });
        int attackers = 0;
        float creep = 0;  // a second, of a zombie that attacked all along
        for (std::size_t i = 0; i < zombies.size(); ++i) {
            if (!attackedAllAlong[i]) continue;
            ++attackers;
            creep = std::max(creep, engine::Vec2::Distance(last[i], first[i]) / 3);
        }
        EXPECT_GT(closest, kApart) << speed.name;
        EXPECT_LT(deepest, kSkin) << speed.name;
        EXPECT_LT(truckDrift, 0.005f) << speed.name << ": the crowd shoved the truck";
        EXPECT_GE(attackers, 15) << speed.name << ": the crowd did not close in";
        EXPECT_LT(largestStandingStep, 0.01f) << speed.name << ": an attacker jostled in one frame";
        EXPECT_LT(creep, 0.05f) << speed.name << ": an attacker was pushed along";
        Clear();
    }
}

TEST_F(CrowdTest, TheDrivingTruckRamsACrowdAtFullSpeedAndItsBumperHoldsWhatItTouches) {
    for (const Speed& speed : kSpeeds) {
        UnitVehicle& truck = Truck();
        UnitBumper& ram = *truck.bumpers.at(0);
        truck.MoveTo(MapBase::farRightPos);
        const engine::Vec2 start = truck.Position();
        // A crowd on the road ahead, wandering until it sees the truck coming.
        auto zombies = Zombies(60, [&](int i) {
            return start + engine::Vec2{5 + 0.8f * static_cast<float>(i % 10), -2 + 0.7f * static_cast<float>(i / 10)};
        });
        float closest = 1e9f, deepest = 0;
        int unheld = 0, rammed = 0;
        bool hit = false;
        std::vector<bool> inRam(zombies.size());
        Frames(speed, 8, [&] {
            Crowding(zombies, truck, closest, deepest);
            const engine::Rect ramBox = ram.Collider()->Bounds();
            for (std::size_t i = 0; i < zombies.size(); ++i) {
                UnitEnemy* z = zombies[i];
                // Box2D tells a touch at the step after the one that made it: a zombie counts as
                // pressed into the ram from its second frame in it.
                const bool wasIn = inRam[i];
                inRam[i] = !z->isDead && Overlap(ramBox, z->Collider()->Bounds()) >= kSkin;
                if (!inRam[i] || !wasIn) continue;
                ++rammed;
                const auto& held = ram.targetList;
                if (std::find(held.begin(), held.end(), engine::Ref<UnitBase>(z)) == held.end()) ++unheld;
            }
            hit = hit || ram.isAttacking;
        });
        const float travelled = truck.Position().x - start.x;
        EXPECT_GT(travelled, 0.97f * truck.unitInfo.moveSpeed * 8) << speed.name << ": the crowd held the truck up";
        EXPECT_LT(std::abs(truck.Position().y - start.y), 0.01f) << speed.name << ": the crowd pushed it off its line";
        EXPECT_GT(closest, kApart) << speed.name;
        EXPECT_LT(deepest, kSkin) << speed.name;
        EXPECT_GT(rammed, 0) << speed.name;
        EXPECT_EQ(unheld, 0) << speed.name << ": the ram lost hold of a zombie pressed into it";
        EXPECT_TRUE(hit) << speed.name;
        Clear();
    }
}

// The stone, the crate, the bystander and the gate are static or moving triggers; the truck is
// dynamic, so Box2D reports its touches with each of them, crowd or no crowd.
TEST_F(CrowdTest, TheRoadsTriggersFireWithTheTruckDrivingThroughACrowd) {
    for (const Speed& speed : kSpeeds) {
        UnitVehicle& truck = Truck();
        truck.MoveTo(MapBase::farRightPos);
        const engine::Vec2 start = truck.Position();
        Zombies(30, [&](int i) { return OnRings(start + engine::Vec2{4, 0}, i); });
        map->isOnGoing = true;
        auto shotguns = [] {
            const EquipmentData* owned = GamePlayUtil::GetEquipmentData("W_Shotgun");
            return owned ? owned->quantity : 0;
        };
        const int shotgunsBefore = shotguns();

        templates.Instantiate("battle/maps/map1/RoadStone", mapObject)->SetPosition(start + engine::Vec2{5, -0.3f});
        engine::SceneObject* crate = templates.Instantiate("battle/maps/DropItem", mapObject);
        crate->SetPosition(start + engine::Vec2{9, -0.4f});
        crate->GetComponent<DropItem>()->SetItem("W_Shotgun");
        const engine::Ref<engine::SceneObject> crateRef(crate);
        engine::SceneObject* bystander = templates.Instantiate("battle/npc/NPC_Zadavu", mapObject);
        bystander->SetPosition(start + engine::Vec2{12, 0});
        UnitInfo calm;
        calm.team = UNIT_TEAM::NONE;
        calm.maxHp = 100;
        bystander->GetComponent<UnitNPC>()->ApplyInfo(calm, map, true);
        const Touches& touches = bystander->AddComponent<Touches>();
        // The gate's finish line hangs below its object, across the road.
        templates.Instantiate("battle/maps/EndMapDeco", mapObject)->SetPosition(start + engine::Vec2{16, 2});

        auto* model = dynamic_cast<UnitSkeletonModel*>(truck.Model());
        ASSERT_TRUE(model);
        int bumps = 0;
        std::string last;
        float wonAt = -1, gateAt = -1, clock = 0;
        Frames(speed, 14, [&] {
            clock += 1.f / 60 * speed.timeScale;
            const std::string& now = model->Skeleton()->Current();
            if (now == "move2" && last != "move2") ++bumps;
            last = now;
            if (gateAt < 0 && truck.Collider()->Bounds().x + truck.Collider()->Bounds().w >= start.x + 16.f)
                gateAt = clock;
            if (wonAt < 0 && !map->isOnGoing) wonAt = clock;
        });
        EXPECT_EQ(bumps, 2) << speed.name << ": front wheels, then back wheels over the stone";
        EXPECT_EQ(shotguns(), shotgunsBefore + 1) << speed.name;
        EXPECT_FALSE(crateRef) << speed.name << ": the crate was picked up";
        EXPECT_TRUE(touches.Heard("vehicle")) << speed.name << ": the truck reached the bystander";
        ASSERT_GT(gateAt, 0) << speed.name;
        EXPECT_NEAR(wonAt - gateAt, 1.5f, 0.1f) << speed.name << ": the battle is won 1.5 s after the gate";
        Clear();
    }
}

}  // namespace
}  // namespace vehicle_test
