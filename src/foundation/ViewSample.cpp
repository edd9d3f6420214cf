#include "foundation/ViewSample.h"

#include "foundation/AlertMessagePopup.h"
#include "foundation/ConfirmPopup.h"
#include "foundation/DetailInfoPopup.h"
#include "foundation/GemConfirmPopup.h"
#include "foundation/ScreenOverlayFxPanel.h"
#include "foundation/UIManager.h"

void ViewSample::OnStart() {
    if (auto manager = UIManager::Instance()) manager->Init();
    if (auto fx = ScreenOverlayFxPanel::Instance()) fx->Show();
    StartRoutine(Run());
}

engine::Routine ViewSample::Run() {
    ConfirmPopup::Instance()->Show("Leave the battle?", "Your progress on this stage is kept.", {}, true, true);
    auto first = engine::WaitRealSeconds(gap);
    co_await first;
    ConfirmPopup::Instance()->Hide();
    GemConfirmPopup::Instance()->Show("Fill the idle reward", "Collect the full reward now?", 120, {});
    auto second = engine::WaitRealSeconds(gap);
    co_await second;
    GemConfirmPopup::Instance()->Hide();
    DetailInfoPopup::Instance()->Show("Crit chance",
                                      "Each shot may hit for double damage. Upgrades raise the chance a little "
                                      "at a time; cards can raise it further during a battle.");
    auto third = engine::WaitRealSeconds(gap);
    co_await third;
    DetailInfoPopup::Instance()->Hide();
    AlertMessagePopup::Instance()->Show("Not enough gems", 2);
    if (auto* target = unlockTarget.Get())
        if (auto fx = ScreenOverlayFxPanel::Instance())
            fx->ShowUnlockFx(UNLOCKFX_TYPE::TARGET_DISAPPEAR, *target, *target->Parent(), "", {}, 1.5f);
}
