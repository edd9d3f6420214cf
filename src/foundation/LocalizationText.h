#pragma once
// A label bound to a localisation key and a font variant; the language service refreshes it when
// the texts or fonts of the language change. Without a key only the font is managed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/WidgetServices.h"

class LocalizationText : public engine::Component {
public:
    std::string textId;
    FONT_VARIANT fontVariant = FONT_VARIANT::NORMAL;

    virtual void OnLocalizationLoadDone();
    virtual void OnFontChange();

    void OnStart() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<LocalizationText>& f) {
        f.Add("textId", &LocalizationText::textId);
        f.Add("fontVariant", &LocalizationText::fontVariant);
    }
};
