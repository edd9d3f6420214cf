#pragma once
// Scales a background sprite so that it covers a view 5 world units high at the screen's aspect,
// whatever the screen's shape.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class FixBg : public engine::Component {
public:
    void Init();
    void ResAdjust();

    static void Describe(engine::Fields<FixBg>&) {}
};

// Stretches a sprite to the battle camera's view: to its width, its height or both, keeping the
// sprite's proportions when asked, and never narrower than minWidth world units.
class ScreenFitSprite : public engine::Component {
public:
    void OnStart() override { ChangeSizeToFit(); }
    void ChangeSizeToFit();

    static void Describe(engine::Fields<ScreenFitSprite>& f) {
        f.Add("isFitWidth", &ScreenFitSprite::isFitWidth);
        f.Add("isFitHeigh", &ScreenFitSprite::isFitHeigh);
        f.Add("isFixRatio", &ScreenFitSprite::isFixRatio);
        f.Add("minWidth", &ScreenFitSprite::minWidth);
    }

    bool isFitWidth = false;
    bool isFitHeigh = false;
    bool isFixRatio = false;
    float minWidth = 0;
};
