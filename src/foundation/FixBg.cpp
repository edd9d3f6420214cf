/*
 * Sizes sprites to the screen by setting their owner's local scale from the ratio of the view's
 * size to the sprite's. Both components share the aspect helper, and both leave the scale alone
 * when there is no sprite renderer or its size is not positive.
 */
#include "foundation/FixBg.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Screen width over height; portrait 9:16 without a renderer.
float Aspect() {
    auto* renderer = engine::Engine::Current().FindService<engine::Renderer>();
    const engine::Vec2 size = renderer ? renderer->TargetSize() : engine::Vec2{1080, 1920};
    return size.y > 0 ? size.x / size.y : 9.f / 16;
}

}  // namespace

void FixBg::ResAdjust() {
    auto* sprite = Owner().GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    const engine::Vec2 own = sprite->WorldSize();
    if (own.x <= 0 || own.y <= 0) return;
    const float viewHeight = 5, viewWidth = 5 * Aspect();
    // The larger ratio wins, so no edge shows: at 9:16 the view is 2.8125 by 5, and a 2 by 4
    // sprite gets max(1.406, 1.25) = 1.406.
    const float s = std::max(viewWidth / own.x, viewHeight / own.y);
    Owner().SetLocalScale({s, s});
}

void FixBg::Init() {
    ResAdjust();
    Owner().SetLocalPosition(engine::Vec3{0, 0, Owner().Position().z});
}

void ScreenFitSprite::ChangeSizeToFit() {
    auto* sprite = Owner().GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    const engine::Vec2 own = sprite->WorldSize();
    if (own.x <= 0 || own.y <= 0) return;
    auto* renderer = engine::Engine::Current().FindService<engine::Renderer>();
    const engine::Camera* camera = renderer ? renderer->MainCamera() : nullptr;
    const float aspect = Aspect();
    float h = 2 * (camera ? camera->size : 5);
    float w = h * aspect;
    // Height grows with the width to keep the aspect: a 5 by 10 view with minWidth 6 becomes 6 by
    // 12.
    if (minWidth > w) {
        w = minWidth;
        h = minWidth / aspect;
    }
    const engine::Vec2 s0 = Owner().LocalScale();
    engine::Vec2 s = s0;
    if (isFitWidth) {
        s.x = w / own.x;
        if (isFixRatio && s0.x != 0) s.y = s.x * s0.y / s0.x;
    }
    // With both fits and isFixRatio on, the height has the last word and replaces the x set above.
    if (isFitHeigh) {
        s.y = h / own.y;
        if (isFixRatio && s0.y != 0) s.x = s.y * s0.x / s0.y;
    }
    Owner().SetLocalScale(s);
}
