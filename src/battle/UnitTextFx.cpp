/*
 * Shows pooled texts one after another. ShowFx queues a text and starts ShowLoop if none runs; the
 * loop attaches each text to the holder and triggers its animation, and the end of the clip sends
 * it back to its pool. OnInstantiate has to run first, since it sets the pool and the animator
 * that this path needs.
 */
#include "battle/UnitTextFx.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

void UnitTextFx::Describe(engine::Fields<UnitTextFx>& f) {
    f.Add("textLb", &UnitTextFx::textLb);
    f.Add("accentScale", &UnitTextFx::accentScale);
}

void UnitTextFx::SetText(const std::string& text) {
    engine::Label* label = textLb.Get();
    if (!label) return;
    // The label's own size is kept once, because a reused text may still carry the enlarged size:
    // 20 with an accentScale of 1.5 gives 30 every time, never 45.
    if (fontSize_ <= 0) fontSize_ = label->FontSize();
    const bool tinted = text.starts_with("<color=");
    label->SetFontSize(tinted ? fontSize_ * accentScale : fontSize_);
    label->SetText(text);
}

void UnitTextFx::SetScale(float scale) {
    if (engine::Label* label = textLb.Get()) label->Owner().SetLocalScale({scale, scale});
}

void UnitTextFx::Show() {
    Owner().SetActive(true);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Show");
}

void UnitTextFx::OnShowAniComplete() {
    if (myPool) myPool->BackToPool(this);
}

void UnitTextFx::OnInstantiate(ObjectPool<UnitTextFx>* pool) {
    myPool = pool;
    animator = GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.Get())
        a->OnClipEnd("show", [self = engine::Ref<UnitTextFx>(this)] {
            if (UnitTextFx* fx = self.Get()) fx->OnShowAniComplete();
        });
}

void UnitTextFx::OnBackToPool() { Owner().SetActive(false); }

void UnitTextFxHolder::ShowFx(UnitTextFx* textFx) {
    if (!textFx) return;
    fxQueue.emplace_back(textFx);
    if (!showTask || !isShowing) showTask = StartRoutine(ShowLoop());
}

void UnitTextFxHolder::DequeueAndShow() {
    while (!fxQueue.empty()) {
        UnitTextFx* fx = fxQueue.front().Get();
        fxQueue.pop_front();
        if (!fx) continue;  // its map went first
        fx->Owner().SetParent(&Owner());
        fx->Owner().SetLocalPosition(engine::Vec3{0, 0, 0});
        fx->Owner().SetLocalScale({1, 1});
        fx->Show();
        return;
    }
}

// Waiting texts are shown at once rather than dropped, so their clips still run and can bring them
// back to their pools.
void UnitTextFxHolder::ClearAll() {
    while (!fxQueue.empty()) DequeueAndShow();
    if (showTask) StopRoutine(showTask);
    showTask = {};
    isShowing = false;
}

engine::Routine UnitTextFxHolder::ShowLoop() {
    isShowing = true;
    while (!fxQueue.empty()) {
        DequeueAndShow();
        // Many waiting texts come faster, never slower than gapTime apart.
        const std::size_t waiting = fxQueue.size();
        // With a gapTime of 0.5, five waiting texts give 0.2 seconds and one gives 0.5.
        const float pause = waiting == 0 ? gapTime : std::min(1.f / static_cast<float>(waiting), gapTime);
        auto wait = engine::WaitSeconds(pause);
        // The wait also follows the last text, so one queued meanwhile joins this loop and keeps
        // the gap.
        co_await wait;
    }
    isShowing = false;
    showTask = {};
}
