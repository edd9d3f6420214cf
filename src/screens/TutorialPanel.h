#pragma once
// The overlay on which the scripted tutorials play. While one runs the back key does nothing and
// the advert banner stays away; the panel lets one of its two characters talk, points at one
// target with a hand and a spotlight, and tells the tutorial listeners (the gated buttons) which
// target is meant, so that only that target's button works. It draws on the "Tut" layer, above
// screens and popups, since steps point at buttons of popups too.
#include <functional>
#include <string>

#include "data/ProgressTypes.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "foundation/UIPanelSingleton.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
}  // namespace engine
class TutNPC;

class TutorialPanel : public UIPanelSingleton<TutorialPanel> {
public:
    using Action = std::function<void()>;
    using Listener = std::function<void(TUTORIAL tut, engine::Ref<engine::SceneObject> curTarget, bool show)>;

    // The advert manager's banner block: set (and the banner hidden) while a tutorial talks or
    // points, cleared when it finishes. Bound by the adverts; unbound, nothing happens.
    static inline std::function<void(bool isBlock)> setBannerTutBlock;

    static constexpr float kShadowMoveTime = 0.25f;
    static constexpr float kShadowHideTime = 0.45f;

    engine::Ref<engine::SceneObject> handImg;
    engine::Ref<engine::Animator> handAnimator;  // the bool "IsShowHand"
    engine::Ref<engine::Image> tutShadow;        // the spotlight; its object carries a CanvasGroup
    engine::Ref<TutNPC> leftNpc;
    engine::Ref<TutNPC> rightNpc;
    float tutShadowHideScale = 5;
    float tutShadowShowScale = 2;

    void StartTut(TUTORIAL tut);
    void ShowNPC(TUTORIAL tut, const std::string& npcName, bool isLeftSide, Action onComplete = {},
                 const std::string& specialAni = {});
    void NextStep(TUTORIAL tut, engine::SceneObject* target);
    void DoneStep(TUTORIAL tut);
    void FinishTut(TUTORIAL tut);
    void ShowNPCGuide(NPC_GUIDE guide, const std::string& npcName, bool isLeftSide, engine::SceneObject* handTarget,
                      Action onComplete = {});

    bool IsNpcShowing() const;
    bool IsInTut() const { return isInTut; }
    bool IsInTut(TUTORIAL tut) const { return isInTut && curTut == tut; }
    TUTORIAL CurTut() const { return curTut; }
    engine::SceneObject* CurTarget() const { return curTarget.Get(); }
    int NpcTalkIndex() const { return npcTalkIndex; }
    bool IsShowHand() const { return isShowHand; }
    bool IsShowShadow() const { return isShowShadow; }

    void ShowHand(engine::SceneObject* target);
    void HideHand();
    void ShowTutShadow(engine::SceneObject* target);
    void HideTutShadow();

    // The listeners are the tutorial gate's signal, which every ButtonUtilities joins at creation.
    static engine::SignalSlot AddListener(const engine::Object& owner, Listener listener);
    static void RemoveListener(engine::SignalSlot slot);
    void NoticeListener(bool isShow);

    void OnLateUpdate() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<TutorialPanel>& f);

protected:
    void OnSingletonCreate() override;

private:
    // The point of the panel's own space at the centre of the target's rectangle.
    bool TargetPoint(const engine::SceneObject& target, engine::Vec2& out) const;
    void SetShadowAlpha(float alpha);
    float ShadowAlpha() const;
    void SetShadowBlocks(bool blocks);
    static void BlockBanner(bool isBlock);

    TUTORIAL curTut = TUTORIAL::NONE;
    engine::Ref<engine::SceneObject> curTarget;
    engine::Ref<engine::SceneObject> handTarget_;  // what the hand and the settled spotlight follow
    bool isInTut = false;
    bool isShowHand = true;
    bool isShowShadow = false;
    int npcTalkIndex = 0;
    bool shadowSettled_ = false;  // the spotlight has narrowed onto the hand's target
    engine::Tween shadowTween_;
};

void RegisterTutorialComponents();
