/*
 * Builds the offline notice from localized pieces, grows its frame to fit, and on OK runs the
 * caller's action before hiding.
 */
#include "screens/OfflinePopup.h"

#include <algorithm>

#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

std::string OfflinePopup::OfflineText() {
    std::string text = Localization::GetString("OFFLINE_INFO_BASE");
    // An unset rule counts as locked, so its line is left out.
    if (isUnlockDailyGift && isUnlockDailyGift()) text += Localization::GetString("OFFLINE_INFO_DAILY_GIFT");
    if (isUnlockGoldExtra && isUnlockGoldExtra()) text += Localization::GetString("OFFLINE_INFO_EXTRA_GOLD");
    return text;
}

void OfflinePopup::Init() {
    BasePopup::Init();
    if (auto* bt = okBt.Get()) bt->onClick.Add(*this, [this] { OnOkClick(); });
}

void OfflinePopup::Show(Action onAccept) {
    BasePopup::Show();
    onOkAction = std::move(onAccept);
    auto* label = contentTx.Get();
    if (!label) return;
    label->SetText(OfflineText());
    FitFrameToText(*label);
}

void OfflinePopup::FitFrameToText(engine::Label& label) {
    // The text stretches inside the frame with fixed margins, so the frame is the text's height
    // plus those margins; it never shrinks below its template height.
    auto* box = label.Owner().GetComponent<engine::RectTransform>();
    engine::SceneObject* parent = label.Owner().Parent();
    auto* frame = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!box || !frame) return;
    // Recorded once, before the frame is first resized. Reading it again later would turn a grown
    // frame into the new minimum.
    if (templateHeight_ <= 0) templateHeight_ = frame->sizeDelta.y;
    const float frameWidth = frame->LaidOut() ? frame->Size().x : frame->sizeDelta.x;
    // For a stretched box sizeDelta is minus the margins: a frame 600 wide and a sizeDelta.x of
    // -80 give the text 520 to wrap in.
    const float textHeight = label.PreferredHeight(frameWidth + box->sizeDelta.x);
    // With a sizeDelta.y of -100 and a template height of 400, text 450 high gives a frame of 550,
    // while text 200 high needs 300 and stays at 400.
    frame->SetSizeAxis(1, std::max(templateHeight_, textHeight - box->sizeDelta.y));
    if (auto* ui = engine::Engine::Current().FindService<engine::UiSystem>()) ui->LayoutNow();
}

void OfflinePopup::OnOkClick() {
    if (Action accept = onOkAction) accept();
    Hide();
}
