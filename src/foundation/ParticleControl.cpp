/*
 * Scales children from sizes recorded in OnCreate, so SetSize needs OnCreate to have run; SetAngle
 * overwrites the spread directly.
 */
#include "foundation/ParticleControl.h"

#include "engine/core/SceneObject.h"

void ParticleControl::OnCreate() {
    rootParticle = Owner().GetComponent<engine::ParticleSystem>();
    startChildsSize.clear();
    // A missing child still takes a zero entry, keeping both lists aligned by index.
    for (const auto& child : sizeControlChilds) startChildsSize.push_back(child ? child->startSize : engine::Vec2{});
}

void ParticleControl::SetSize(float size) {
    // With referSize 2, size 3 gives 1.5.
    const float factor = referSize != 0 ? size / referSize : 1;
    for (std::size_t i = 0; i < sizeControlChilds.size() && i < startChildsSize.size(); ++i)
        if (auto* child = sizeControlChilds[i].Get()) child->startSize = startChildsSize[i] * factor;
}

void ParticleControl::SetAngle(float angle) {
    for (const auto& ref : angleControlChilds)
        if (auto* child = ref.Get()) child->spread = angle;
}

void ParticleControl::Play() {
    if (auto* root = rootParticle.Get()) root->Restart();
}
