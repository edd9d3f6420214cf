#include "data/LocalizationText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

void LocalizationText::OnStart() {
    // Registering fills the label at once when the tables are already loaded.
    if (auto localization = Localization::Instance()) localization->AddTextObject(*this);
}

void LocalizationText::OnDestroy() {
    if (auto localization = Localization::Instance()) localization->RemoveTextObject(*this);
}

void LocalizationText::SetTextId(std::string id) {
    textId = std::move(id);
    auto localization = Localization::Instance();
    if (localization && localization->IsLoadDone()) OnLocalizationLoadDone();
}

void LocalizationText::OnLocalizationLoadDone() {
    if (textId.empty()) return;
    if (auto* label = GetComponent<engine::Label>()) label->SetText(Localization::GetString(textId));
}

void LocalizationText::OnFontChange() {
    auto localization = Localization::Instance();
    if (!localization) return;
    // BOLD, and a Latin variant left unset, give no font: the label keeps its own.
    if (auto style = localization->GetFont(fontVariant, 0))
        if (auto* label = GetComponent<engine::Label>()) label->SetStyle(*style);
}
