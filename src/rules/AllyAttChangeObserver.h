#pragma once
// Told after every upgrade, with the map type and the upgraded owner's code ("" for a player-wide
// attribute), so the running battle's units and map can rebuild their statistics. Observers are
// scene things: the rules keep only their ids and skip any that has gone.
#include <string>

#include "data/ItemTypes.h"

class AllyAttChangeObserver {
public:
    virtual void OnAllyAttChange(MAP_TYPE type, const std::string& codeName) = 0;

protected:
    ~AllyAttChangeObserver() = default;
};
