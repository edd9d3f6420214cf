#pragma once
// An upgrade row of a player-wide attribute (start coins, coins a level, gold a boss...): its name,
// the value now and after the next level, and the price button, or the maximum mark. On the upgrade
// screen it pays gold for a permanent level; on the battle screen coins for a level of this battle.
#include <any>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/ResourceButton.h"
#include "foundation/SimpleList.h"
#include "rules/AttButtonData.h"

class CommonAttButton : public SimpleListItem {
public:
    void Init() override;
    void SetData(const std::any& data) override;
    void OnUpgradeBtClick();

    static void Describe(engine::Fields<CommonAttButton>& f) {
        f.Inherit<SimpleListItem>();
        f.Add("attName", &CommonAttButton::attName);
        f.Add("curValueTx", &CommonAttButton::curValueTx);
        f.Add("nextValueTx", &CommonAttButton::nextValueTx);
        f.Add("nextGroup", &CommonAttButton::nextGroup);
        f.Add("maxGroup", &CommonAttButton::maxGroup);
        f.Add("upgradeBt", &CommonAttButton::upgradeBt);
    }

    engine::Ref<engine::Label> attName;
    engine::Ref<engine::Label> curValueTx;
    engine::Ref<engine::Label> nextValueTx;
    engine::Ref<engine::SceneObject> nextGroup;
    engine::Ref<engine::SceneObject> maxGroup;
    engine::Ref<ResourceButton> upgradeBt;
    CommonAttButtonData data;
};
