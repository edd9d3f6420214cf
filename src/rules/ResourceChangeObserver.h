#pragma once
// The two ways a view follows money. A wallet observer hears that a lasting balance changed and
// reads the new value itself; a battle-counter observer is handed the running battle's new coin or
// gold count, since those live in the battle record rather than the save.
#include <cstdint>

#include "data/ItemTypes.h"

class ResourceChangeObserver {
public:
    virtual ~ResourceChangeObserver() = default;
    virtual void OnResourceChange(RESOURCE_TYPE type) = 0;
};

class IMapResourceChange {
public:
    virtual ~IMapResourceChange() = default;
    virtual void OnResourceChange(RESOURCE_TYPE type, int64_t newQuantity) = 0;
};
