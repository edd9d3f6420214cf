#pragma once
// An ability: a small component on a battle unit that adds one rule to its behaviour (summoning,
// low-health rage, half-health changes of look). Found by class name; the owner steps it once a
// physics step after its behaviour.
#include <optional>

#include "data/GamePlayConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}
class MapBase;
class UnitBase;

class BaseAbility : public engine::Component {
public:
    static void Describe(engine::Fields<BaseAbility>& /*f*/) {}

    virtual void Init(UnitBase* owner);
    virtual void Active() {}
    virtual void UpdateAbility() {}
    virtual void Deactive() {}
    virtual void Remove();
    virtual void SetConfig(const AbilityConfig* cfg);

    UnitBase* Unit() const;

    std::optional<AbilityConfig> config;
    engine::Ref<UnitBase> unit;
    engine::Ref<engine::SceneObject> fx;  // not read
    int level = 0;                        // not read
    engine::Ref<MapBase> containMap;      // not read
    bool isInActive = false;
};
