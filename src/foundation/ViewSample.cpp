/*
 * Prepares the services the views rely on, then runs one routine that shows the generic popups by
 * turns. OnStart must finish its set-up before Run begins, because Run uses the popup instances
 * directly. The waits between steps set the pace.
 */
#include "foundation/ViewSample.h"

#include "data/Localization.h"
#include "foundation/AlertMessagePopup.h"
#include "foundation/CloudPopup.h"
#include "foundation/ConfirmPopup.h"
#include "foundation/DetailInfoPopup.h"
#include "foundation/GemConfirmPopup.h"
#include "foundation/ScreenOverlayFxPanel.h"
#include "foundation/UIManager.h"
#include "foundation/WidgetServices.h"
#include "screens/LoadingPopup.h"
#include "screens/ReviewPopup.h"

namespace {
std::string Text(const char* key) { return Localization::GetString(key); }
}  // namespace

// Order matters: the language tables are loaded before the views are made, and the views exist
// before the routine opens them.
void ViewSample::OnStart() {
    // The sample has no player: a stand-in purse, so that price buttons show as payable.
    if (!WidgetServices::balance) WidgetServices::balance = [](RESOURCE_TYPE) { return int64_t{999}; };
    if (auto localization = Localization::Instance()) localization->Init();
    if (auto manager = UIManager::Instance()) manager->Init();
    if (auto fx = ScreenOverlayFxPanel::Instance()) fx->Show();
    StartRoutine(Run());
}

// One popup after another, `gap` seconds each, in this order: confirm, gem confirm, detail, toast,
// busy cover, review prompt, cloud cover.
engine::Routine ViewSample::Run() {
    // The popup instances are used without a null test here and below, so UIManager::Init must
    // already have made them.
    ConfirmPopup::Instance()->Show(Text("EMAIL_CONFIRM_ERASE_DATA_TIT"), Text("EMAIL_CONFIRM_ERASE_DATA_DES"), {}, true,
                                   true);
    // Waits count real seconds. With the default gap of 2 the seven waits add up to 14.5 seconds,
    // six of 2 and one of 2.5.
    auto first = engine::WaitRealSeconds(gap);
    co_await first;
    ConfirmPopup::Instance()->Hide();
    GemConfirmPopup::Instance()->Show(Text("BUY_GADGET_SLOT_TIT"), Text("BUY_GADGET_SLOT_DES"), 120, {});
    auto second = engine::WaitRealSeconds(gap);
    co_await second;
    GemConfirmPopup::Instance()->Hide();
    DetailInfoPopup::Instance()->Show(Text("CONFIRM_OFFLINE_TITLE"), Text("CONFIRM_OFFLINE_DES"));
    auto third = engine::WaitRealSeconds(gap);
    co_await third;
    DetailInfoPopup::Instance()->Hide();
    // The toast is given the gap as its time and, unlike the popups, gets no Hide call in this
    // routine.
    AlertMessagePopup::Instance()->ShowByKey("ALERT_LACK_GEM", gap);
    // The unlock effect is optional: with no target set in the scene it is skipped. A target that
    // is set needs a parent, which is dereferenced.
    if (auto* target = unlockTarget.Get())
        if (auto fx = ScreenOverlayFxPanel::Instance())
            fx->ShowUnlockFx(UNLOCKFX_TYPE::TARGET_DISAPPEAR, *target, *target->Parent(), "", {}, 1.5f);
    // The extra half second keeps the next popup from opening at the very moment the toast's time
    // is up.
    auto fourth = engine::WaitRealSeconds(gap + 0.5f);
    co_await fourth;
    LoadingPopup::Instance()->Show(true);
    auto fifth = engine::WaitRealSeconds(gap);
    co_await fifth;
    LoadingPopup::Instance()->Hide();
    ReviewPopup::Instance()->Show({}, {});
    auto sixth = engine::WaitRealSeconds(gap);
    co_await sixth;
    ReviewPopup::Instance()->Hide();
    CloudPopup::Instance()->Show({}, {});
    auto seventh = engine::WaitRealSeconds(gap);
    co_await seventh;
    CloudPopup::Instance()->Hide();
}
