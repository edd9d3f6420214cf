#pragma once
// The effect layer over the whole interface: a ripple where the player touches, an unlock flash
// that makes a target appear or disappear, and copies of interface objects that fly to a point.
// None of it changes game state; all of it runs on real time.
#include <functional>
#include <map>
#include <string>

#include <boost/describe/enum.hpp>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "foundation/ObjectPool.h"
#include "foundation/QueueTasks.h"
#include "foundation/UIPanelSingleton.h"

enum class UNLOCKFX_TYPE : uint8_t { TARGET_APPEAR = 0, TARGET_DISAPPEAR = 1 };
BOOST_DESCRIBE_ENUM(UNLOCKFX_TYPE, TARGET_APPEAR, TARGET_DISAPPEAR)

// One ripple: restarts its sparks, plays its "Show" animation and goes back to its pool half a
// second later.
class TouchFx : public engine::Component, public ObjectPoolBehavior<TouchFx> {
public:
    void Show();
    void OnInstantiate(ObjectPool<TouchFx>* pool) override { myPool = pool; }
    void OnGetOutOfPool() override;
    void OnBackToPool() override;

    static void Describe(engine::Fields<TouchFx>& f) {
        f.Add("particle", &TouchFx::particle);
        f.Add("ring", &TouchFx::ring);
    }

    engine::Ref<engine::ParticleSystem> particle;  // optional
    engine::Ref<engine::SceneObject> ring;

private:
    engine::Routine ReturnAfter(float seconds);
    ObjectPool<TouchFx>* myPool = nullptr;  // the panel's pool, which outlives its objects
};

// One unlock flash over a target. Its "Show" animation calls SetShowHideTarget at the moment the
// target should change, then it returns to its pool.
class UnlockFx : public engine::Component, public ObjectPoolBehavior<UnlockFx> {
public:
    void Show(UNLOCKFX_TYPE type, engine::SceneObject& target, engine::SceneObject& parent,
              const std::string& displaySprite, std::function<void()> onChangeAction);
    void SetShowHideTarget();
    void SetShowTarget(bool isShow);
    void OnInstantiate(ObjectPool<UnlockFx>* pool) override { myPool = pool; }
    void OnGetOutOfPool() override { Owner().SetActive(true); }
    void OnBackToPool() override;
    void OnCreate() override;
    void OnUpdate() override;
    bool IsShowing() const { return isShowing; }

    static void Describe(engine::Fields<UnlockFx>& f) { f.Add("fxImage", &UnlockFx::fxImage); }

    engine::Ref<engine::Image> fxImage;

private:
    engine::Routine ReturnAfter(float seconds);
    engine::Ref<engine::SceneObject> target;
    ObjectPool<UnlockFx>* myPool = nullptr;
    bool isShowing = false;
    UNLOCKFX_TYPE type = UNLOCKFX_TYPE::TARGET_APPEAR;
    std::function<void()> onChanged;
};

class ScreenOverlayFxPanel : public UIPanelSingleton<ScreenOverlayFxPanel> {
public:
    using Callback = std::function<void()>;
    // Template paths of the two pooled effects, used when the catalogue does not name them.
    static constexpr const char* kTouchFx = "ui/fx/TouchFx";
    static constexpr const char* kUnlockFx = "ui/fx/UnlockFx";

    // Whether the player's effects setting is on; the settings install it.
    static std::function<bool()>& EffectsSetting();

    void Init() override;
    void OnUpdate() override;
    void ShowTouchFx(engine::Vec2 screenPosition);
    engine::Vec2 ConvertToCanvasPosition(engine::Vec2 screenPosition) const;
    void ShowUnlockFx(UNLOCKFX_TYPE type, engine::SceneObject& target, engine::SceneObject& parent,
                      const std::string& fxSpriteName, Callback onChangeAction, float sizeAdjust);
    void ShowUnlockFxInQueue(UNLOCKFX_TYPE type, engine::SceneObject& target, engine::SceneObject& parent,
                             const std::string& fxSpriteName, float sizeAdjust);
    void PlayUnlockFx(UNLOCKFX_TYPE type, engine::SceneObject& target, engine::SceneObject& parent,
                      const std::string& fxSpriteName, Callback onChangeAction);
    int RegisteMoveFx(engine::SceneObject& target, engine::SceneObject& parent);
    void ShowMoveFx(int id, engine::Vec2 pos, float duration, float delay, Callback oncomeplete);

    static void Describe(engine::Fields<ScreenOverlayFxPanel>& f) {
        f.Inherit<BaseUIPanel>();
        f.Add("queueTask", &ScreenOverlayFxPanel::queueTask);
    }

    engine::Ref<QueueTasks> queueTask;

private:
    static bool EffectsOn();
    ObjectPool<TouchFx> touchFxPool;
    ObjectPool<UnlockFx> unlockFxPool;
    std::map<int, engine::Ref<engine::SceneObject>> moveFxDict;
    int moveFxCount = 0;
    float sizeAdjust = 1;
};
