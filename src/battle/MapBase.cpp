#include "battle/MapBase.h"

#include <algorithm>

#include "battle/ObjectPoolController.h"
#include "battle/ResourceMap.h"
#include "battle/UnitBase.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "engine/assets/Templates.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/RandomUtil.h"
#include "foundation/ResourceManager.h"
#include "rules/GameController.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {
SceneObject* MakeUnder(const std::string& path, SceneObject& parent) {
    auto* templates = engine::Engine::Current().FindService<engine::Templates>();
    if (!templates) return nullptr;
    SceneObject* made = templates->Instantiate(path, &parent);
    if (!made) return nullptr;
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
    return PrefabPath(prefab->Name()).value_or(prefab->Name());
}

void Remove(std::vector<engine::Ref<UnitBase>>& list, UnitBase* unit, bool& found) {
    const engine::Ref<UnitBase> ref(unit);
    auto it = std::find(list.begin(), list.end(), ref);
    found = it != list.end();
    if (found) list.erase(it);
}
}  // namespace

void MapBase::Describe(engine::Fields<MapBase>& f) {
    f.Add("type", &MapBase::type);
    f.Add("objectPoolController", &MapBase::objectPoolController);
}

void MapBase::Init() {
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
    AddToListOnMap(unit, UNIT_TEAM::ENEMY);
    unit->Owner().SetParent(&Owner());
}

void MapBase::OnUnitDead(UnitBase* unit) { RemoveFromListOnMap(unit); }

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
        if (made) made->Destroy();
        return nullptr;
    }
    unit->map = this;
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
        if (std::find(list.begin(), list.end(), ref) != list.end()) {
            engine::Log::Error("AttachUnit: unitCtrl is already in {} {}", name, unitCtrl->unitInfo.codeName);
            return;
        }
        list.push_back(ref);
    };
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
    if (!found) engine::Log::Error("RemoveFromListOnMap Logic Error");
}

const std::vector<engine::Ref<UnitBase>>& MapBase::GetTargetList(const UnitBase* unit) const {
    if (!unit) return noTargets_;
    switch (unit->unitInfo.team) {
        case UNIT_TEAM::ENEMY:
            return listUnitAlliesOnMap;
        case UNIT_TEAM::ALLIES:
            return listUnitEnemyOnMap;
        default:
            return noTargets_;
    }
}

std::vector<UnitBase*> MapBase::GetTargetListInRange(UNIT_TEAM team, Vec2 centrePos, float range) const {
    const auto& list = team == UNIT_TEAM::ALLIES ? listUnitAlliesOnMap : listUnitEnemyOnMap;
    std::vector<UnitBase*> result;
    for (const auto& ref : list)
        if (UnitBase* u = ref.Get(); u && u->GetDistance(centrePos) <= range) result.push_back(u);
    return result;
}

void MapBase::DropRewardFx(const RewardConfig& reward, Vec3 dropPos) {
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
    const Vec2 jitter = RandomUtil::InsideUnitCircle() * 2.f;
    popup->Owner().SetPosition(Vec3{dropPos.x + jitter.x, dropPos.y + jitter.y, dropPos.z});
    popup->SetShow(type, amount, false);
    GameUtil::PlaySound("CoinGoldRewardFx");
}

void MapBase::DropRewardFx(RESOURCE_TYPE type, int64_t amount, const std::string& text) {
    ObjectPoolController* pools = PoolController();
    ResourceBonusMap* popup = pools ? pools->GetObject<ResourceBonusMap>() : nullptr;
    if (!popup) return;
    const Vec3 at = vehicle ? vehicle->Owner().Position() : Owner().Position();
    const Vec2 jitter = RandomUtil::InsideUnitCircle() * 2.f;
    popup->Owner().SetPosition(Vec3{at.x + jitter.x, at.y + jitter.y, at.z});
    popup->SetShow(type, amount, text);
    GameUtil::PlaySound("CoinGoldAppear");
}

ObjectPoolController* MapBase::PoolController() const { return objectPoolController.Get(); }

void RegisterMapBaseComponents() { engine::ComponentTypes::Register<MapBase>("MapBase"); }
