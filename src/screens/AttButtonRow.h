#pragma once
// What the three upgrade rows have in common: the attribute's name, the value now and after the
// next level, the group of the next value or the maximum mark, and the price button, which pays
// for a level through OnUpgradeBtClick.
#include <cstdint>

#include "data/Attribute.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/ResourceButton.h"
#include "foundation/SimpleList.h"

class AttButtonRow : public SimpleListItem {
public:
    // Wires the price button to OnUpgradeBtClick.
    void Init() override;
    virtual void OnUpgradeBtClick() = 0;

    static void Describe(engine::Fields<AttButtonRow>& f) {
        f.Inherit<SimpleListItem>();
        f.Add("attName", &AttButtonRow::attName);
        f.Add("curValueTx", &AttButtonRow::curValueTx);
        f.Add("nextValueTx", &AttButtonRow::nextValueTx);
        f.Add("nextGroup", &AttButtonRow::nextGroup);
        f.Add("maxGroup", &AttButtonRow::maxGroup);
        f.Add("upgradeBt", &AttButtonRow::upgradeBt);
    }

    engine::Ref<engine::Label> attName;
    engine::Ref<engine::Label> curValueTx;
    engine::Ref<engine::Label> nextValueTx;
    engine::Ref<engine::SceneObject> nextGroup;
    engine::Ref<engine::SceneObject> maxGroup;
    engine::Ref<ResourceButton> upgradeBt;

protected:
    // Shows the row with one record's values, then its face (SetFace) and price.
    void ShowValues(ATTRIBUTE att, float curValue, float nextValue, bool isMax, int64_t upgradePrice);
    // The price button's face takes the currency's colour.
    virtual void SetFace();
};
