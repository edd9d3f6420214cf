/*
 * Rocks its object with a two-part tween that starts itself again when it completes. OnEnable
 * draws the period and, after a delay, calls SetFx; each SetFx call raises the generation number,
 * and a sway carrying an older number does not start again.
 */
#include "foundation/IdleTree.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/CoroutineUtil.h"

void IdleTree::OnEnable() {
    Owner().SetLocalRotation(leftAngle);
    auto& random = engine::Engine::Current().GetRandom();
    interval = random.Range(minInterval, maxInterval);
    // A period of 12 seconds gives a delay of up to 6, and each half of the sway takes 6.
    const float delay = random.Range(0.f, interval / 2);
    engine::Ref<IdleTree> self(this);
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner))
        runner->ExecuteDelay(delay, [self] {
            if (auto* tree = self.Get()) tree->SetFx(true);
        });
}

void IdleTree::SetFx(bool isEnable) {
    ++generation_;  // the running sway ends its pass and stops
    if (isEnable) Play(generation_);
}

void IdleTree::Play(uint32_t generation) {
    using engine::Tweens;
    engine::Tween seq = Tweens::Sequence();
    seq.Append(Tweens::Rotate(Owner(), rightAngle, interval / 2));
    seq.Append(Tweens::Rotate(Owner(), leftAngle, interval / 2));
    engine::Ref<IdleTree> self(this);
    seq.SetRealTime().SetOwner(*this).OnComplete([self, generation] {
        if (auto* tree = self.Get(); tree && tree->generation_ == generation) tree->Play(generation);
    });
    sequence = seq;
}
