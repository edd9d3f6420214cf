/*
 * Maps between canvas space and target pixels, and registers the canvas with the interface service
 * while it is enabled. Screen canvases use the viewport's centre and one scale; World canvases use
 * the matrix stored by SetWorldMapping, which must run again when the camera or object moves.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Canvas::IsRoot() const {
    const SceneObject* parent = Owner().Parent();
    // The search starts at the parent, so the canvas does not find itself.
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas& Canvas::Root() {
    Canvas* root = this;
    // No early exit: each canvas further up replaces the last, leaving the outermost.
    for (SceneObject* p = Owner().Parent(); p; p = p->Parent())
        if (Canvas* c = p->GetComponent<Canvas>()) root = c;
    return *root;
}

Vec2 Canvas::CanvasSize() const {
    if (IsWorld()) {
        const RectTransform* rt = GetComponent<RectTransform>();
        return rt ? rt->Size() : Vec2{};
    }
    return viewport_.Size() / scale_;
}

Vec2 Canvas::CanvasToTarget(Vec2 p) const {
    if (IsWorld()) return toTarget_.Apply(p);
    const Vec2 c = viewport_.Center();
    // Target y runs down, hence the minus: with centre (540, 960) and scale 2, canvas point (10,
    // 20) lands on (560, 920).
    return {c.x + p.x * scale_, c.y - p.y * scale_};
}

Vec2 Canvas::TargetToCanvas(Vec2 p) const {
    if (IsWorld()) return toTarget_.Inverse().Apply(p);
    const Vec2 c = viewport_.Center();
    return {(p.x - c.x) / scale_, (c.y - p.y) / scale_};
}

Affine Canvas::WorldCanvasToTarget(const Affine& worldToTarget) const {
    const float unit = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 1.f;
    return worldToTarget * Owner().WorldMatrix() * Affine::Make({}, 0, {unit, unit});
}

void Canvas::SetWorldMapping(const Affine& worldToTarget) {
    // The root of the determinant is the mean scale: axes scaled by 2 and 8 give 4.
    toTarget_ = WorldCanvasToTarget(worldToTarget);
    // Target pixels per canvas unit, for pointer slop and clipping.
    scale_ = std::sqrt(std::fabs(toTarget_.a * toTarget_.d - toTarget_.b * toTarget_.c));
    // A matrix flattened to zero area would leave 0 here.
    if (scale_ <= 0) scale_ = 1;
}

float Canvas::ScaleFor(Vec2 size) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || size.x <= 0 || size.y <= 0) return 1;
    // Blending in log space treats doubling and halving alike.
    const float w = std::log2(size.x / referenceResolution.x);
    // A 2160 x 1920 viewport against 1080 x 1920 gives w = 1, h = 0; a match of 0.5 yields 2^0.5,
    // about 1.41.
    const float h = std::log2(size.y / referenceResolution.y);
    return std::exp2(Lerp(w, h, Clamp01(matchWidthOrHeight)));
}

void Canvas::OnCreate() {
    // World mode reads its size from this component.
    if (!GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    if (UiSystem* ui = Engine::Current().FindService<UiSystem>()) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (Engine::HasCurrent())
        if (UiSystem* ui = Engine::Current().FindService<UiSystem>()) ui->RemoveCanvas(*this);
}

}  // namespace engine
