#pragma once
// The screen shown in place of a tab that is still locked, with the reason.
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/ScreenSingleton.h"

class LockScreen : public ScreenSingleton<LockScreen> {
public:
    using BaseScreen::Show;
    void Show(const std::string& content);

    static void Describe(engine::Fields<LockScreen>& f) {
        f.Inherit<BaseScreen>();
        f.Add("txtMessage", &LockScreen::txtMessage);
    }

    engine::Ref<engine::Label> txtMessage;
};
