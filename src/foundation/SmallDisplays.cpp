// The small display widgets: rolling numbers, notice dots, the level track and the stage card.
#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/FormatUtil.h"
#include "foundation/LevelProgressBar.h"
#include "foundation/MapStageItem.h"
#include "foundation/NotifyIcon.h"
#include "foundation/NumberTx.h"
#include "foundation/WidgetServices.h"

using namespace engine;

// ---- NumberTx

void NumberTx::Show(int64_t value) {
    if (Label* label = numberTx_.Get()) label->SetText(FormatUtil::FormatNumber(static_cast<double>(value), 3));
}

void NumberTx::OnDestroy() { CoroutineUtil::StopRunningCoroutine(updateTask_); }

// With the effect on, the number rolls in real time from curValue_, which every step updates. A
// change that interrupts another therefore carries on from the number on screen: a roll from 0 to
// 100 cut off at 40 by a new value of 200 goes on from 40 to 200. The old task must stop first, or
// two tasks would write the same label. Without the effect or a runner, the value is shown at
// once.
void NumberTx::SetValue(int64_t newValue) {
    Ref<CoroutineUtil> runner = CoroutineUtil::Instance();
    if (!useChangeFx || !runner) {
        Show(newValue);
        return;
    }
    CoroutineUtil::StopRunningCoroutine(updateTask_);
    // The callbacks are run by the shared runner, so they hold a Ref and check it instead of
    // relying on this being alive.
    Ref<NumberTx> self(this);
    updateTask_ = runner->ExcuteSmoothChangeRealTime(
        [self](int64_t v) {
            if (NumberTx* tx = self.Get()) {
                tx->curValue_ = v;
                tx->Show(v);
            }
        },
        curValue_, newValue, changeFxTime,
        [self, newValue] {
            if (NumberTx* tx = self.Get()) {
                tx->curValue_ = newValue;
                tx->Show(newValue);
                tx->updateTask_ = {};
            }
        });
}

// ---- NotifyIcon

void NotifyIcon::OnCreate() {
    mainIcon_ = GetComponent<Image>();
    animator_ = GetComponent<Animator>();
}

// Switches the image and the animator, not the object itself. Deactivating the object would run
// OnDisable, which ends the repeating check that may have to show the icon again.
void NotifyIcon::Show(bool show) {
    if (Image* icon = mainIcon_.Get()) icon->SetEnabled(show);
    if (Animator* a = animator_.Get()) a->SetEnabled(show);
}

bool NotifyIcon::Shown() const {
    const Image* icon = mainIcon_.Get();
    return icon && icon->Enabled();
}

void NotifyIcon::CheckShow() {
    if (!checkFunction_) return;
    Show(checkFunction_());
}

// A kept handle does not prove that the task still runs, so the engine's routines are asked as
// well.
bool NotifyIcon::Checking() const {
    return checkTask_ && Engine::HasCurrent() && Engine::Current().GetRoutines().IsRunning(checkTask_);
}

void NotifyIcon::StartCheck() {
    // One check at a time: a second start replaces the first.
    StopCheck();
    Ref<CoroutineUtil> runner = CoroutineUtil::Instance();
    if (!checkFunction_ || !runner) return;
    Ref<NotifyIcon> self(this);
    checkTask_ = runner->ExecuteEachSecond(
        [self] {
            if (NotifyIcon* icon = self.Get()) icon->CheckShow();
        },
        0);
}

void NotifyIcon::StopCheck() {
    CoroutineUtil::StopRunningCoroutine(checkTask_);
    checkTask_ = {};
}

// The old check is stopped even when the new function is empty. On an inactive icon nothing starts
// here; OnEnable does it later.
void NotifyIcon::SetCheckFunction(std::function<bool()> checkFunction) {
    checkFunction_ = std::move(checkFunction);
    StopCheck();
    if (checkFunction_ && IsActiveAndEnabled()) StartCheck();
}

// The check stops before the icon is hidden, since a later tick could show it again. The stored
// flag also keeps OnEnable from restarting the check while the icon counts as noticed.
void NotifyIcon::SetNoticed(bool noticed) {
    isNoticed_ = noticed;
    if (noticed) {
        StopCheck();
        Show(false);
        return;
    }
    if (checkFunction_ && IsActiveAndEnabled()) StartCheck();
}

void NotifyIcon::OnEnable() {
    if (checkFunction_ && !isNoticed_) StartCheck();
}

void NotifyIcon::OnDisable() { StopCheck(); }

// ---- LevelProgressBar

void LevelProgressBar::Init(int startLevel) {
    startLevel_ = startLevel;
    for (std::size_t i = 0; i < levelTx.size(); ++i)
        if (Label* label = levelTx[i].Get()) label->SetText(std::to_string(startLevel + static_cast<int>(i)));
}

// Level picks a segment between two neighbouring positions and value is the fraction along it.
// With a start level of 5 and four positions, level 6 at 0.5 lands halfway between levelPos[1] and
// levelPos[2], while level 9 is clamped to the last segment, from levelPos[2] to levelPos[3].
// Fewer than two positions make no segment, and the clamp would get an upper bound below 0.
void LevelProgressBar::SetValue(int level, float value) {
    if (levelPos.size() < 2) return;
    const int last = static_cast<int>(levelPos.size()) - 2;
    const int i = std::clamp(level - startLevel_, 0, last);
    const float from = levelPos[static_cast<std::size_t>(i)], to = levelPos[static_cast<std::size_t>(i) + 1];
    const float x = from + (to - from) * value;
    if (Image* marker = progressImg.Get())
        if (auto* rect = marker->GetComponent<RectTransform>()) rect->anchoredPosition = Vec2{x, 0};
    if (Image* fill = progressBarImg.Get()) {
        // The fill grows as x falls: x of 359 gives 0, x of 0 gives 0.5 and x of -359 gives 1.
        fill->fillAmount = (359 - x) / 718;
        fill->SetDirty();
    }
}

// Changes the fill alone; the marker stays where SetValue last put it.
void LevelProgressBar::SetFull() {
    if (Image* fill = progressBarImg.Get()) {
        fill->fillAmount = 1;
        fill->SetDirty();
    }
}

// ---- MapStageItem

void MapStageItem::SetData(const std::any& element) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // element leaves the card unchanged.
    const auto* given = std::any_cast<MapStageItemData>(&element);
    if (!given) return;
    data = *given;
    const std::string stage = std::to_string(data.stage);
    if (Image* image = stageImg.Get()) {
        WidgetServices::SetSprite(*image, "Mapstage" + stage);
        // The rect follows the new sprite's own size: a 200 by 100 frame at 2 pixels per unit
        // becomes 100 by 50.
        if (const auto& frame = image->Frame())
            if (auto* rect = image->GetComponent<RectTransform>())
                rect->SetSize(Vec2{frame->size.x / image->pixelsPerUnit, frame->size.y / image->pixelsPerUnit});
    }
    if (Label* label = stageTx.Get()) {
        std::string format = WidgetServices::GetString("HOME_STAGE_NUMBER");
        const auto at = format.find("{0}");
        // Only the first {0} is replaced, and a text without one is shown as it is.
        label->SetText(at == std::string::npos ? format : format.replace(at, 3, stage));
    }
    if (Label* label = desTx.Get())
        label->SetText(WidgetServices::GetString("HOME_STAGE_DES_" + std::to_string(gameMode ? gameMode() : 0)));
}
