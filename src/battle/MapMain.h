#pragma once
// The main road, the only map the game starts. It creates the player's vehicle with its
// equipment and gadgets, hands the run's levels to the enemy spawner as waves, decides each frame
// when a level ends (by the vehicle reaching the next wave's start, or by time on the last
// level), holds the vehicle while something is left to shoot, pays the per-level, per-kill and
// boss bonuses into the battle record, places the end gate and the dropped item, plays the
// opening and the defeat scenes, and hands the end over to the game controller.
#include <cstdint>
#include <functional>
#include <string>

#include "battle/MapBase.h"
#include "battle/UnitInfo.h"
#include "rules/AllyAttChangeObserver.h"

class MapMain : public MapBase, public AllyAttChangeObserver {
public:
    static void Describe(engine::Fields<MapMain>& f);

    void Init() override;
    void StartMap() override;
    // Once per battle: a second end (the vehicle destroyed on its way through the gate) is ignored.
    void EndMap() override;
    void OnUnitEnemySpawn(const std::string& codeName, int wave, UnitBase* unit) override;
    void OnUnitDead(UnitBase* unit) override;
    void OnAllyAttChange(MAP_TYPE type, const std::string& codeName) override;

    bool SpendResource(RESOURCE_TYPE type, int64_t price, const std::function<void()>& onDone = {},
                       const std::function<void()>& onFail = {});
    void PickUpNpc();
    void OnWaveEnd(int wave) override;
    void OnVehicleDead(UnitBase* unit);
    void EarnMapReward(RESOURCE_TYPE type, int64_t quantity);
    void EarnMapReward(const RewardConfig& reward);
    void PlayOpenScene();

    void OnUpdate() override;
    void OnDestroy() override;

    CommonAttInfo commonAttInfo;

protected:
    // The opening scene is the first tutorial's: it plays once the tutorials are there to run it.
    void OnOpeningFocus() override;

private:
    static void ReachDownToTruck(engine::SceneObject& npc, UnitVehicle* car);
    void CheckTargetToContinueMove();
    bool IsHaveBossToKill() const;
    bool IsClearToDrive();
    void ReachEndOfLevel(int level);
    void CallAllToVehicle(int wave);
    void StartNextLevel();
    void PassLevel(int level);
    void DropItemAtGate();
    void LoadGadgets();
    void LoadSpecialCardBuff();
    void PlayEndScene();

    bool observing_ = false;
};

void RegisterMapComponents();
