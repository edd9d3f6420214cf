#pragma once
// A row of reward chips, one per currency of a reward, as the reward and result popups show them.
// The chips are the rows of the SimpleList on the same object.
#include <cstdint>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SimpleList.h"
#include "foundation/WidgetServices.h"

struct ResourceRewardItemData {
    RESOURCE_TYPE type = RESOURCE_TYPE::GOLD;
    int64_t quantity = 0;
    ResourceRewardItemData() = default;
    ResourceRewardItemData(RESOURCE_TYPE t, int64_t q) : type(t), quantity(q) {}
};

// One chip: the currency's icon and the amount.
class ResourceRewardItem : public SimpleListItem {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> quantityTx;
    std::string resourceIconSubfix;
    ResourceRewardItemData data;

    void SetData(const std::any& _data) override;

    static void Describe(engine::Fields<ResourceRewardItem>& f) {
        f.Add("icon", &ResourceRewardItem::icon);
        f.Add("quantityTx", &ResourceRewardItem::quantityTx);
        f.Add("resourceIconSubfix", &ResourceRewardItem::resourceIconSubfix);
    }
};

class ResourceRewardGroup : public engine::Component {
public:
    engine::Ref<SimpleList> rewardList;
    bool showZeroGold = false;
    bool showZeroGem = false;

    // Gold, gem and crystal chips in that order; coins are never shown. Nothing: "Null reward".
    void SetData(const RewardConfig* reward);

    void OnCreate() override { rewardList = GetComponent<SimpleList>(); }

    static void Describe(engine::Fields<ResourceRewardGroup>& f) {
        f.Add("showZeroGold", &ResourceRewardGroup::showZeroGold);
        f.Add("showZeroGem", &ResourceRewardGroup::showZeroGem);
    }
};
