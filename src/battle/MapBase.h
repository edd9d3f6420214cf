#pragma once
// The base of every battle map, on the root of a map template: the live lists of allied and
// enemy units, creation of units and objects from templates under the map, the range queries of
// units and projectiles, and the floating reward pop-ups. The main road (MapMain) and the test map
// (MapTest) fill in the run of levels.
#include <cstdint>
#include <string>
#include <vector>

#include "data/ItemTypes.h"
#include "data/RewardConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}
class ObjectPoolController;
class UnitBase;
class UnitVehicle;

class MapBase : public engine::Component {
public:
    static void Describe(engine::Fields<MapBase>& f);

    static constexpr engine::Vec2 farRightPos{10000, 0};
    static constexpr engine::Vec2 farLeftPos{-10000, 0};

    virtual void Init();
    virtual void StartMap();
    virtual void EndMap();
    virtual void PauseMap() {}
    virtual void ResumeMap() {}
    virtual void OnUnitEnemySpawn(const std::string& codeName, int turn, UnitBase* unit);
    virtual void OnUnitDead(UnitBase* unit);
    virtual void DropRewardFx(const RewardConfig& rewardConfig, engine::Vec3 dropPos);
    virtual void DropRewardFx(const RewardConfig& rewardConfig, const std::string& text);

    // Units and objects made from templates, as children of the map (or of parent).
    UnitBase* AttachUnit(const std::string& unitName, UNIT_TEAM team);
    UnitBase* AttachUnit(engine::SceneObject* unitPrf, UNIT_TEAM team);
    UnitBase* AttachUnit(const std::string& unitName, UNIT_TEAM team, engine::SceneObject* parent);
    engine::SceneObject* AttachObject(engine::SceneObject* objectPrf);
    engine::SceneObject* AttachObject(const std::string& objectName);
    // Adds a component of the named type to the vehicle's object; nothing in the game calls it.
    engine::Component* AttachComponent(engine::SceneObject* target, const std::string& componentName);

    void AddToListOnMap(UnitBase* unitCtrl, UNIT_TEAM team);
    void RemoveFromListOnMap(UnitBase* unitCtrl);
    // The opposing live list itself: allies for an enemy, enemies for an ally, nothing for NONE.
    const std::vector<engine::Ref<UnitBase>>& GetTargetList(const UnitBase* unit) const;
    std::vector<UnitBase*> GetTargetListInRange(UNIT_TEAM team, engine::Vec2 centrePos, float range) const;

    void DropRewardFx(RESOURCE_TYPE type, int64_t amount, engine::Vec3 dropPos);
    void DropRewardFx(RESOURCE_TYPE type, int64_t amount, const std::string& text);

    ObjectPoolController* PoolController() const;
    UnitVehicle* Vehicle() const;  // defined with the vehicle

    MAP_TYPE type = MAP_TYPE::NONE;
    bool isInit = false;
    bool isOnGoing = false;
    engine::Ref<ObjectPoolController> objectPoolController;
    std::vector<engine::Ref<UnitBase>> listUnitAlliesOnMap;
    std::vector<engine::Ref<UnitBase>> listUnitEnemyOnMap;
    engine::Ref<UnitBase> vehicle;  // the player's UnitVehicle (see Vehicle())

private:
    static inline const std::vector<engine::Ref<UnitBase>> noTargets_{};
};

void RegisterMapBaseComponents();
