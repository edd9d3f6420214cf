/*
 * Show starts a fade at maxRed and each update lowers it, with a negative curAlpha meaning that no
 * fade is running.
 */
#include "screens/RedAlertPanel.h"

#include "engine/ui/Image.h"

void RedAlertPanel::Describe(engine::Fields<RedAlertPanel>& f) {
    f.Inherit<BaseUIPanel>();
    f.Add("redImage", &RedAlertPanel::redImage);
    f.Add("maxRed", &RedAlertPanel::maxRed);
}

void RedAlertPanel::Show() {
    UpdateAlpha(maxRed);
    BaseUIPanel::Show();
}

void RedAlertPanel::Hide() {
    curAlpha = -1;
    BaseUIPanel::Hide();
}

void RedAlertPanel::UpdateAlpha(float alpha) {
    curAlpha = alpha;
    if (engine::Image* image = redImage.Get()) {
        image->color = engine::Color{1, 1, 1, alpha < 0 ? 0 : alpha};
        image->SetDirty();
    }
}

void RedAlertPanel::OnUpdate() {
    if (!IsShow() || curAlpha < 0) return;
    const float next = curAlpha - kFadePerFrame;
    // Hide sets curAlpha back to -1, so later updates return early until the next Show.
    if (next < 0) {
        Hide();
        return;
    }
    UpdateAlpha(next);
}
