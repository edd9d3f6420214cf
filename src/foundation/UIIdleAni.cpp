/*
 * Builds one pass of the chosen animation as a tween sequence and starts the next from its
 * completion callback. SetFx begins or ends this loop by raising generation_, which each pass
 * compares with the number it was started with.
 */
#include "foundation/UIIdleAni.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

void UIIdleAni::SetFx(bool isEnable) {
    // The running pass finishes and does not come back.
    ++generation_;
    // Drawn once per call and handed on from pass to pass, so a button keeps the same pause until
    // the next SetFx.
    const float pause = engine::Engine::Current().GetRandom().Range(0.f, randomOffset);
    if (!isEnable) {
        sequence = engine::Tweens::Sequence().AppendInterval(pause).SetRealTime().SetOwner(*this);
        return;
    }
    // If enabling made this 1, a press makes it 2: the pass of 1 ends, finds 2 and does not
    // restart. The release starts a loop with 3.
    Play(generation_, pause);
}

void UIIdleAni::Play(uint32_t generation, float pause) {
    using engine::Tweens;
    engine::SceneObject& o = Owner();
    engine::Tween seq = Tweens::Sequence();
    seq.AppendInterval(pause);
    switch (type) {
        // With the default fields a pass takes 0.5 + 8 × 0.1 + 0.05 + 0.5 + 0.5 = 2.35 seconds
        // after the pause, at a timeScale of 1.
        case IDLE_ANI_TYPE::ZOOM_OUT_AND_SHAKE:
            seq.Append(Tweens::Scale(o, {scaleFactor, scaleFactor}, 0.5f));
            for (int i = 0; i < 4; ++i) {
                seq.Append(Tweens::Rotate(o, -angelFactor, 0.1f));
                seq.Append(Tweens::Rotate(o, angelFactor, 0.1f));
            }
            seq.Append(Tweens::Rotate(o, 0, 0.05f));
            seq.Append(Tweens::Scale(o, {1, 1}, 0.5f));
            seq.AppendInterval(intervalTime);
            break;
        case IDLE_ANI_TYPE::ZOOM_OUT:
            seq.Append(Tweens::Scale(o, {scaleFactor, scaleFactor}, 0.5f));
            seq.Append(Tweens::Scale(o, {1, 1}, 0.5f));
            seq.AppendInterval(1);
            break;
        case IDLE_ANI_TYPE::FADE_IN_OUT:
            if (o.GetComponent<engine::CanvasGroup>()) {
                engine::Ref<engine::SceneObject> self(&o);
                // The group is looked up anew at every step, so the fade copes with an object or
                // group that has gone.
                auto get = [self] {
                    auto* g = self ? self->GetComponent<engine::CanvasGroup>() : nullptr;
                    return g ? g->alpha : 1.f;
                };
                auto set = [self](float a) {
                    if (auto* g = self ? self->GetComponent<engine::CanvasGroup>() : nullptr) g->alpha = a;
                };
                seq.Append(
                    Tweens::To(std::function<float()>(get), std::function<void(float)>(set), 0.f, intervalTime / 2));
                seq.Append(
                    Tweens::To(std::function<float()>(get), std::function<void(float)>(set), 1.f, intervalTime / 2));
            }
            break;
        case IDLE_ANI_TYPE::ROTATE:
            // A relative full turn ends at the angle it began with, so the next pass carries on
            // without a jump.
            seq.Append(Tweens::Rotate(o, isReverse ? 360.f : -360.f, 3).SetRelative().SetEase(engine::Ease::Linear));
            break;
    }
    engine::Ref<UIIdleAni> self(this);
    seq.SetRealTime().SetTimeScale(timeScale).SetOwner(*this).OnComplete([self, generation, pause] {
        // The Ref ends the loop when the component is gone.
        if (auto* ani = self.Get(); ani && ani->generation_ == generation) ani->Play(generation, pause);
    });
    sequence = seq;
}
