/*
 * Carries out the steps of a tutorial on screen and reports them to listeners. StartTut sets the
 * current tutorial, ShowNPC and NextStep present a talk or point at a target, DoneStep takes the
 * hand away and FinishTut records the end. Hand and spotlight share one target: ShowHand and
 * HideHand set it and start the spotlight's tween, and OnLateUpdate keeps them on it. Hooks bound
 * at creation let the interface manager and the battle ask whether a tutorial is running.
 */
#include "screens/TutorialPanel.h"

#include <utility>

#include "data/EnumName.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/UIManager.h"
#include "foundation/WidgetServices.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkTutScript.h"
#include "screens/TutNPC.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;

void TutorialPanel::Describe(engine::Fields<TutorialPanel>& f) {
    f.Inherit<BaseUIPanel>();
    f.Add("handImg", &TutorialPanel::handImg);
    f.Add("handAnimator", &TutorialPanel::handAnimator);
    f.Add("tutShadow", &TutorialPanel::tutShadow);
    f.Add("leftNpc", &TutorialPanel::leftNpc);
    f.Add("rightNpc", &TutorialPanel::rightNpc);
    f.Add("tutShadowHideScale", &TutorialPanel::tutShadowHideScale);
    f.Add("tutShadowShowScale", &TutorialPanel::tutShadowShowScale);
}

void TutorialPanel::OnSingletonCreate() {
    if (auto manager = UIManager::Instance(); singleton::Exists(manager)) {
        // The hooks hold a Ref and not a bare pointer, so once the panel is gone they answer
        // false.
        Ref<TutorialPanel> self(this);
        manager->SetTutorialCheck([self] { return self && self->IsInTut(); });
    }
    Ref<TutorialPanel> self(this);
    GameController::BattleSteps& steps = GameController::GetBattleSteps();
    steps.isInTut = [self](TUTORIAL tut) { return self && self->IsInTut(tut); };
    steps.isAnyTutRunning = [self] { return self && self->IsInTut(); };
    if (SceneObject* shadow = tutShadow ? &tutShadow->Owner() : nullptr) {
        // The same state HideTutShadow ends in: hide scale, fully transparent and letting taps
        // through. ShowTutShadow counts on it for the first spotlight.
        shadow->SetLocalScale({tutShadowHideScale, tutShadowHideScale});
        SetShadowAlpha(0);
        SetShadowBlocks(false);
    }
    if (auto* a = handAnimator.Get()) a->realTime = true;
}

void TutorialPanel::OnDestroy() {
    // A reloaded scene makes a new panel, which binds these again.
    GameController::BattleSteps& steps = GameController::GetBattleSteps();
    // If the new panel is already the instance, the hooks belong to it, and clearing them here
    // would cut the battle off from the running tutorial.
    if (Instance().Get() == this) {
        steps.isInTut = {};
        steps.isAnyTutRunning = {};
    }
}

void TutorialPanel::BlockBanner(bool isBlock) {
    if (setBannerTutBlock) setBannerTutBlock(isBlock);
}

engine::SignalSlot TutorialPanel::AddListener(const engine::Object& owner, Listener listener) {
    return WidgetServices::TutorialState().Add(owner, std::move(listener));
}

void TutorialPanel::RemoveListener(engine::SignalSlot slot) { WidgetServices::TutorialState().Remove(slot); }

// Listeners receive curTut and curTarget as they stand at this moment, so StartTut and NextStep
// set their fields before calling.
void TutorialPanel::NoticeListener(bool isShow) { WidgetServices::TutorialState().Emit(curTut, curTarget, isShow); }

// ---- the tutorial's course ------------------------------------------------------------------------

void TutorialPanel::StartTut(TUTORIAL tut) {
    Show();
    BlockBanner(true);
    curTut = tut;
    isInTut = true;
    npcTalkIndex = 0;
    NoticeListener(true);
}

void TutorialPanel::ShowNPC(TUTORIAL tut, const std::string& npcName, bool isLeftSide, Action onComplete,
                            const std::string& specialAni) {
    Show();
    BlockBanner(true);
    HideHand();
    // Talks are numbered from 1 in the order they are shown, because StartTut resets the counter
    // to 0. The second ShowNPC of a tutorial asks for the key "TUT_", the tutorial's name and
    // "_2", so adding or reordering talks shifts which texts appear.
    ++npcTalkIndex;
    std::vector<std::string> lines =
        GamePlayUtil::GetTutDialogList("TUT_" + EnumName(tut) + "_" + std::to_string(npcTalkIndex));
    Ref<TutorialPanel> self(this);
    // The panel is looked up only after onComplete has run, since that call may lead to its
    // destruction.
    auto completion = [self, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        TutorialPanel* panel = self.Get();
        if (!panel) return;
        panel->Hide();
        panel->NoticeListener(false);
    };
    // Without this character the completion runs at once, so whatever waits for it still goes on.
    if (TutNPC* npc = (isLeftSide ? leftNpc : rightNpc).Get())
        npc->StartTalk(std::move(lines), npcName, isLeftSide, std::move(completion), specialAni);
    else
        completion();
    NoticeListener(true);
}

void TutorialPanel::NextStep(TUTORIAL tut, SceneObject* target) {
    Show();
    // A step for another tutorial leaves the target, the hand and the listeners as they are,
    // though the panel has been shown by then.
    if (tut != curTut) {
        engine::Log::Error("Wrong tut");
        return;
    }
    curTarget = target;
    ShowHand(target);
    NoticeListener(true);
}

void TutorialPanel::DoneStep(TUTORIAL tut) {
    // A mismatch is only logged here; the hand goes away in either case.
    if (tut != curTut) engine::Log::Error("Wrong tut");
    HideHand();
    NoticeListener(false);
}

void TutorialPanel::FinishTut(TUTORIAL tut) {
    // Comes before the check, so the banner is released even when the tutorial does not match.
    BlockBanner(false);
    if (tut != curTut) {
        engine::Log::Error("Wrong tut");
        return;
    }
    // Lowered first, so isInTut is already false while GamePlayUtil::FinishTut and the listeners
    // run.
    isInTut = false;
    HideHand();
    GamePlayUtil::FinishTut(curTut);
    NoticeListener(false);
    if (IsInited()) Hide();
}

void TutorialPanel::ShowNPCGuide(NPC_GUIDE guide, const std::string& npcName, bool isLeftSide, SceneObject*,
                                 Action onComplete) {
    BlockBanner(true);
    // A guide already done skips the talk and goes straight to onComplete. Unlike ShowNPC, a guide
    // leaves the talk counter alone and sends no notice to listeners.
    if (!GamePlayUtil::userData().tutData.IsDoneGuide(guide)) {
        Ref<TutorialPanel> self(this);
        auto completion = [self, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            if (TutorialPanel* panel = self.Get(); panel && panel->IsInited()) panel->Hide();
        };
        if (TutNPC* npc = (isLeftSide ? leftNpc : rightNpc).Get())
            npc->StartTalk(GamePlayUtil::GetNPCGuideDialogList(guide), npcName, isLeftSide, std::move(completion), {});
        else
            completion();
        return;
    }
    if (onComplete) onComplete();
    if (IsShow() && isShowHand) HideHand();
}

bool TutorialPanel::IsNpcShowing() const {
    const TutNPC* left = leftNpc.Get();
    const TutNPC* right = rightNpc.Get();
    return (left && left->IsShowing()) || (right && right->IsShowing());
}

// ---- the hand and the spotlight -----------------------------------------------------------------

bool TutorialPanel::TargetPoint(const SceneObject& target, Vec2& out) const {
    // Takes the target's centre to world space, brings it back through the inverse of the panel's
    // matrix and subtracts the panel's own centre. A centre at (300, 200) in panel space, with the
    // panel's at (100, 50), gives (200, 150). If either transform is missing, out stays untouched
    // and the result is false.
    const auto* rect = target.GetComponent<engine::RectTransform>();
    const auto* own = GetComponent<engine::RectTransform>();
    if (!rect || !own) return false;
    // Both sit under the interface's one root, so their world matrices share a space.
    const Vec2 world = target.WorldMatrix().Apply(rect->LocalRect().Center());
    // Children of the panel are anchored at its centre.
    out = Owner().WorldMatrix().Inverse().Apply(world) - own->LocalRect().Center();
    return true;
}

void TutorialPanel::ShowHand(SceneObject* target) {
    if (!target) return;
    isShowHand = true;
    handTarget_ = target;
    if (SceneObject* hand = handImg.Get()) {
        Vec2 point;
        if (auto* rect = hand->GetComponent<engine::RectTransform>(); rect && TargetPoint(*target, point))
            rect->anchoredPosition = point;
    }
    if (auto* a = handAnimator.Get()) a->SetBool("IsShowHand", true);
    ShowTutShadow(target);
}

void TutorialPanel::HideHand() {
    isShowHand = false;
    // With the target emptied, OnLateUpdate stops moving the hand.
    handTarget_ = {};
    if (auto* a = handAnimator.Get()) a->SetBool("IsShowHand", false);
    HideTutShadow();
}

// A target may still be settling into its layout (a row made this frame, a list scrolling), so the
// hand, and the spotlight once it has narrowed, stay on it.
void TutorialPanel::OnLateUpdate() {
    const SceneObject* target = handTarget_.Get();
    // A target destroyed meanwhile reads as null here, and the hand then stays where it last was.
    if (!isShowHand || !target) return;
    Vec2 point;
    if (!TargetPoint(*target, point)) return;
    if (SceneObject* hand = handImg.Get())
        if (auto* rect = hand->GetComponent<engine::RectTransform>()) rect->anchoredPosition = point;
    // While the tween runs it moves the spotlight itself; writing the position here too would make
    // it jump straight to the target.
    if (shadowSettled_ && tutShadow)
        if (auto* rect = tutShadow->GetComponent<engine::RectTransform>()) rect->anchoredPosition = point;
}

float TutorialPanel::ShadowAlpha() const {
    const auto* group = tutShadow ? tutShadow->GetComponent<engine::CanvasGroup>() : nullptr;
    return group ? group->alpha : 0.f;
}

void TutorialPanel::SetShadowAlpha(float alpha) {
    if (auto* group = tutShadow ? tutShadow->GetComponent<engine::CanvasGroup>() : nullptr) group->alpha = alpha;
}

// The dark ring around the light takes the taps that miss the target, so that nothing else can be
// touched while a step points; while the spotlight is away it lets everything through.
void TutorialPanel::SetShadowBlocks(bool blocks) {
    if (auto* group = tutShadow ? tutShadow->GetComponent<engine::CanvasGroup>() : nullptr)
        group->blocksRaycasts = blocks;
}

void TutorialPanel::ShowTutShadow(SceneObject* target) {
    engine::Image* image = tutShadow.Get();
    if (!image || !target) return;
    SceneObject& shadow = image->Owner();
    auto* rect = shadow.GetComponent<engine::RectTransform>();
    if (!rect) return;
    shadowTween_.Kill();
    shadowSettled_ = false;
    // Blocks from the first moment, so taps during the narrowing are already caught.
    SetShadowBlocks(true);
    Ref<TutorialPanel> self(this);
    Ref<engine::RectTransform> shadowRect(rect);
    Ref<SceneObject> targetRef(target);
    engine::Tween seq = engine::Tweens::Sequence();
    // A spotlight already in place first widens where it stands and then narrows onto the new
    // target, taking kShadowMoveTime twice. Otherwise it starts wide at the panel's centre. The
    // flag changes only when a sequence finishes, so a spotlight interrupted on its first way in
    // still counts as hidden and starts from the centre again.
    if (isShowShadow) {
        seq.Append(engine::Tweens::Scale(shadow, {tutShadowHideScale, tutShadowHideScale}, kShadowMoveTime));
    } else {
        rect->anchoredPosition = {};
        shadow.SetLocalScale({tutShadowHideScale, tutShadowHideScale});
    }
    // The fade starts from the present alpha, so an interrupted one does not flash. From 0.4,
    // halfway gives 0.4 + 0.6 * 0.5 = 0.7.
    const float startAlpha = ShadowAlpha();
    // The move starts when the narrowing does and aims at wherever the target is by then.
    auto from = std::make_shared<Vec2>();
    seq.Append(engine::Tweens::Scale(shadow, {tutShadowShowScale, tutShadowShowScale}, kShadowMoveTime)
                   .OnStart([shadowRect, from] {
                       if (shadowRect) *from = shadowRect->anchoredPosition;
                   }));
    // The aim is worked out anew at each step, so a moving target is still met at t = 1. From (0,
    // 0) towards (200, 100), t = 0.25 gives (50, 25). If the target disappears, the position stays
    // put while the alpha goes on rising.
    seq.Join(engine::Tweens::Progress(
        [self, shadowRect, targetRef, from, startAlpha](float t) {
            TutorialPanel* panel = self.Get();
            engine::RectTransform* r = shadowRect.Get();
            if (!panel || !r) return;
            panel->SetShadowAlpha(startAlpha + (1 - startAlpha) * t);
            Vec2 to;
            if (const SceneObject* aim = targetRef.Get(); aim && panel->TargetPoint(*aim, to))
                r->anchoredPosition = *from + (to - *from) * t;
        },
        kShadowMoveTime));
    // From here OnLateUpdate takes over keeping the spotlight on the target.
    seq.AppendCallback([self] {
        if (TutorialPanel* panel = self.Get()) {
            panel->isShowShadow = true;
            panel->shadowSettled_ = true;
        }
    });
    seq.SetRealTime().SetOwner(*this);
    shadowTween_ = seq;
}

void TutorialPanel::HideTutShadow() {
    engine::Image* image = tutShadow.Get();
    if (!image) return;
    SceneObject& shadow = image->Owner();
    auto* rect = shadow.GetComponent<engine::RectTransform>();
    if (!rect) return;
    shadowTween_.Kill();
    shadowSettled_ = false;
    // Taps pass through as soon as hiding starts, without waiting for the fade.
    SetShadowBlocks(false);
    Ref<TutorialPanel> self(this);
    Ref<engine::RectTransform> shadowRect(rect);
    // Fixed once, since hiding follows no target: the light returns to the panel's centre, where
    // ShowTutShadow begins. From (200, 100), t = 0.25 gives (150, 75).
    const Vec2 from = rect->anchoredPosition;
    const float startAlpha = ShadowAlpha();
    engine::Tween seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::Scale(shadow, {tutShadowHideScale, tutShadowHideScale}, kShadowHideTime));
    seq.Join(engine::Tweens::Progress(
        [self, shadowRect, from](float t) {
            if (auto* r = shadowRect.Get()) r->anchoredPosition = from * (1 - t);
        },
        kShadowHideTime));
    // The fade has its own length, kShadowMoveTime, while scale and position take kShadowHideTime.
    seq.Join(engine::Tweens::Progress(
        [self, startAlpha](float t) {
            if (TutorialPanel* panel = self.Get()) panel->SetShadowAlpha(startAlpha * (1 - t));
        },
        kShadowMoveTime));
    // Until this runs the spotlight still counts as shown, so a ShowTutShadow that interrupts the
    // hiding widens it from where it is and does not restart it at the centre.
    seq.AppendCallback([self] {
        if (TutorialPanel* panel = self.Get()) panel->isShowShadow = false;
    });
    seq.SetRealTime().SetOwner(*this);
    shadowTween_ = seq;
}

// Also registers the tutorial script's components, so one call covers the panel, its characters
// and the script.
void RegisterTutorialComponents() {
    engine::ComponentTypes::Register<TutorialPanel>("TutorialPanel");
    engine::ComponentTypes::Register<TutNPC>("TutNPC");
    RegisterTutScriptComponents();
}
