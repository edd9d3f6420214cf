/*
 * Plays short effects over the interface and takes touch ripples and unlock flashes from two pools
 * that Init must fill first. An effect fetched from a pool is placed, shown, and then hands itself
 * back through a timed routine. An unlock runs in two steps: the target is put in its starting
 * look, and an animation event later flips it to its final one and calls the caller's callback.
 * Flying copies are not pooled; they are registered under a number, moved by a tween and destroyed
 * afterwards.
 */
#include "foundation/ScreenOverlayFxPanel.h"

#include "data/GameUtilSound.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/ResourceManager.h"
#include "foundation/ViewParts.h"

namespace {

// Seconds of real time before a ripple or a flash goes back to its pool. Going back deactivates
// the object, so a "Show" animation has this long to be seen.
constexpr float kFxLife = 0.5f;

// The catalogue's template for an effect, or our own when the catalogue is not loaded.
std::string EffectTemplate(const std::string& name, const char* fallback) {
    // Both lookups can fail, the catalogue itself and the name in it, and either failure ends at
    // the fallback path.
    if (auto catalogue = ResourceManager::Instance(); singleton::Exists(catalogue))
        if (auto path = catalogue->GetPrefab(name)) return *path;
    return fallback;
}

void FireShow(engine::SceneObject& o) {
    if (auto* animator = o.GetComponent<engine::Animator>()) animator->SetTrigger("Show");
}

// The starting look of an unlock target: shown before it disappears, hidden before it appears;
// either way it lets touches through while the flash plays.
bool PrepareTarget(UNLOCKFX_TYPE type, engine::SceneObject& target) {
    // The CanvasGroup carries both the alpha and the touch blocking, so a target without one is
    // left untouched and the caller learns it from the false result.
    auto* group = target.GetComponent<engine::CanvasGroup>();
    if (!group) return false;
    group->alpha = type == UNLOCKFX_TYPE::TARGET_DISAPPEAR ? 1.f : 0.f;
    group->blocksRaycasts = false;
    return true;
}

}  // namespace

// ---- TouchFx

void TouchFx::Show() {
    if (auto* sparks = particle.Get()) sparks->Restart();
    FireShow(Owner());
    StartRoutine(ReturnAfter(kFxLife));
}

// Waits in real seconds, so a changed game time scale does not stretch the effect. An instance
// that no pool created has no myPool and simply stays.
engine::Routine TouchFx::ReturnAfter(float seconds) {
    auto wait = engine::WaitRealSeconds(seconds);
    co_await wait;
    if (myPool) myPool->BackToPool(this);
}

void TouchFx::OnGetOutOfPool() {
    Owner().SetActive(true);
    if (auto* r = ring.Get()) r->SetActive(true);
}

void TouchFx::OnBackToPool() {
    if (auto* r = ring.Get()) r->SetActive(false);
    Owner().SetActive(false);
}

// ---- UnlockFx

void UnlockFx::OnCreate() {
    // The animator keeps this callback, so it holds a Ref instead of a bare this; once the effect
    // is destroyed the event does nothing.
    engine::Ref<UnlockFx> self(this);
    if (auto* animator = Owner().GetComponent<engine::Animator>())
        animator->OnEvent("SetShowHideTarget", [self] {
            if (auto* fx = self.Get()) fx->SetShowHideTarget();
        });
}

// Sets the object up anew on every use, because a pooled flash still carries the parent, scale,
// target and callback of its last one. The caller may change the scale only after this returns,
// since it is reset to 1 here.
void UnlockFx::Show(UNLOCKFX_TYPE kind, engine::SceneObject& onto, engine::SceneObject& parent,
                    const std::string& displaySprite, std::function<void()> onChangeAction) {
    type = kind;
    target = &onto;
    onChanged = std::move(onChangeAction);
    Owner().SetActive(true);
    if (auto* image = fxImage.Get()) {
        // An empty name keeps the picture the image already has.
        if (!displaySprite.empty()) image->SetSprite(displaySprite);
        // Native size: the frame's own size in canvas units.
        if (image->Frame())
            if (auto* rect = image->Owner().GetComponent<engine::RectTransform>())
                rect->SetSize(image->PreferredSize(-1));
    }
    Owner().SetParent(&parent);
    Owner().SetLocalScale({1, 1});
    FireShow(Owner());
    StartRoutine(ReturnAfter(kFxLife));
    isShowing = true;
}

engine::Routine UnlockFx::ReturnAfter(float seconds) {
    auto wait = engine::WaitRealSeconds(seconds);
    co_await wait;
    if (myPool) myPool->BackToPool(this);
}

// The flash is parented under a separate object, not under its target, so it copies the target's
// position each frame to stay on it while it moves. If the target is gone, the flash stays where
// it was.
void UnlockFx::OnUpdate() {
    if (!isShowing) return;
    if (auto* t = target.Get()) Owner().SetPosition(t->Position());
}

// Called from the animation event. TARGET_APPEAR takes the target from alpha 0 to 1 and makes it
// block touches again; TARGET_DISAPPEAR takes it from 1 to 0 and leaves touches passing through.
void UnlockFx::SetShowHideTarget() {
    SetShowTarget(type == UNLOCKFX_TYPE::TARGET_APPEAR);
    // Calls a copy, so the callback may start another flash on this same object and replace
    // onChanged without destroying the function that is running.
    if (auto changed = onChanged) changed();
}

void UnlockFx::SetShowTarget(bool isShow) {
    auto* t = target.Get();
    auto* group = t ? t->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    group->alpha = isShow ? 1.f : 0.f;
    group->blocksRaycasts = isShow;
}

void UnlockFx::OnBackToPool() {
    // Stops OnUpdate from following the old target while the object waits in the pool.
    isShowing = false;
    Owner().SetActive(false);
}

// ---- the panel

std::function<bool()>& ScreenOverlayFxPanel::EffectsSetting() {
    // A function-local static is built on first use, so the setting can be installed before any
    // panel exists.
    static std::function<bool()> setting;
    return setting;
}

// With no setting installed, effects count as on.
bool ScreenOverlayFxPanel::EffectsOn() { return !EffectsSetting() || EffectsSetting()(); }

void ScreenOverlayFxPanel::Init() {
    BaseUIPanel::Init();
    touchFxPool.InitPool(EffectTemplate("TouchFx", kTouchFx), &Owner());
    unlockFxPool.InitPool(EffectTemplate("UnlockFx", kUnlockFx), &Owner());
}

// Looks for the first press among this frame's input events and stops there, so several fingers
// landing in one frame give one ripple.
void ScreenOverlayFxPanel::OnUpdate() {
    auto* input = engine::Engine::Current().FindService<engine::InputQueue>();
    if (!input || !EffectsOn()) return;
    for (const auto& e : input->Events()) {
        if (e.kind == engine::InputKind::PointerDown) {
            ShowTouchFx(e.position);
            return;
        }
    }
}

// Goes from screen to canvas root, then to the panel. With a root point of (300, 200) and the
// panel at (100, 50), the result is (200, 150). Without a canvas the screen position comes back
// unchanged.
engine::Vec2 ScreenOverlayFxPanel::ConvertToCanvasPosition(engine::Vec2 screenPosition) const {
    auto* canvas = views::CanvasOf(*this);
    if (!canvas) return screenPosition;
    const engine::Vec2 p = canvas->Root().TargetToCanvas(screenPosition);
    // From the root's space to the panel's own, which sits at some offset inside it.
    const engine::Vec3 origin = Owner().Position();
    return {p.x - origin.x, p.y - origin.y};
}

void ScreenOverlayFxPanel::ShowTouchFx(engine::Vec2 screenPosition) {
    // The setting is tested here as well as in OnUpdate because this method is public and can be
    // called directly.
    if (!EffectsOn() || !IsShow()) return;
    const engine::Vec2 at = ConvertToCanvasPosition(screenPosition);
    TouchFx* fx = touchFxPool.GetObject(&Owner());
    if (!fx) return;
    fx->Owner().SetParent(&Owner());
    fx->Owner().SetLocalScale({1, 1});
    if (auto* rect = fx->Owner().GetComponent<engine::RectTransform>()) rect->anchoredPosition = at;
    fx->Owner().SetLocalPosition(engine::Vec3{at.x, at.y, 0});
    fx->Show();
}

void ScreenOverlayFxPanel::ShowUnlockFx(UNLOCKFX_TYPE type, engine::SceneObject& target, engine::SceneObject& parent,
                                        const std::string& fxSpriteName, Callback onChangeAction, float size) {
    sizeAdjust = size;
    // The result is ignored here: a target without a CanvasGroup still gets its flash and
    // callback, it just does not fade.
    PrepareTarget(type, target);
    PlayUnlockFx(type, target, parent, fxSpriteName, std::move(onChangeAction));
}

void ScreenOverlayFxPanel::ShowUnlockFxInQueue(UNLOCKFX_TYPE type, engine::SceneObject& target,
                                               engine::SceneObject& parent, const std::string& fxSpriteName,
                                               float size) {
    sizeAdjust = size;
    // The target takes its starting look now, not when its turn comes, so one that is to appear
    // stays hidden while it waits in the queue. A missing CanvasGroup is reported but the flash is
    // queued all the same.
    if (!PrepareTarget(type, target)) engine::Log::Error("Target require CanvasGroup component");
    auto* queue = queueTask.Get();
    if (!queue) return;
    engine::Ref<ScreenOverlayFxPanel> self(this);
    // The task may run much later, so it holds Refs and skips the flash if the panel, the target
    // or the parent has been destroyed by then.
    engine::Ref<engine::SceneObject> onto(&target), under(&parent);
    queue->PushQueueTask([self, type, onto, under, fxSpriteName] {
        if (auto* panel = self.Get(); panel && onto && under)
            panel->PlayUnlockFx(type, *onto, *under, fxSpriteName, {});
    });
}

void ScreenOverlayFxPanel::PlayUnlockFx(UNLOCKFX_TYPE type, engine::SceneObject& target, engine::SceneObject& parent,
                                        const std::string& fxSpriteName, Callback onChangeAction) {
    UnlockFx* fx = unlockFxPool.GetObject(&Owner());
    if (!fx) return;
    // Only a sprite the catalogue knows replaces the template's own picture.
    std::string sprite;
    if (auto catalogue = ResourceManager::Instance();
        singleton::Exists(catalogue) && catalogue->GetSprite(fxSpriteName))
        sprite = ResourceManager::SpriteName(fxSpriteName);
    fx->Show(type, target, parent, sprite, std::move(onChangeAction));
    // Must follow Show, which sets the scale back to 1.
    fx->Owner().SetLocalScale({sizeAdjust, sizeAdjust});
    GameUtilSound::PlaySound("Unlock");
}

// Makes the copy at the target's present world position and returns the number ShowMoveFx needs.
// Numbers count up from 0 and are not reused, so an old one cannot reach a newer copy.
int ScreenOverlayFxPanel::RegisteMoveFx(engine::SceneObject& target, engine::SceneObject& parent) {
    engine::SceneObject& copy = engine::CopyObject(target, &parent);
    copy.SetPosition(target.Position());
    const int id = moveFxCount++;
    moveFxDict[id] = &copy;
    return id;
}

void ScreenOverlayFxPanel::ShowMoveFx(int id, engine::Vec2 pos, float duration, float delay, Callback oncomeplete) {
    auto it = moveFxDict.find(id);
    // An unknown number, or a copy already destroyed, ends here without calling the callback.
    if (it == moveFxDict.end() || !it->second) return;
    engine::Ref<engine::SceneObject> copy = it->second;
    engine::Tweens::MoveWorld(*copy, pos, duration)
        .SetDelay(delay)
        .SetRealTime()
        .OnComplete([copy, done = std::move(oncomeplete)] {
            engine::Log::Info("Animation End 1");
            if (done) done();
            // The callback runs on arrival; the copy stays visible for one more real second before
            // it is destroyed. The Ref covers a copy that something else removes in between.
            if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner))
                runner->ExecuteDelayInRealTime(1, [copy] {
                    if (auto* o = copy.Get()) o->Destroy();
                });
        });
}
