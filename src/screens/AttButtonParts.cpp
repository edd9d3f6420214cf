/*
 * Fills and pays for an upgrade row without knowing which kind of row it is. A row passes raw
 * pointers to its parts, and a null part is skipped, so rows with fewer widgets can share the
 * code. Payment goes to the rules service or to the bound battle purse, and the level is raised
 * only from the callback handed to it.
 */
#include "screens/AttButtonParts.h"

#include "data/EnumName.h"
#include "data/Localization.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "foundation/ResourceButton.h"
#include "foundation/WidgetServices.h"
#include "rules/GamePlayUtil.h"

namespace att_rows {

void SetRowAlpha(engine::Component& row, float alpha) {
    // The group is added the first time a row needs it and found again on later calls.
    auto* group = row.GetComponent<engine::CanvasGroup>();
    if (!group) group = &row.Owner().AddComponent<engine::CanvasGroup>();
    group->alpha = alpha;
    // An invisible spacer must not take the taps meant for nothing.
    group->blocksRaycasts = alpha > 0;
    group->interactable = alpha > 0;
}

void FillValues(const RowParts& parts, ATTRIBUTE att, float curValue, float nextValue, bool isMax) {
    if (parts.attName) parts.attName->SetText(Localization::GetString(EnumName(att)));
    if (parts.nextGroup) parts.nextGroup->SetActive(!isMax);
    if (parts.upgradeBt) parts.upgradeBt->Owner().SetActive(!isMax);
    if (parts.maxGroup) parts.maxGroup->SetActive(isMax);
    if (parts.curValueTx) parts.curValueTx->SetText(GamePlayUtil::GetAttDisplayValue(att, curValue));
    if (parts.nextValueTx) parts.nextValueTx->SetText(GamePlayUtil::GetAttDisplayValue(att, nextValue));
}

const char* FaceSprite(RESOURCE_TYPE type) {
    return type == RESOURCE_TYPE::COIN ? "BtYellow" : type == RESOURCE_TYPE::GOLD ? "BtGreen" : nullptr;
}

void PayAndUpgrade(MAP_TYPE mapType, int64_t price, const std::function<void()>& onDone) {
    // onDone is copied into the callback, because the reference may no longer be valid if the
    // payer runs it later.
    auto upgrade = [onDone] {
        WidgetServices::PlaySound("upgrade");
        if (onDone) onDone();
    };
    if (mapType == MAP_TYPE::NONE)
        GamePlayUtil::SpendResource(RESOURCE_TYPE::GOLD, price, upgrade);
    else if (mapType == MAP_TYPE::MAIN && spendInBattle)
        spendInBattle(price, upgrade);
}

}  // namespace att_rows
