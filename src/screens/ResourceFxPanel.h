#pragma once
// Turns a granted reward into a short show: a "+n" label and a burst of coins, gems or crystals,
// a run of coin sounds, and after a second the burst flies along an eased path into its icon on
// the top bar, which unlocks then and counts up while the coins arrive. The reward is already
// granted and saved when this plays; nothing here changes a balance.
#include <cstdint>
#include <vector>

#include "data/RewardConfig.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/UIPanelSingleton.h"

class ResourceFxPanel : public UIPanelSingleton<ResourceFxPanel> {
public:
    static constexpr float kFlyDelay = 1;        // real seconds between the burst and the flight
    static constexpr float kFlyTime = 0.3f;      // one particle's flight
    static constexpr float kStaggerTime = 0.8f;  // spread of the departures over the whole burst
    static constexpr int kCoinSoundCount = 9;
    static constexpr float kCoinSoundGap = 0.05f;

    void Init() override;
    // Plays the fly-in of a reward the caller has already granted and saved.
    void Show(RewardConfig reward);
    using BaseUIPanel::Show;
    void ShowGold(int64_t quantity);
    void ShowCrystal(int64_t quantity);
    void ShowGem(int64_t quantity);
    void PlayParticleFx(const engine::Ref<engine::ParticleSystem>& particleFx, engine::Vec2 target);
    engine::Routine MoveToTask(engine::Ref<engine::ParticleSystem> particleFx, engine::Vec2 target, float duration);
    engine::Routine SoundTask();
    // Eased progress of a flight: slow start, fast arrival.
    float GetCurrentValue(float curPercent) const;

    static void Describe(engine::Fields<ResourceFxPanel>& f) {
        f.Inherit<BaseUIPanel>();
        f.Add("goldTx", &ResourceFxPanel::goldTx);
        f.Add("goldParticle", &ResourceFxPanel::goldParticle);
        f.Add("crystalTx", &ResourceFxPanel::crystalTx);
        f.Add("crystalParticle", &ResourceFxPanel::crystalParticle);
        f.Add("gemTx", &ResourceFxPanel::gemTx);
        f.Add("gemParticle", &ResourceFxPanel::gemParticle);
    }

    engine::Ref<engine::Label> goldTx;
    engine::Ref<engine::ParticleSystem> goldParticle;
    engine::Ref<engine::Label> crystalTx;
    engine::Ref<engine::ParticleSystem> crystalParticle;
    engine::Ref<engine::Label> gemTx;
    engine::Ref<engine::ParticleSystem> gemParticle;

    engine::Ref<engine::RectTransform> goldResourceRect;
    engine::Ref<engine::RectTransform> crystalResourceRect;
    engine::Ref<engine::RectTransform> gemResourceRect;

    // The control points of the flight's easing curve; only their second coordinates shape it.
    engine::Vec2 Ps{0, 0}, Pe{1, 1}, P1{0.5f, 0}, P2{1, 0.5f};

private:
    void ShowOne(const engine::Ref<engine::Label>& label, const char* trigger,
                 const engine::Ref<engine::ParticleSystem>& particles, const engine::Ref<engine::RectTransform>& target,
                 int64_t quantity);
    static void UnlockTopBar();
};
