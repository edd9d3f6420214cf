#pragma once
// Puts the battle's cast through their paces for pictures: every creature under `cast` cycles
// through its states (idle, walk, notice, attack, sleep), takes hits with flashes and floating
// numbers, now and then bursts into goo and pays out coins, and comes back; the first one is
// stunned and the second slowed all along. Its own units are kept still so that only this drives
// them. Used by the battle models scene, nothing else.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

class ObjectPoolController;
class UnitSkeletonModel;

namespace app {

class BattleShowcase : public engine::Component {
public:
    engine::Ref<engine::SceneObject> cast;
    engine::Ref<ObjectPoolController> pools;
    engine::Ref<engine::SceneObject> bonusPoint;
    float stateTime = 2.4f;  // seconds in each state
    float hitTime = 0.45f;   // seconds between hits, taken in turn
    float killTime = 2.6f;   // seconds between bursts

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(engine::Fields<BattleShowcase>& f);

private:
    struct Actor {
        engine::Ref<engine::SceneObject> root;
        engine::Ref<UnitSkeletonModel> model;
        int state = 0;
        float timer = 0;
        float hiddenFor = 0;
        bool isNpc = false;
    };
    void NextState(Actor& actor);
    void Hit(Actor& actor);
    void Burst(Actor& actor);

    std::vector<Actor> actors_;
    float hitTimer_ = 0, killTimer_ = 0, bonusTimer_ = 0;
    int hits_ = 0, bursts_ = 0;
};

}  // namespace app
