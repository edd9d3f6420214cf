#pragma once
// An upgrade row of a player-wide attribute (start coins, coins a level, gold a boss...): its name,
// the value now and after the next level, and the price button, or the maximum mark. On the upgrade
// screen it pays gold for a permanent level; on the battle screen coins for a level of this battle.
#include <any>

#include "rules/AttButtonData.h"
#include "screens/AttButtonRow.h"

class CommonAttButton : public AttButtonRow {
public:
    void SetData(const std::any& data) override;
    void OnUpgradeBtClick() override;

    static void Describe(engine::Fields<CommonAttButton>& f) { f.Inherit<AttButtonRow>(); }

    CommonAttButtonData data;
};
