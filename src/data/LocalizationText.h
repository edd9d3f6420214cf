#pragma once
// A label bound to a localisation key and a font variant: it shows the key's text in the player's
// language and takes the language's font, and follows both when they change. With no key it only
// manages the font and leaves the label's text alone.
#include <string>

#include "data/Localization.h"
#include "data/LocalizationObserver.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class LocalizationText : public engine::Component, public LocalizationObserver {
public:
    void OnStart() override;
    void OnDestroy() override;
    void OnLocalizationLoadDone() override;
    void OnFontChange() override;

    void SetTextId(std::string id);
    const std::string& TextId() const { return textId; }

    static void Describe(engine::Fields<LocalizationText>& f) {
        f.Add("textId", &LocalizationText::textId);
        f.Add("fontVariant", &LocalizationText::fontVariant);
    }

    std::string textId;
    FONT_VARIANT fontVariant = FONT_VARIANT::NORMAL;
};
