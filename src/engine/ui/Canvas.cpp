#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Canvas::IsRoot() const {
    const SceneObject* parent = Owner().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas& Canvas::Root() {
    Canvas* root = this;
    for (SceneObject* p = Owner().Parent(); p; p = p->Parent())
        if (Canvas* c = p->GetComponent<Canvas>()) root = c;
    return *root;
}

Vec2 Canvas::CanvasSize() const { return viewport_.Size() / scale_; }

Vec2 Canvas::CanvasToTarget(Vec2 p) const {
    const Vec2 c = viewport_.Center();
    return {c.x + p.x * scale_, c.y - p.y * scale_};
}

Vec2 Canvas::TargetToCanvas(Vec2 p) const {
    const Vec2 c = viewport_.Center();
    return {(p.x - c.x) / scale_, (c.y - p.y) / scale_};
}

float Canvas::ScaleFor(Vec2 size) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || size.x <= 0 || size.y <= 0) return 1;
    // Blending in log space treats doubling and halving alike.
    const float w = std::log2(size.x / referenceResolution.x);
    const float h = std::log2(size.y / referenceResolution.y);
    return std::exp2(Lerp(w, h, Clamp01(matchWidthOrHeight)));
}

void Canvas::OnCreate() {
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
