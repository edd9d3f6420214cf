/*
 * Shows the popup, then writes title and content into whichever labels are set.
 */
#include "foundation/DetailInfoPopup.h"

void DetailInfoPopup::Show(const std::string& title, const std::string& content) {
    BasePopup::Show();
    if (auto* label = titleTx.Get()) label->SetText(title);
    if (auto* label = contentTx.Get()) label->SetText(content);
}
