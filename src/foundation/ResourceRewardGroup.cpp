/*
 * Turns a reward into chip data and hands it to the SimpleList on the same object; a chip receives
 * its element as a std::any and fills its icon and label from it.
 */
#include "foundation/ResourceRewardGroup.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/FormatUtil.h"

using namespace engine;

void ResourceRewardItem::SetData(const std::any& _data) {
    const auto* given = std::any_cast<ResourceRewardItemData>(&_data);
    // The pointer form of any_cast gives null for another type, so a foreign payload leaves the
    // chip as it was.
    if (!given) return;
    data = *given;
    if (Image* image = icon.Get()) WidgetServices::SetSprite(*image, ResourceTypeName(data.type) + resourceIconSubfix);
    if (Label* label = quantityTx.Get())
        label->SetText(FormatUtil::FormatNumber(static_cast<double>(data.quantity), 3));
}

void ResourceRewardGroup::SetData(const RewardConfig* reward) {
    if (!reward) {
        Log::Error("Null reward");
        return;
    }
    std::vector<ResourceRewardItemData> elements;
    if (reward->gold != 0 || showZeroGold) elements.emplace_back(RESOURCE_TYPE::GOLD, reward->gold);
    if (reward->gem != 0 || showZeroGem) elements.emplace_back(RESOURCE_TYPE::GEM, reward->gem);
    if (reward->crystal != 0) elements.emplace_back(RESOURCE_TYPE::CRYSTAL, reward->crystal);
    // Covers a call that comes before OnCreate has found the list.
    if (!rewardList) rewardList = GetComponent<SimpleList>();
    if (SimpleList* list = rewardList.Get()) list->SetData(elements);
}
