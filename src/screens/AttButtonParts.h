#pragma once
// What the upgrade rows share: filling the name, the two values, the maximum mark and the price
// button from one record, and paying for a level in the row's currency. Outside battle the rules
// service takes gold; in battle the running map takes the battle's coins.
#include <cstdint>
#include <functional>

#include "data/Attribute.h"
#include "data/ItemTypes.h"

namespace engine {
class Component;
class Label;
class SceneObject;
}  // namespace engine
class ResourceButton;

namespace att_rows {

// The running battle map's purse (coins): pays when it can, then runs onDone and saves. The map
// binds it; unbound, a battle row's tap does nothing.
inline std::function<bool(int64_t price, std::function<void()> onDone)> spendInBattle;

struct RowParts {
    engine::Label* attName = nullptr;
    engine::Label* curValueTx = nullptr;
    engine::Label* nextValueTx = nullptr;
    engine::SceneObject* nextGroup = nullptr;
    engine::SceneObject* maxGroup = nullptr;
    ResourceButton* upgradeBt = nullptr;
};

// The row's alpha through its canvas group (a spacer row is invisible).
void SetRowAlpha(engine::Component& row, float alpha);
// The attribute's name, the value now and after the next level, and the maximum mark.
void FillValues(const RowParts& parts, ATTRIBUTE att, float curValue, float nextValue, bool isMax);
// The price button's face sprite by its currency: battle rows yellow, upgrade-screen rows green.
const char* FaceSprite(RESOURCE_TYPE type);
// Pays price in the currency of the map type, then runs onDone (which raises the level). NONE
// pays gold outside battle, MAIN the battle's coins; any other map type does nothing.
void PayAndUpgrade(MAP_TYPE mapType, int64_t price, const std::function<void()>& onDone);

}  // namespace att_rows
