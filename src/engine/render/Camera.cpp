/*
 * Maps between world units and target pixels from the owner's position, the shake offset and the
 * zoomed half height. Both screen conversions go through WorldToTarget, one of them inverted, so
 * they stay consistent. Enabling claims the renderer's main camera slot.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
Renderer* FindRenderer() { return Engine::HasCurrent() ? Engine::Current().FindService<Renderer>() : nullptr; }
}  // namespace

Vec2 Camera::Center() const { return Owner().Position().XY() + shakeOffset; }

Affine Camera::WorldToTarget(const Rect& viewport) const {
    // With size 5, zoom 1 and a 1920x1080 viewport at 0,0 the scale is 108: the centre lands on
    // 960,540 and a point one unit above it on 960,432.
    const float scale = viewport.h / (2 * HalfHeight());
    const Vec2 c = Center();
    return {scale, 0, 0, -scale, viewport.x + viewport.w / 2 - c.x * scale, viewport.y + viewport.h / 2 + c.y * scale};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    Renderer* r = FindRenderer();
    return r ? WorldToTarget(r->Viewport()).Apply(world) : world;
}

Vec2 Camera::ScreenToWorld(Vec2 pixels) const {
    Renderer* r = FindRenderer();
    return r ? WorldToTarget(r->Viewport()).Inverse().Apply(pixels) : pixels;
}

Rect Camera::VisibleWorld(const Rect& viewport) const {
    const float h = HalfHeight();
    const float w = viewport.h > 0 ? h * viewport.w / viewport.h : 0;
    const Vec2 c = Center();
    return {c.x - w, c.y - h, 2 * w, 2 * h};
}

void Camera::OnEnable() {
    if (Renderer* r = FindRenderer(); r && main) r->SetMainCamera(this);
}

void Camera::OnDisable() {
    // Another camera may have taken the slot since, and must keep it.
    if (Renderer* r = FindRenderer(); r && r->MainCamera() == this) r->SetMainCamera(nullptr);
}

}  // namespace engine
