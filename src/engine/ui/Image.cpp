/*
 * Builds the triangles of a sprite, or of a plain rectangle when there is none. Populate gets the
 * sprite from Frame and passes the rectangle to Simple, Sliced or Filled, and Filled leaves
 * partial radial fills to Radial. Positions run y up and uv runs y down, so each path flips the
 * vertical when it pairs them. Frame keeps the found sprite in frame_ and resolvedName_ until the
 * name changes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
const Rect kWholeUv{0, 0, 1, 1};

// Where a point of rect falls in uv, which is y down.
Vec2 UvAt(Vec2 p, const Rect& rect, const Rect& uv) {
    const float fx = rect.w > 0 ? (p.x - rect.x) / rect.w : 0;
    const float fy = rect.h > 0 ? (p.y - rect.y) / rect.h : 0;
    return {uv.x + fx * uv.w, uv.y + (1 - fy) * uv.h};
}

}  // namespace

// Setting resolvedName_ to the same name makes Frame keep this frame instead of looking the name
// up. A frame with an empty name is dropped by the next Frame call.
void Image::SetSprite(const SpriteFrame& frame) {
    sprite = frame.name;
    frame_ = frame;
    resolvedName_ = frame.name;
    SetDirty();
}

void Image::SetSprite(const std::string& name) {
    sprite = name;
    SetDirty();
}

// Looks the name up again when it has changed or when the last lookup found nothing, so a sprite
// that becomes known later is still picked up.
const std::optional<SpriteFrame>& Image::Frame() const {
    if (sprite.empty()) {
        frame_.reset();
        resolvedName_.clear();
    } else if (sprite != resolvedName_ || !frame_) {
        frame_.reset();
        if (Engine::HasCurrent())
            if (const UiSystem* ui = Engine::Current().FindService<UiSystem>())
                if (const SpriteFrame* f = ui->FindSprite(sprite)) frame_ = *f;
        resolvedName_ = sprite;
    }
    return frame_;
}

// A sprite 200 pixels wide at 100 pixels per unit prefers 2 units; without a frame or a positive
// pixelsPerUnit the size is zero.
Vec2 Image::PreferredSize(float) const {
    const auto& frame = Frame();
    if (!frame || pixelsPerUnit <= 0) return {};
    return frame->size / pixelsPerUnit;
}

void Image::Populate(std::vector<UiMesh>& meshes, const Rect& rect) {
    const auto& frame = Frame();
    UiMesh mesh;
    mesh.texture = frame ? frame->texture : TextureId{};
    const SpriteFrame* f = frame ? &*frame : nullptr;
    switch (type) {
        case ImageType::Simple:
            Simple(mesh, rect, f);
            break;
        case ImageType::Sliced:
            // Without borders there is nothing to slice, and Simple also applies preserveAspect,
            // which Sliced does not.
            if (f && (f->borderLeft > 0 || f->borderRight > 0 || f->borderTop > 0 || f->borderBottom > 0))
                Sliced(mesh, rect, *f);
            else
                Simple(mesh, rect, f);
            break;
        case ImageType::Filled:
            Filled(mesh, rect, f);
            break;
    }
    // A fill amount of zero leaves no vertices, and then no mesh is added.
    if (!mesh.vertices.empty()) meshes.push_back(std::move(mesh));
}

Rect Image::AspectFit(const Rect& rect, const SpriteFrame* frame) const {
    if (!preserveAspect || !frame || frame->size.x <= 0 || frame->size.y <= 0 || rect.w <= 0 || rect.h <= 0)
        return rect;
    // The smaller ratio fits both ways: a 200 x 100 sprite in a 100 x 100 rectangle scales by 0.5
    // to 100 x 50, centred.
    const float scale = std::min(rect.w / frame->size.x, rect.h / frame->size.y);
    const Vec2 size = frame->size * scale;
    const Vec2 c = rect.Center();
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

void Image::Simple(UiMesh& mesh, Rect rect, const SpriteFrame* frame) const {
    rect = AspectFit(rect, frame);
    const Rect uv = frame ? frame->uv : kWholeUv;
    mesh.AddQuad({rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h},
                 {rect.x, rect.y + rect.h}, color, uv);
}

// Cuts the rectangle and the uv at the four borders into nine quads, so corners keep their size
// while edges and middle stretch.
void Image::Sliced(UiMesh& mesh, const Rect& rect, const SpriteFrame& frame) const {
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    float bl = frame.borderLeft / ppu, br = frame.borderRight / ppu;
    float bt = frame.borderTop / ppu, bb = frame.borderBottom / ppu;
    // A rectangle smaller than its borders shrinks them in proportion rather than overlapping them.
    if (bl + br > rect.w && bl + br > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the
        // middle column vanishes.
        const float k = rect.w / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bt + bb > rect.h && bt + bb > 0) {
        const float k = rect.h / (bt + bb);
        bt *= k;
        bb *= k;
    }
    const float xs[4] = {rect.x, rect.x + bl, rect.x + rect.w - br, rect.x + rect.w};
    const float ys[4] = {rect.y, rect.y + bb, rect.y + rect.h - bt, rect.y + rect.h};
    // The same cuts in uv: borders are in sprite pixels; uv runs y down, so the bottom is uv.y + h.
    const float du = frame.size.x > 0 ? frame.uv.w / frame.size.x : 0;
    const float dv = frame.size.y > 0 ? frame.uv.h / frame.size.y : 0;
    // These cuts use the full borders even when the drawn ones were shrunk, so the corners are
    // squeezed rather than cropped.
    const float us[4] = {frame.uv.x, frame.uv.x + frame.borderLeft * du,
                         frame.uv.x + frame.uv.w - frame.borderRight * du, frame.uv.x + frame.uv.w};
    const float vs[4] = {frame.uv.y + frame.uv.h, frame.uv.y + frame.uv.h - frame.borderBottom * dv,
                         frame.uv.y + frame.borderTop * dv, frame.uv.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            // vs falls as j rises, so vs[j + 1] is the top of the quad and the height comes out
            // positive.
            const Rect uv{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}, color, uv);
        }
}

// Cuts the quad and its uv by the same share, so the sprite is uncovered instead of squashed. An
// origin of 1 fills from the right or top, other values from the left or bottom.
void Image::Filled(UiMesh& mesh, Rect rect, const SpriteFrame* frame) const {
    rect = AspectFit(rect, frame);
    const Rect uv = frame ? frame->uv : kWholeUv;
    const float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        if (amount >= 1)
            Simple(mesh, rect, frame);
        else
            Radial(mesh, rect, uv);
        return;
    }
    Rect part = rect;
    if (fillMethod == FillMethod::Horizontal) {
        part.w = rect.w * amount;
        if (fillOrigin == 1) part.x = rect.x + rect.w - part.w;
    } else {
        part.h = rect.h * amount;
        if (fillOrigin == 1) part.y = rect.y + rect.h - part.h;
    }
    // A horizontal 0.25 from the right covers the last quarter of the rectangle, and so the uv
    // from 0.75 to 1 of the sprite's width.
    const Vec2 uvMin = UvAt({part.x, part.y + part.h}, rect, uv);  // top left, the smallest uv
    const Vec2 uvMax = UvAt({part.x + part.w, part.y}, rect, uv);
    mesh.AddQuad({part.x, part.y}, {part.x + part.w, part.y}, {part.x + part.w, part.y + part.h},
                 {part.x, part.y + part.h}, color, {uvMin.x, uvMin.y, uvMax.x - uvMin.x, uvMax.y - uvMin.y});
}

void Image::Radial(UiMesh& mesh, const Rect& rect, const Rect& uv) const {
    // A fan from the centre: the sweep's start and end on the rectangle's edge, with every corner
    // that the sweep passes in between.
    const Vec2 c = rect.Center();
    const float hw = rect.w / 2, hh = rect.h / 2;
    if (hw <= 0 || hh <= 0) return;
    // By fillOrigin: bottom, right, top, left. Angles grow counterclockwise because y is up.
    const float startAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};
    const float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    const float sweep = 2 * kPi * Clamp01(fillAmount);
    const float dir = fillClockwise ? -1.f : 1.f;
    auto edgePoint = [&](float a) {
        const Vec2 d{std::cos(a), std::sin(a)};
        // Distance along the ray to the side it would meet; the huge value stands for a ray
        // parallel to that side and avoids a division by zero.
        const float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
        const float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    std::vector<float> offsets{0.f};
    for (const Vec2 corner : {Vec2{hw, hh}, Vec2{-hw, hh}, Vec2{-hw, -hh}, Vec2{hw, -hh}}) {
        // The angle from the start to the corner, counted in the direction of the sweep and
        // wrapped into 0 to 2 pi. Clockwise from the top of a square, the top right corner is
        // (pi/4 - pi/2) * -1 = pi/4, so a quarter fill passes it.
        float off = (std::atan2(corner.y, corner.x) - start) * dir;
        off = std::fmod(off, 2 * kPi);
        if (off < 0) off += 2 * kPi;
        // A corner right at the start or end would repeat that point and give a triangle without
        // area.
        if (off > 1e-5f && off < sweep - 1e-5f) offsets.push_back(off);
    }
    // The fan joins neighbouring points, so they must be in sweep order; the end is the largest
    // offset and goes last.
    std::sort(offsets.begin(), offsets.end());
    offsets.push_back(sweep);

    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({c, color, UvAt(c, rect, uv)});
    for (float off : offsets) {
        const Vec2 p = edgePoint(start + dir * off);
        mesh.vertices.push_back({p, color, UvAt(p, rect, uv)});
    }
    // Rim points are vertices 1 to offsets.size() after the centre; three of them give the
    // triangles (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < static_cast<int>(offsets.size()) + 1; ++i) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(base + i);
        mesh.indices.push_back(base + i + 1);
    }
}

}  // namespace engine
