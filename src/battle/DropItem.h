#pragma once
// The equipment item lying beside the end gate when a stage is won for the first time: a crate
// showing the item. The vehicle picks it up by touching it (tag "DropItem"), which adds one more
// of that equipment to the player's store.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

class DropItem : public engine::Component {
public:
    static void Describe(engine::Fields<DropItem>& f);

    // The item's picture is the sprite "drop/" + code + "_drop"; without one the crate shows alone.
    void SetItem(const std::string& itemName);
    // One more copy of the item, not saved (the battle's end saves).
    void PickUp();

    engine::Ref<engine::SpriteRenderer> itemSprite;
    std::string itemName;
};
