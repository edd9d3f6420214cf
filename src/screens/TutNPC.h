#pragma once
// One talking character of the tutorial panel, at the left or the right edge of the screen. A talk
// slides the character in and fades its dialogue box up, types each line, waits for a tap on the
// screen after each, then slides the character out and runs the talk's completion. Everything
// moves on real time, and the character's rig is stepped by hand on real time as well, so a talk
// plays while the battle is paused.
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Tweens.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Label;
class Rig;
class SceneObject;
}  // namespace engine
class DialogText;

class TutNPC : public engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr float kSlideTime = 0.45f;    // real seconds of the slide in or out
    static constexpr float kTypeSpeed = 45.f;     // letters a real second
    static constexpr float kStepTime = 0.02f;     // the rig's real-time stride
    static constexpr float kHiddenOffset = 1000;  // anchored x of a character off the screen

    engine::Ref<engine::Label> npcNameTx;
    engine::Ref<DialogText> dialogTx;
    engine::Ref<engine::SceneObject> dailogGroup;  // carries a CanvasGroup
    engine::Ref<engine::SceneObject> npcHolder;    // carries a RectTransform
    engine::Ref<engine::Rig> skeletonAni;
    engine::Ref<engine::Button> screenTouchBt;
    engine::Ref<engine::SceneObject> nextMark;  // the "tap on" arrow, shown between lines

    void StartTalk(std::vector<std::string> dialogList, const std::string& npcName, bool isLeftSide, Action onDone,
                   const std::string& specialAni);
    void SetShow(bool isShow);
    void CheckTalk();
    void Talk(const std::string& dialog);
    void OnScreenTouchClick() { CheckTalk(); }

    bool IsShowing() const { return isShowing; }
    bool IsSpeaking() const { return isSpeaking; }
    bool IsInAnimation() const { return isInAnimation; }
    int CurIndex() const { return curIndex; }
    const std::string& NpcName() const { return npcName; }

    void OnCreate() override;

    static void Describe(engine::Fields<TutNPC>& f);

private:
    engine::Routine StepSkeleton();
    void OnSlideEnd(bool isShow);
    void SetNextMark(bool visible);

    std::vector<std::string> dialogList;
    std::string npcName;
    bool isLeftSide = true;
    Action onDone;
    bool isShowing = false;
    bool isSpeaking = false;
    bool isInAnimation = false;
    int curIndex = -1;
    std::string specialAni;
    engine::RoutineHandle stepRoutine;
    int slide_ = 0;  // counts slides, so the end of an overtaken one does nothing
    engine::Tween slideTween_, fadeTween_;
};
