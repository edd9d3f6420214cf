#pragma once
// The short message that slides in over everything and leaves by itself. A new message replaces
// the current one and restarts the clock; the replaced message's callback runs at that moment.
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"

class AlertMessagePopup : public PopupSingleton<AlertMessagePopup> {
public:
    using Callback = std::function<void()>;
    using BasePopup::Show;
    void Show(const std::string& content, float time, Callback onHideComplete = {});
    void ShowByKey(const std::string& key, float time, Callback onHideComplete = {});
    void OnHideAniComplete() override;

    static void Describe(engine::Fields<AlertMessagePopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("msgTx", &AlertMessagePopup::msgTx);
    }

    engine::Ref<engine::Label> msgTx;

private:
    engine::Routine HideAfter(float seconds);  // real time: alerts also appear while the battle is paused

    Callback onHideComplete;
    engine::RoutineHandle autoHidetask;
};
