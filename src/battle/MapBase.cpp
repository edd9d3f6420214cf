/*
 * Holds the battle's live unit lists and the steps that the roads build their levels from. Units
 * enter a list when they are attached or spawned and leave it on death, and target queries read
 * those same lists. A road first prepares the spawner and listens to it, then StartRoad sets the
 * waves going; each wave start is recorded in levelInfoList. StartDefeat leads to EndMap after a
 * delay, and StopForEnd lets the end through once. Reward pop-ups are display only and change no
 * balance.
 */
#include "battle/MapBase.h"

#include <algorithm>
#include <cmath>

#include "battle/CameraController.h"
#include "battle/ObjectPoolController.h"
#include "battle/ResourceMap.h"
#include "battle/UnitBase.h"
#include "battle/UnitEnemy.h"
#include "battle/UnitSpawnerFixedTime.h"
#include "battle/UnitVehicle.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "engine/assets/Templates.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/BackgroundLooper.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/RandomUtil.h"
#include "foundation/ResourceManager.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {
SceneObject* MakeUnder(const std::string& path, SceneObject& parent) {
    auto* templates = engine::Engine::Current().FindService<engine::Templates>();
    if (!templates) return nullptr;
    SceneObject* made = templates->Instantiate(path, &parent);
    if (!made) return nullptr;
    // The template may carry its own offset and scale, so both are reset relative to the new
    // parent.
    made->SetLocalPosition(Vec3{0, 0, 0});
    made->SetLocalScale({1, 1});
    return made;
}

std::optional<std::string> PrefabPath(const std::string& name) {
    ResourceManager* resources = ResourceManager::Instance().Get();
    return resources ? resources->GetPrefab(name) : std::nullopt;
}

// A template given as an object: its name is the template's asset name.
std::string PathOf(SceneObject* prefab) {
    if (!prefab) return {};
    // A name the resource manager does not know is tried as a path itself.
    return PrefabPath(prefab->Name()).value_or(prefab->Name());
}

CameraController* Camera() {
    auto camera = CameraController::Instance();
    return singleton::Exists(camera) ? camera.Get() : nullptr;
}

void Remove(std::vector<engine::Ref<UnitBase>>& list, UnitBase* unit, bool& found) {
    const engine::Ref<UnitBase> ref(unit);
    auto it = std::find(list.begin(), list.end(), ref);
    // The caller gets the result through found, so that one error message can cover both lists and
    // a unit of no team.
    found = it != list.end();
    if (found) list.erase(it);
}
}  // namespace

void MapBase::Describe(engine::Fields<MapBase>& f) {
    f.Add("type", &MapBase::type);
    f.Add("objectPoolController", &MapBase::objectPoolController);
    f.Add("bgLooper", &MapBase::bgLooper);
    f.Add("enemySpawner", &MapBase::enemySpawner);
}

void MapBase::Init() {
    // A pool controller already set through the described fields wins; the search among the
    // children is the fallback.
    if (!objectPoolController) objectPoolController = Owner().GetComponentInChildren<ObjectPoolController>(true);
    if (ObjectPoolController* pools = PoolController()) pools->Init();
}

void MapBase::StartMap() { isOnGoing = true; }

void MapBase::EndMap() {
    isOnGoing = false;
    if (GameController* controller = GameController::Instance().Get()) controller->GameOver();
}

void MapBase::OnUnitEnemySpawn(const std::string& /*codeName*/, int /*turn*/, UnitBase* unit) {
    if (!unit) return;
    // The team is given outright because ReadySpawnedEnemy applies the unit's info only after this
    // call, so unitInfo.team cannot be relied on yet.
    AddToListOnMap(unit, UNIT_TEAM::ENEMY);
    unit->Owner().SetParent(&Owner());
}

void MapBase::OnUnitDead(UnitBase* unit) { RemoveFromListOnMap(unit); }

// ---- what the two roads share

UnitSpawnerFixedTime* MapBase::Spawner() const { return enemySpawner.Get(); }

UnitSpawnerFixedTime* MapBase::PrepareSpawner(const SpawnFixedTimeCfg& cfg) {
    UnitSpawnerFixedTime* spawner = Spawner();
    if (spawner) spawner->Init(this);
    // A missing spawner and an invalid table end in the same message and the same null, which
    // MapMain answers with GiveUp.
    if (!spawner || !cfg.Validate()) {
        engine::Log::Error("SpawnFixedTimeCfg is not validate");
        return nullptr;
    }
    return spawner;
}

void MapBase::ListenToSpawner(UnitSpawnerFixedTime& spawner) {
    // OnUnitEnemySpawn and OnWaveEnd are virtual, so these handlers reach the road's own versions;
    // OnWaveStart is shared by all roads.
    spawner.OnUnitSpawn.Add(
        *this, [this](const std::string& code, int wave, UnitBase* unit) { OnUnitEnemySpawn(code, wave, unit); });
    spawner.OnWaveStart.Add(*this, [this](int wave, float duration) { OnWaveStart(wave, duration); });
    spawner.OnWaveEnd.Add(*this, [this](int wave) { OnWaveEnd(wave); });
}

engine::Routine MapBase::StartMapCinematicTask(float focusAhead) {
    bool first = true;
    while (true) {
        // Vehicle and camera are looked up again each frame, since either may be gone after the
        // wait; the run then simply stops.
        UnitVehicle* car = Vehicle();
        CameraController* camera = Camera();
        if (!car || !camera) co_return;
        const Vec3 at = car->Owner().Position();
        if (first) {
            first = false;
            camera->SetFocusPos(Vec2{at.x + focusAhead, at.y});
            OnOpeningFocus();
        }
        // With the vehicle at x 0 and focusAhead 25, the focus is set at x 25, and the pin comes
        // in the first frame that finds the vehicle level with the camera or past it.
        if (at.x >= camera->Owner().Position().x) {
            camera->PinToObject(&car->Owner());
            co_return;
        }
        auto frame = engine::NextFrame();
        co_await frame;
    }
}

bool MapBase::StartRoad(const GamePlayData& game) {
    if (!isInitDone_) return false;
    // The qualified call matters: StartMap is virtual and MapMain's version calls StartRoad, so a
    // plain call would recurse without end.
    MapBase::StartMap();
    engine::Log::Info("StartMap: {}|{}", game.startLevel, game.targetLevel);
    if (UnitSpawnerFixedTime* spawner = Spawner()) spawner->StartSpawn(game.startLevel, game.targetLevel);
    return true;
}

void MapBase::OnWaveStart(int wave, float duration) {
    engine::Log::Info("OnWaveStart: {} | {}", wave, duration);
    const UnitSpawnerFixedTime* spawner = Spawner();
    const Vec2 at = spawner ? spawner->Owner().Position().XY() : Vec2{};
    // MapMain compares this position with the vehicle's to tell where the level before this wave
    // ends. A wave that starts again replaces its entry.
    levelInfoList[wave] = LevelInfo{duration, at};
}

UnitEnemy* MapBase::ReadySpawnedEnemy(const std::string& codeName, int wave, UnitBase* unit, const GamePlayData& game) {
    // Qualified for the same reason as in StartRoad: the road's override calls this method. A unit
    // that is no UnitEnemy is already listed and under the map when null is returned below.
    MapBase::OnUnitEnemySpawn(codeName, wave, unit);
    auto* enemy = dynamic_cast<UnitEnemy*>(unit);
    if (!enemy) return nullptr;
    // The info must be applied before the caller goes on, because MapMain reads isBoss from it.
    enemy->ApplyInfo(GamePlayUtil::BuildEnemyInfo(codeName, game.map, wave), this, wave);
    enemy->OnDead.Add(*this, [this](UnitBase* dead) { OnUnitDead(dead); });
    return enemy;
}

SceneObject* MapBase::PlaceEndGate(int wave, const GamePlayData& game) {
    if (wave != game.targetLevel) return nullptr;
    SceneObject* gate = AttachObject("EndMapDeco");
    if (!gate) return nullptr;
    endMapGO = gate;
    const UnitSpawnerFixedTime* spawner = Spawner();
    const Vec3 at = spawner ? spawner->Owner().Position() : Vec3{};
    // A spawner at (100, 0) puts the gate at (107, 2). Without a spawner the offset counts from
    // the origin.
    gate->SetPosition(at + endMapGateOffset);
    return gate;
}

void MapBase::RecallEnemy(UnitBase* unit) {
    if (UnitSpawnerFixedTime* spawner = Spawner()) {
        spawner->RemoveEnemy(dynamic_cast<UnitEnemy*>(unit));
        // Parked where it fell: its burst, its last number and its reward show there.
        unit->Owner().SetParent(spawner->poolHolder.Get(), true);
    }
}

void MapBase::StartDefeat(GamePlayData& game) {
    if (UnitSpawnerFixedTime* spawner = Spawner()) spawner->SetPause(true);
    game.onGoingGame = false;
    // A defeat is a loss, except after the target level was passed: the save already holds that
    // pass, so the result must not say lost when the truck falls on its way through the gate.
    // (isWin is only ever true by then.)
    const engine::Ref<MapBase> self(this);
    // The delay holds a Ref instead of a bare pointer, because the map may be destroyed within the
    // three seconds; the callback then does nothing.
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner))
        runner->ExecuteDelayInRealTime(3, [self] {
            if (MapBase* m = self.Get()) m->EndMap();
        });
}

bool MapBase::StopForEnd() {
    // The delayed defeat is one way to EndMap and may arrive after another. The flag turns the
    // later call away, so that MapMain does not pay the extra gold twice.
    if (isEnded_) return false;
    isEnded_ = true;
    if (UnitSpawnerFixedTime* spawner = Spawner()) spawner->SetPause(true);
    if (UnitVehicle* car = Vehicle()) {
        car->StopMove();
        car->SetInvulnerable(true);
        car->DisArm();
    }
    GameUtil::SetPauseGame(true);
    return true;
}

void MapBase::GiveUp() {
    // With this false StartRoad refuses to start, and MapMain's OnUpdate returns at once.
    isInitDone_ = false;
    if (auto controller = GameController::Instance(); singleton::Exists(controller)) controller->AbandonMap();
}

UnitBase* MapBase::AttachUnit(const std::string& unitName, UNIT_TEAM team) {
    const auto path = PrefabPath(unitName);
    if (!path) {
        engine::Log::Error("AttackUnit null: {}", unitName);
        return nullptr;
    }
    SceneObject* made = MakeUnder(*path, Owner());
    UnitBase* unit = made ? made->GetComponent<UnitBase>() : nullptr;
    if (!unit) {
        engine::Log::Error("AttackUnit null: {}", unitName);
        // An object without a unit component would otherwise stay behind as a stray child of the
        // map.
        if (made) made->Destroy();
        return nullptr;
    }
    unit->map = this;
    // The list is chosen by the argument, as no info has been applied here yet.
    // RemoveFromListOnMap later goes by unitInfo.team, so the info applied by the caller must name
    // the same team.
    AddToListOnMap(unit, team);
    return unit;
}

UnitBase* MapBase::AttachUnit(SceneObject* unitPrf, UNIT_TEAM team) {
    if (!unitPrf) {
        engine::Log::Error("AttackUnit: unitPrf is null");
        return nullptr;
    }
    SceneObject* made = MakeUnder(PathOf(unitPrf), Owner());
    UnitBase* unit = made ? made->GetComponent<UnitBase>() : nullptr;
    if (!unit) return nullptr;
    unit->map = this;
    AddToListOnMap(unit, team);
    return unit;
}

UnitBase* MapBase::AttachUnit(const std::string& unitName, UNIT_TEAM team, SceneObject* parent) {
    UnitBase* unit = AttachUnit(unitName, team);
    if (!unit) return nullptr;
    if (parent) {
        unit->Owner().SetParent(parent);
        // Zeroed again because the position now counts from the new parent. A null parent leaves
        // the unit directly under the map.
        unit->Owner().SetLocalPosition(Vec3{0, 0, 0});
    }
    return unit;
}

SceneObject* MapBase::AttachObject(SceneObject* objectPrf) {
    if (!objectPrf) {
        engine::Log::Error("AttachObject: objectPrf is null");
        return nullptr;
    }
    return MakeUnder(PathOf(objectPrf), Owner());
}

SceneObject* MapBase::AttachObject(const std::string& objectName) {
    const auto path = PrefabPath(objectName);
    if (!path) {
        engine::Log::Error("AttackObject null: {}", objectName);
        return nullptr;
    }
    return MakeUnder(*path, Owner());
}

// Attaches to the vehicle whatever the target: nothing in the game calls it.
engine::Component* MapBase::AttachComponent(SceneObject* /*target*/, const std::string& componentName) {
    if (!engine::ComponentTypes::Find(componentName)) {
        engine::Log::Error("Can not find script: {}", componentName);
        return nullptr;
    }
    UnitBase* v = vehicle.Get();
    if (!v) return nullptr;
    return engine::ComponentTypes::Add(v->Owner(), componentName);
}

void MapBase::AddToListOnMap(UnitBase* unitCtrl, UNIT_TEAM team) {
    if (!unitCtrl) return;
    const engine::Ref<UnitBase> ref(unitCtrl);
    auto add = [&](std::vector<engine::Ref<UnitBase>>& list, const char* name) {
        // A unit listed twice would be returned twice by the range query and would still be listed
        // after its death, since a removal erases one entry.
        if (std::find(list.begin(), list.end(), ref) != list.end()) {
            engine::Log::Error("AttachUnit: unitCtrl is already in {} {}", name, unitCtrl->unitInfo.codeName);
            return;
        }
        list.push_back(ref);
    };
    // A unit of team NONE goes into neither list, without an error.
    if (team == UNIT_TEAM::ENEMY)
        add(listUnitEnemyOnMap, "listUnitEnemyOnMap");
    else if (team == UNIT_TEAM::ALLIES)
        add(listUnitAlliesOnMap, "listUnitAlliesOnMap");
}

void MapBase::RemoveFromListOnMap(UnitBase* unitCtrl) {
    if (!unitCtrl) return;
    bool found = false;
    if (unitCtrl->unitInfo.team == UNIT_TEAM::ENEMY)
        Remove(listUnitEnemyOnMap, unitCtrl, found);
    else if (unitCtrl->unitInfo.team == UNIT_TEAM::ALLIES)
        Remove(listUnitAlliesOnMap, unitCtrl, found);
    // Reported for a unit that was already removed, one of team NONE, and one whose team changed
    // since it was listed.
    if (!found) engine::Log::Error("RemoveFromListOnMap Logic Error");
}

const std::vector<engine::Ref<UnitBase>>& MapBase::GetTargetList(const UnitBase* unit) const {
    if (!unit) return noTargets_;
    switch (unit->unitInfo.team) {
        case UNIT_TEAM::ENEMY:
            // This is the live list and no copy: a spawn or a death while a caller walks it can
            // invalidate its iterators. MapMain's CallAllToVehicle copies its list for that
            // reason.
            return listUnitAlliesOnMap;
        case UNIT_TEAM::ALLIES:
            return listUnitEnemyOnMap;
        default:
            return noTargets_;
    }
}

std::vector<UnitBase*> MapBase::GetTargetListInRange(UNIT_TEAM team, Vec2 centrePos, float range) const {
    // Here team names the units wanted, not the side that is asking as in GetTargetList. Any value
    // but ALLIES, NONE included, selects the enemies.
    const auto& list = team == UNIT_TEAM::ALLIES ? listUnitAlliesOnMap : listUnitEnemyOnMap;
    std::vector<UnitBase*> result;
    for (const auto& ref : list)
        if (UnitBase* u = ref.Get(); u && u->GetDistance(centrePos) <= range) result.push_back(u);
    return result;
}

void MapBase::DropRewardFx(const RewardConfig& reward, Vec3 dropPos) {
    // With effects switched off nothing is shown, but no reward is lost: MapMain credits it
    // separately through EarnMapReward.
    if (!DataManager::userData.settingData.IsFx) return;
    if (reward.coin != 0) DropRewardFx(RESOURCE_TYPE::COIN, reward.coin, dropPos);
    if (reward.gold != 0) DropRewardFx(RESOURCE_TYPE::GOLD, reward.gold, dropPos);
    if (reward.gem != 0) DropRewardFx(RESOURCE_TYPE::GEM, reward.gem, dropPos);
    if (reward.crystal != 0) DropRewardFx(RESOURCE_TYPE::CRYSTAL, reward.crystal, dropPos);
}

void MapBase::DropRewardFx(const RewardConfig& reward, const std::string& text) {
    if (!DataManager::userData.settingData.IsFx) return;
    if (reward.coin != 0) DropRewardFx(RESOURCE_TYPE::COIN, reward.coin, text);
    if (reward.gold != 0) DropRewardFx(RESOURCE_TYPE::GOLD, reward.gold, text);
    if (reward.gem != 0) DropRewardFx(RESOURCE_TYPE::GEM, reward.gem, text);
    if (reward.crystal != 0) DropRewardFx(RESOURCE_TYPE::CRYSTAL, reward.crystal, text);
}

void MapBase::DropRewardFx(RESOURCE_TYPE type, int64_t amount, Vec3 dropPos) {
    ObjectPoolController* pools = PoolController();
    ResourceMap* popup = pools ? pools->GetObject<ResourceMap>() : nullptr;
    if (!popup) return;
    // Scatters the pop-ups by up to 2 units, so that several rewards from one enemy do not lie
    // exactly on each other.
    const Vec2 jitter = RandomUtil::InsideUnitCircle() * 2.f;
    popup->Owner().SetPosition(Vec3{dropPos.x + jitter.x, dropPos.y + jitter.y, dropPos.z});
    popup->SetShow(type, amount, false);
    GameUtil::PlaySound("CoinGoldRewardFx");
}

void MapBase::DropRewardFx(RESOURCE_TYPE type, int64_t amount, const std::string& text) {
    ObjectPoolController* pools = PoolController();
    ResourceBonusMap* popup = pools ? pools->GetObject<ResourceBonusMap>() : nullptr;
    if (!popup) return;
    // A bonus belongs to no fallen enemy, so it appears near the vehicle, or near the map's own
    // origin if there is none.
    const Vec3 at = vehicle ? vehicle->Owner().Position() : Owner().Position();
    const Vec2 jitter = RandomUtil::InsideUnitCircle() * 2.f;
    Vec3 place{at.x + jitter.x, at.y + jitter.y, at.z};
    // The pop-up's text is 5.2 wide and 0.8 high and shows for about two seconds.
    constexpr double kOnScreen = 2.0;  // seconds of game time
    constexpr float kWidth = 5.2f, kLineHeight = 0.9f;
    const double now = engine::Engine::Current().GetTime().gameTime;
    // A bonus shown at 10.0 still counts at 11.9 and is dropped at 12.0. An entry with a later
    // time than now comes from before the clock was set back and is dropped too.
    std::erase_if(shownBonuses_, [now](const ShownBonus& b) { return now - b.time >= kOnScreen || now < b.time; });
    // One pass is not enough, because moving clear of one bonus can land on another already
    // checked. With bonuses listed at heights 0.9 and 0 and a new one at -0.5, the first pass
    // lifts it to 0.9, the second to 1.8, and the third moves nothing.
    for (bool moved = true; moved;) {
        moved = false;
        for (const ShownBonus& b : shownBonuses_)
            if (std::abs(place.x - b.at.x) < kWidth && std::abs(place.y - b.at.y) < kLineHeight) {
                place.y = b.at.y + kLineHeight;
                moved = true;
            }
    }
    // The final place is stored, not the first choice, so that the next bonus keeps clear of what
    // is really shown.
    shownBonuses_.push_back({place, now});
    popup->Owner().SetPosition(place);
    popup->SetShow(type, amount, text);
    GameUtil::PlaySound("CoinGoldAppear");
}

ObjectPoolController* MapBase::PoolController() const { return objectPoolController.Get(); }

void RegisterMapBaseComponents() { engine::ComponentTypes::Register<MapBase>("MapBase"); }
