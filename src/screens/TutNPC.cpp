/*
 * Runs a talk as a chain of callbacks. StartTalk slides the character in, the end of the slide
 * calls CheckTalk, and CheckTalk types the next line or, when none is left, slides the character
 * out, which leads to the completion. Each tap also goes to CheckTalk, which ignores it while
 * isInAnimation or isSpeaking is set, so a line cannot be skipped halfway. A routine moves the rig
 * alongside until the last line is done.
 */
#include "screens/TutNPC.h"

#include <utility>

#include "engine/animation/Rig.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/DialogText.h"
#include "rules/RkTutScript.h"

using engine::Ref;

void TutNPC::Describe(engine::Fields<TutNPC>& f) {
    f.Add("npcNameTx", &TutNPC::npcNameTx);
    f.Add("dialogTx", &TutNPC::dialogTx);
    f.Add("dailogGroup", &TutNPC::dailogGroup);
    f.Add("npcHolder", &TutNPC::npcHolder);
    f.Add("skeletonAni", &TutNPC::skeletonAni);
    f.Add("screenTouchBt", &TutNPC::screenTouchBt);
    f.Add("nextMark", &TutNPC::nextMark);
}

void TutNPC::OnCreate() {
    if (engine::Button* bt = screenTouchBt.Get()) {
        bt->Owner().SetActive(false);
        bt->onClick.Add(*this, [this] { OnScreenTouchClick(); });
    }
    // The rig moves only when stepped, so that it keeps moving while the battle is paused.
    if (engine::Rig* rig = skeletonAni.Get()) rig->manual = true;
    SetNextMark(false);
}

void TutNPC::StartTalk(std::vector<std::string> lines, const std::string& name, bool leftSide, Action done,
                       const std::string& opening) {
    // The side is stored only after this call, which is harmless: a slide in ends at 0 from either
    // side, and only the slide out reads isLeftSide.
    SetShow(true);
    npcName = name;
    if (engine::Label* label = npcNameTx.Get()) label->SetText(npcName);
    isLeftSide = leftSide;
    dialogList = std::move(lines);
    onDone = std::move(done);
    specialAni = opening;
    if (DialogText* text = dialogTx.Get()) text->Clear();
    // CheckTalk raises the index before reading, so the first line is number 0.
    curIndex = -1;
    isSpeaking = false;
    SetNextMark(false);
    if (engine::Rig* rig = skeletonAni.Get()) rig->Play(specialAni.empty() ? "idle" : specialAni, false, 0);
    // A stepper left over from an earlier talk would advance the rig alongside the new one, making
    // it move at double speed.
    StopRoutine(stepRoutine);
    stepRoutine = StartRoutine(StepSkeleton());
}

void TutNPC::SetShow(bool isShow) {
    if (isShow) {
        isShowing = true;
        if (engine::Button* bt = screenTouchBt.Get()) bt->Owner().SetActive(true);
    }
    // Holds CheckTalk back until OnSlideEnd clears it.
    isInAnimation = true;
    slideTween_.Kill();
    fadeTween_.Kill();
    const int slide = ++slide_;
    // A slide out goes to -1000 for a left character and to 1000 for a right one, so each leaves
    // by its own edge.
    const float toX = isShow ? 0.f : (isLeftSide ? -kHiddenOffset : kHiddenOffset);
    engine::Ref<TutNPC> self(this);
    if (auto* rect = npcHolder ? npcHolder->GetComponent<engine::RectTransform>() : nullptr) {
        Ref<engine::RectTransform> r(rect);
        slideTween_ = engine::Tweens::To([r] { return r ? r->anchoredPosition.x : 0.f; },
                                         [r](float x) {
                                             if (auto* t = r.Get()) t->anchoredPosition.x = x;
                                         },
                                         toX, kSlideTime)
                          .SetEase(isShow ? engine::Ease::OutBack : engine::Ease::InCubic)
                          .SetRealTime()
                          .SetOwner(*this);
    }
    auto* group = dailogGroup ? dailogGroup->GetComponent<engine::CanvasGroup>() : nullptr;
    Ref<engine::CanvasGroup> g(group);
    // The end hangs on the fade, or on the delay in its place, and not on the slide. A character
    // without an npcHolder thus still reaches OnSlideEnd.
    auto onEnd = [self, slide, isShow] {
        if (TutNPC* npc = self.Get(); npc && npc->slide_ == slide) npc->OnSlideEnd(isShow);
    };
    if (!group) {
        // Without a box to fade the slide still takes its time, so taps meanwhile are ignored.
        fadeTween_ = engine::Tweens::Delay(kSlideTime);
        fadeTween_.SetRealTime().SetOwner(*this).OnComplete(onEnd);
        return;
    }
    fadeTween_ = engine::Tweens::To([g] { return g ? g->alpha : 0.f; },
                                    [g](float a) {
                                        if (auto* c = g.Get()) c->alpha = a;
                                    },
                                    isShow ? 1.f : 0.f, kSlideTime)
                     .SetEase(engine::Ease::OutQuad)
                     .SetRealTime()
                     .SetOwner(*this)
                     .OnComplete(onEnd);
}

void TutNPC::OnSlideEnd(bool isShow) {
    isInAnimation = false;
    if (isShow) {
        CheckTalk();
        return;
    }
    isShowing = false;
    if (engine::Button* bt = screenTouchBt.Get()) bt->Owner().SetActive(false);
    // Taken first: the completion may start the next talk of this very character.
    Action done = std::move(onDone);
    // A moved-from std::function is in an unspecified state. Emptying it makes sure that a later
    // slide out cannot run this completion a second time.
    onDone = {};
    if (done) done();
}

// With two lines, successive calls take curIndex from -1 to 0, to 1 and then to 2, which is past
// the end, so the talk closes. An empty list closes as soon as the character has slid in.
void TutNPC::CheckTalk() {
    if (isSpeaking || isInAnimation) return;
    if (!dialogList.empty()) {
        ++curIndex;
        if (curIndex < static_cast<int>(dialogList.size())) {
            Talk(dialogList[static_cast<std::size_t>(curIndex)]);
            return;
        }
    }
    // The rig stops here, so the character holds its pose while sliding out.
    StopRoutine(stepRoutine);
    stepRoutine = {};
    SetNextMark(false);
    SetShow(false);
}

void TutNPC::Talk(const std::string& dialog) {
    // Must come before the text starts: without a DialogText, typed runs inside this call and
    // clears the flag. Set afterwards, it would stay true and CheckTalk would ignore every tap.
    isSpeaking = true;
    SetNextMark(false);
    if (engine::Rig* rig = skeletonAni.Get()) {
        // Zadavu listens while its words appear; the others move their mouths.
        const std::string ani =
            npcName == RkTutScript::NPC_CHAR_ZADAVU ? "idle" : (specialAni.empty() ? "talk" : specialAni);
        rig->Play(ani, true);
    }
    engine::Ref<TutNPC> self(this);
    // Opens the way for the next tap. It is also called directly when there is no text to type, so
    // the talk still waits for a tap on each line.
    auto typed = [self] {
        TutNPC* npc = self.Get();
        if (!npc) return;
        npc->isSpeaking = false;
        npc->SetNextMark(true);
        if (engine::Rig* rig = npc->skeletonAni.Get()) rig->Play("idle", true);
    };
    if (DialogText* text = dialogTx.Get())
        text->ShowText(dialog, kTypeSpeed, typed);
    else
        typed();
}

engine::Routine TutNPC::StepSkeleton() {
    // The loop has no end of its own; StartTalk and CheckTalk stop it through stepRoutine.
    // Advancing 0.02 seconds for each wait of 0.02 real seconds keeps the rig close to its normal
    // speed.
    while (true) {
        if (engine::Rig* rig = skeletonAni.Get()) rig->Advance(kStepTime);
        auto wait = engine::WaitRealSeconds(kStepTime);
        co_await wait;
    }
}

void TutNPC::SetNextMark(bool visible) {
    if (engine::SceneObject* mark = nextMark.Get()) mark->SetActive(visible);
}
