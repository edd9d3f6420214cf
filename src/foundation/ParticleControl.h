#pragma once
// Fits a particle effect to the shot that makes it: scales the start sizes of chosen children to an
// explosion's radius and sets the cone of others to a spread's angle. Sizes are worked out from
// the values the template gave, so repeated calls never compound.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

class ParticleControl : public engine::Component {
public:
    void OnCreate() override;
    void SetSize(float size);
    void SetAngle(float angle);
    void Play();

    static void Describe(engine::Fields<ParticleControl>& f) {
        f.Add("referSize", &ParticleControl::referSize);
        f.Add("sizeControlChilds", &ParticleControl::sizeControlChilds);
        f.Add("angleControlChilds", &ParticleControl::angleControlChilds);
    }

    float referSize = 1;  // the size the effect is drawn for
    std::vector<engine::Ref<engine::ParticleSystem>> sizeControlChilds;
    std::vector<engine::Ref<engine::ParticleSystem>> angleControlChilds;

private:
    std::vector<engine::Vec2> startChildsSize;
    engine::Ref<engine::ParticleSystem> rootParticle;
};
