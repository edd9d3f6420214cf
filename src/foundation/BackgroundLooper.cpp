/*
 * Recycles a fixed row of tiles through a queue: start-up spaces them one width apart from the
 * first, and an update may send the front tile to the far end.
 */
#include "foundation/BackgroundLooper.h"

void BackgroundLooper::SetFollowTarget(engine::SceneObject& target) { targetTran = &target; }

void BackgroundLooper::OnStart() {
    if (backgrounds.empty()) return;
    const float x0 = backgrounds[0] ? backgrounds[0]->LocalPosition().x : 0;
    for (std::size_t i = 1; i < backgrounds.size(); ++i)
        if (auto* tile = backgrounds[i].Get())
            tile->SetLocalPosition(engine::Vec3{x0 + backgroundWidth * static_cast<float>(i), 0, 0});
    activeBackgrounds.assign(backgrounds.begin(), backgrounds.end());
}

void BackgroundLooper::OnUpdate() {
    auto* target = targetTran.Get();
    if (!target || activeBackgrounds.empty()) return;
    auto* rear = activeBackgrounds.front().Get();
    if (!rear) return;
    if (target->Position().x - rear->Position().x <= resetPositionOffset) return;
    activeBackgrounds.pop_front();
    rear->SetActive(true);
    engine::Vec3 p = rear->LocalPosition();
    // The row is as long as all its tiles, so the jump lands one width past the last: with three
    // tiles of width 10 at 0, 10 and 20, the rear goes from 0 to 30.
    p.x += backgroundWidth * static_cast<float>(backgrounds.size());
    rear->SetLocalPosition(p);
    activeBackgrounds.emplace_back(rear);
}
