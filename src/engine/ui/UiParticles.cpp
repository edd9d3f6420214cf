/*
 * Turns the live particles of a ParticleSystem on the same object into one mesh of quads. OnCreate
 * finds the system once and marks it as drawn by the interface; Populate then reads its particles
 * whenever the canvas is drawn. Without a system, or with no particles, nothing is added.
 */
#include "engine/ui/UiParticles.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace engine {

void UiParticles::OnCreate() {
    if (auto* system = GetComponent<ParticleSystem>()) {
        system_ = system;
        system->drawnByInterface = true;
    }
}

void UiParticles::Populate(std::vector<UiMesh>& meshes, const Rect&) {
    const ParticleSystem* system = system_.Get();
    if (!system || system->Particles().empty()) return;
    const Renderer* renderer = Engine::HasCurrent() ? Engine::Current().FindService<Renderer>() : nullptr;
    const SpriteFrame* frame = renderer ? system->sprite.Get(*renderer) : nullptr;
    UiMesh mesh;
    mesh.texture = frame ? frame->texture : TextureId{};
    mesh.blend = system->blend;
    const Rect uv = frame ? frame->uv : Rect{0, 0, 1, 1};
    // Height over width keeps the sprite's shape: a 64 by 32 frame gives 0.5, so a particle of
    // size 10 is 10 wide and 5 high. A missing frame or zero width gives a square.
    const float aspect = frame && frame->size.x > 0 ? frame->size.y / frame->size.x : 1.f;
    // World-space particles are brought into this object's space; local ones already are.
    const Affine toLocal =
        system->space == ParticleSpace::World ? Owner().WorldMatrix().Inverse() : Affine::Make({}, 0, {1, 1});
    for (const Particle& p : system->Particles()) {
        const float t = Clamp01(p.age / p.lifetime);
        const float size = p.size * Lerp(1, system->endSize, t);
        if (size <= 0) continue;
        Color c = Color::Lerp(system->startColor, system->endColor, t);
        // With fadeIn 0.2, a particle at t 0.05 has a quarter of its alpha. The zero checks also
        // prevent division by zero.
        if (system->fadeIn > 0 && t < system->fadeIn) c.a *= t / system->fadeIn;
        if (system->fadeOut > 0 && t > 1 - system->fadeOut) c.a *= (1 - t) / system->fadeOut;
        c = c * color;
        const Vec2 centre = toLocal.Apply(p.position);
        const float radians = p.rotation * 3.14159265358979f / 180.f;
        const Vec2 ax{std::cos(radians) * size * 0.5f, std::sin(radians) * size * 0.5f};
        const Vec2 ay{-std::sin(radians) * size * aspect * 0.5f, std::cos(radians) * size * aspect * 0.5f};
        mesh.AddQuad(centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay, c, uv);
    }
    if (!mesh.vertices.empty()) meshes.push_back(std::move(mesh));
}

}  // namespace engine
