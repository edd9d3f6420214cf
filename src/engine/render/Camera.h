#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic view of the world from its object's position: size is half the visible height in
// world units, zoom divides it, and shakeOffset (world units) moves the view without moving the
// object, so shakes and follows do not fight. World y up becomes target y down. While enabled, a
// main camera is the renderer's main camera.
class Camera : public Component {
public:
    float size = 5;
    float zoom = 1;
    bool main = true;
    Vec2 shakeOffset;

    // Half the visible height after zoom.
    float HalfHeight() const { return size / (zoom > 0 ? zoom : 1); }
    // Where the view is centred in the world, shake included.
    Vec2 Center() const;
    // World units to target pixels (y down) for a picture in viewport.
    Affine WorldToTarget(const Rect& viewport) const;
    // Through the renderer's viewport; the identity without a renderer.
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 pixels) const;
    // The world rectangle seen in viewport (y up).
    Rect VisibleWorld(const Rect& viewport) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<Camera>& f) {
        f.Add("size", &Camera::size);
        f.Add("zoom", &Camera::zoom);
        f.Add("main", &Camera::main);
    }
};

}  // namespace engine
