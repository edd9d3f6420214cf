/*
 * Plays a reward as particle bursts that fly into the top bar's icons, timed by the real clock.
 * Show starts a burst for each non-zero currency; ShowOne sets its label and particle limit, and
 * PlayParticleFx restarts the system and books the flight on the shared runner. After the delay
 * MoveToTask moves the particles by hand as a routine of the panel, while the bar is unlocked.
 * Init has to run first, since it fetches the icon rectangles the flights aim at.
 */
#include "screens/ResourceFxPanel.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/FormatUtil.h"
#include "foundation/WidgetServices.h"
#include "screens/TopResourceBar.h"

namespace {

double RealNow() { return engine::Engine::Current().GetTime().realTime; }

// The centre of a rectangle, in canvas space.
engine::Vec2 CanvasCentre(const engine::RectTransform& rect) { return rect.CanvasRect().Center(); }

}  // namespace

void ResourceFxPanel::Init() {
    BaseUIPanel::Init();
    if (auto bar = TopResourceBar::Instance(); singleton::Exists(bar)) {
        goldResourceRect = bar->goldIconRec;
        crystalResourceRect = bar->crystalIconRec;
        gemResourceRect = bar->gemIconRec;
    }
}

void ResourceFxPanel::Show(RewardConfig reward) {
    BaseUIPanel::Show();
    // Ends sounds and flights still running from an earlier reward, so it has to come before the
    // new routines start.
    StopAllRoutines();
    bool flies = false;
    if (reward.gold != 0) ShowGold(reward.gold), flies = true;
    if (reward.crystal != 0) ShowCrystal(reward.crystal), flies = true;
    if (reward.gem != 0) ShowGem(reward.gem), flies = true;
    // A reward with nothing to fly (coins only) has no burst whose flight would unlock the bar.
    if (!flies) UnlockTopBar();
    // One run of sounds goes with the burst and a second with the flight. A run takes about 9 x
    // 0.05 = 0.45 s, so the first is over before the second begins at 1 s.
    StartRoutine(SoundTask());
    engine::Ref<ResourceFxPanel> self(this);
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner))
        runner->ExecuteDelayInRealTime(kFlyDelay, [self] {
            if (ResourceFxPanel* panel = self.Get()) panel->StartRoutine(panel->SoundTask());
        });
}

void ResourceFxPanel::ShowGold(int64_t quantity) {
    ShowOne(goldTx, "ShowGold", goldParticle, goldResourceRect, quantity);
}

void ResourceFxPanel::ShowCrystal(int64_t quantity) {
    ShowOne(crystalTx, "ShowCrystal", crystalParticle, crystalResourceRect, quantity);
}

void ResourceFxPanel::ShowGem(int64_t quantity) { ShowOne(gemTx, "ShowGem", gemParticle, gemResourceRect, quantity); }

void ResourceFxPanel::ShowOne(const engine::Ref<engine::Label>& label, const char* trigger,
                              const engine::Ref<engine::ParticleSystem>& particles,
                              const engine::Ref<engine::RectTransform>& target, int64_t quantity) {
    if (engine::Label* l = label.Get()) {
        l->SetText("+" + FormatUtil::FormatNumber(static_cast<double>(quantity)));
        // Each label animates on its own, so two currencies of one reward show together.
        if (auto* a = l->GetComponent<engine::Animator>()) a->SetTrigger(trigger);
    }
    // Clamped while still 64-bit, so a huge quantity cannot overflow the int and a negative one
    // becomes 0. It is set before PlayParticleFx restarts the system, so the new burst starts
    // under this limit.
    if (engine::ParticleSystem* ps = particles.Get())
        ps->maxParticles = static_cast<int>(std::clamp<int64_t>(quantity, 0, 1'000'000));
    // The target is taken now: where the icon is when the burst starts.
    const engine::RectTransform* rect = target.Get();
    PlayParticleFx(particles, rect ? CanvasCentre(*rect) : engine::Vec2{});
}

void ResourceFxPanel::PlayParticleFx(const engine::Ref<engine::ParticleSystem>& particleFx, engine::Vec2 target) {
    if (engine::ParticleSystem* ps = particleFx.Get()) ps->Restart();
    engine::Ref<ResourceFxPanel> self(this);
    engine::Ref<engine::ParticleSystem> fx = particleFx;
    // On the shared runner, not the panel: a new fly-in stops the panel's routines but not these.
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner))
        runner->ExecuteDelayInRealTime(kFlyDelay, [self, fx, target] {
            if (ResourceFxPanel* panel = self.Get()) panel->StartRoutine(panel->MoveToTask(fx, target, kFlyTime));
            // Runs even when the panel is gone, so the bar does not stay locked.
            UnlockTopBar();
        });
}

void ResourceFxPanel::UnlockTopBar() {
    if (auto bar = TopResourceBar::Instance(); singleton::Exists(bar)) bar->SetLockChange(false);
}

engine::Routine ResourceFxPanel::MoveToTask(engine::Ref<engine::ParticleSystem> particleFx, engine::Vec2 target,
                                            float duration) {
    engine::ParticleSystem* ps = particleFx.Get();
    if (!ps) co_return;
    std::vector<engine::Particle>& particles = ps->EditParticles();
    const int n = static_cast<int>(particles.size());
    // Past this check n is at least 2, which keeps the division by n and startTime.back() below
    // valid.
    if (n < 2) {
        ps->Stop();
        co_return;
    }
    // Read once; each tick only writes. Several flights (gold and gems) may run together.
    const double stagger = kStaggerTime / static_cast<double>(n);
    const double t0 = RealNow();
    std::vector<engine::Vec2> start(static_cast<std::size_t>(n));
    std::vector<double> startTime(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < start.size(); ++i) {
        start[i] = particles[i].position;
        startTime[i] = t0 + stagger * static_cast<double>(i);
        particles[i].velocity = {};  // steered from here on
    }
    // The target in the particles' own space (the system simulates in its object's space).
    engine::Vec2 goal = target;
    if (auto* rect = ps->GetComponent<engine::RectTransform>()) goal = rect->ToCanvas().Inverse().Apply(target);
    const double lastStart = startTime.back();
    while (true) {
        // The system can vanish during the wait and its particle list can change length, so both
        // are fetched again each tick and only indices present in both lists are used.
        ps = particleFx.Get();
        if (!ps) co_return;
        std::vector<engine::Particle>& live = ps->EditParticles();
        const double now = RealNow();
        const std::size_t count = std::min(live.size(), start.size());
        for (std::size_t i = 0; i < count; ++i) {
            // With 100 particles stagger is 0.008 s, so on the first tick particle 0 has p of
            // about 0.008 / 0.3 = 0.027. Particles still waiting have a negative p, which the
            // easing clamps to 0, holding them at their start.
            const float p = static_cast<float>((now - startTime[i] + stagger) / duration);
            const float e = std::clamp(GetCurrentValue(p), 0.f, 1.f);
            live[i].position = start[i] + (goal - start[i]) * e;
            live[i].velocity = {};
            if (p >= 0.95f) live[i].size = 0;
        }
        // The last of 100 particles has its startTime 0.792 s after t0, so the loop ends at about
        // 1.09 s.
        if (now - lastStart > duration) {
            ps->Stop();
            co_return;
        }
        auto wait = engine::WaitRealSeconds(0.016f);
        co_await wait;
    }
}

engine::Routine ResourceFxPanel::SoundTask() {
    for (int i = 0; i < kCoinSoundCount; ++i) {
        WidgetServices::PlaySound("CoinGoldRewardFx");
        auto wait = engine::WaitRealSeconds(kCoinSoundGap);
        co_await wait;
    }
}

float ResourceFxPanel::GetCurrentValue(float curPercent) const {
    const float t = std::clamp(curPercent, 0.f, 1.f);
    // De Casteljau over the second coordinates.
    const float a = engine::Lerp(Ps.y, P1.y, t), b = engine::Lerp(P1.y, P2.y, t), c = engine::Lerp(P2.y, Pe.y, t);
    // With second coordinates 0, 0, 0.5 and 1, t = 0.5 gives a = 0, b = 0.25, c = 0.75, then d =
    // 0.125, e = 0.5 and a result of 0.3125.
    const float d = engine::Lerp(a, b, t), e = engine::Lerp(b, c, t);
    return engine::Lerp(d, e, t);
}
