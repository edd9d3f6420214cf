#include "foundation/ChangeLogPopup.h"

#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/CoroutineUtil.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"

void ChangeLogItem::SetData(const std::any& item) {
    if (const auto* entry = std::any_cast<ChangeLogItemData>(&item)) data = *entry;
    if (auto* label = nameTx.Get()) label->SetText(data.name);
    auto* detail = detailTx.Get();
    if (!detail) return;
    detail->SetText(data.detail);
    // The row grows with its wrapped detail; the detail's rectangle keeps the row's margins.
    auto* row = GetComponent<engine::RectTransform>();
    auto* box = detail->Owner().GetComponent<engine::RectTransform>();
    if (!row || !box) return;
    const float width = (row->LaidOut() ? row->Size().x : row->sizeDelta.x) + box->sizeDelta.x;
    row->SetSizeAxis(1, detail->PreferredHeight(width) - box->sizeDelta.y);
}

void ChangeLogPopup::Show() {
    const std::vector<ChangeLogItemData> entries = GamePlayUtil::GetChangeLog();
    if (entries.empty()) return;
    BasePopup::Show();
    if (auto* list = listItem.Get()) list->SetData(entries);
    if (auto* label = verTx.Get()) {
        std::string text = Localization::GetString("SETTING_VER");
        const auto controller = GameController::Instance();
        if (auto at = text.find("{0}"); at != std::string::npos && controller)
            text.replace(at, 3, controller->GamerVer);
        label->SetText(text);
    }
    // The rows measure their wrapped texts at the next layout; laying out again at once then gives
    // the list its final height before it is drawn.
    if (auto runner = CoroutineUtil::Instance())
        runner->CallOnNextFrame([] {
            if (auto* ui = engine::Engine::Current().FindService<engine::UiSystem>()) ui->LayoutNow();
        });
}

void ChangeLogPopup::OnShowAniComplete() {
    // The bar joins the list only once the popup stands still.
    if (auto* view = scrollRec.Get()) view->verticalScrollbar = scrollBar;
    if (auto* bar = scrollBar.Get()) bar->Owner().SetActive(true);
}
