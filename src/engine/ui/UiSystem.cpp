/*
 * Lays out the canvases and turns them into draws. Layout runs from each root down, because a
 * child's rectangle depends on its parent's final size. Walk then visits the graphics in hierarchy
 * order, gathering alpha, clipping, masks and sort keys on the way down; BuildDraws and the
 * pointer raycasts both use it, which keeps hits in step with the picture. Canvases are held by
 * reference, so destroyed ones are skipped and later removed.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/UiWalk.h"

namespace engine {

// ---- connections

Rect UiSystem::CurrentViewport() const { return viewportSource_ ? viewportSource_() : Rect{0, 0, 1080, 1920}; }

void UiSystem::SetSortingLayerNames(std::vector<std::string> names) {
    layerNames_ = std::move(names);
    // An installed source would win over the list in SortingLayer, so it is dropped for the names
    // to take effect.
    layerSource_ = nullptr;
}

// The list position is the layer: with {"Back", "Front"}, "Front" gives 1. Empty and unknown names
// give 0.
int UiSystem::SortingLayer(const std::string& name) const {
    if (layerSource_) return layerSource_(name);
    if (name.empty()) return 0;
    auto it = std::find(layerNames_.begin(), layerNames_.end(), name);
    return it == layerNames_.end() ? 0 : static_cast<int>(it - layerNames_.begin());
}

const SpriteFrame* UiSystem::FindSprite(const std::string& name) const {
    return spriteSource_ ? spriteSource_(name) : nullptr;
}

Rect UiSystem::SafeArea() const { return safeArea_ ? *safeArea_ : CurrentViewport(); }

// ---- canvases

void UiSystem::AddCanvas(Canvas& canvas) {
    // Adding a canvas twice keeps one entry; otherwise it would be laid out and drawn twice.
    const Ref<Canvas> ref(canvas);
    if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end()) canvases_.push_back(ref);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, Ref<Canvas>(canvas)); }

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* c = ref.Get();
        if (c && c->IsActiveAndEnabled() && c->IsRoot()) roots.push_back(c);
    }
    // Back to front, the reverse of RaycastAll's order. The stable sort leaves canvases with equal
    // layer and order as they were added.
    std::stable_sort(roots.begin(), roots.end(), [this](Canvas* a, Canvas* b) {
        const int la = SortingLayer(a->sortingLayer), lb = SortingLayer(b->sortingLayer);
        return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

void UiSystem::SceneUnloading(Scene& scene) {
    std::erase_if(canvases_, [&scene](const Ref<Canvas>& ref) {
        Canvas* c = ref.Get();
        return !c || &c->Owner().GetScene() == &scene;
    });
}

// ---- layout

void UiSystem::Layout() { LayoutNow(); }

void UiSystem::LayoutNow() {
    std::erase_if(canvases_, [](const Ref<Canvas>& ref) { return !ref; });
    for (Canvas* c : RootCanvases()) LayoutRoot(*c);
}

// Fits a screen canvas to the current viewport. The root's anchors, position and size are
// overwritten on each layout, so values set on them elsewhere do not last.
void UiSystem::LayoutRoot(Canvas& canvas) {
    if (canvas.IsWorld()) {
        LayoutWorldRoot(canvas);
        return;
    }
    const Rect viewport = CurrentViewport();
    canvas.viewport_ = viewport;
    canvas.scale_ = canvas.ScaleFor(viewport.Size());
    SceneObject& o = canvas.Owner();
    RectTransform* rt = o.GetComponent<RectTransform>();
    if (!rt) return;
    // Canvas space is the root's own space: centred, and as large as the scaled viewport.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {};
    rt->sizeDelta = canvas.CanvasSize();
    rt->Apply({}, {0.5f, 0.5f});
    if (LayoutGroup* g = o.GetComponent<LayoutGroup>(); g && g->Enabled()) g->Arrange(*rt);
    for (int i = 0; i < o.ChildCount(); ++i) LayoutObject(o.Child(i), canvas, rt->Size(), rt->pivot);
}

void UiSystem::LayoutWorldRoot(Canvas& canvas) {
    canvas.viewport_ = CurrentViewport();
    SceneObject& o = canvas.Owner();
    RectTransform* rt = o.GetComponent<RectTransform>();
    if (!rt) return;
    // The rectangle takes its set size; the object stays where its parent put it.
    const Vec3 position = o.LocalPosition();
    rt->Apply({}, {0.5f, 0.5f});
    // Apply works out a position from the anchors, which would move the canvas in the world, so
    // the saved one is put back.
    o.SetLocalPosition(position);
    canvas.SetWorldMapping(WorldToTarget());
    if (LayoutGroup* g = o.GetComponent<LayoutGroup>(); g && g->Enabled()) g->Arrange(*rt);
    for (int i = 0; i < o.ChildCount(); ++i) LayoutObject(o.Child(i), canvas, rt->Size(), rt->pivot);
}

// The steps depend on each other: safe area sets the anchors, fitting uses those anchors to set
// the size, Apply turns both into a rectangle, and only then can the group and the children use
// it.
void UiSystem::LayoutObject(SceneObject& o, Canvas& root, Vec2 parentSize, Vec2 parentPivot) {
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
    RectTransform* rt = o.GetComponent<RectTransform>();
    if (!rt) return;  // not interface: nothing below it is laid out either
    if (auto* safe = o.GetComponent<engine::SafeArea>(); safe && safe->Enabled() && o.Parent()) {
        if (const RectTransform* parent = o.Parent()->GetComponent<RectTransform>()) {
            const Rect area = SafeArea();
            const Affine toParent = parent->ToCanvas().Inverse();
            // Target y grows downward and canvas y upward, so the low corner comes from the area's
            // bottom edge, y + h.
            const Vec2 lo = toParent.Apply(root.TargetToCanvas({area.x, area.y + area.h}));
            const Vec2 hi = toParent.Apply(root.TargetToCanvas({area.x + area.w, area.y}));
            const Rect pr = parent->LocalRect();
            if (pr.w > 0 && pr.h > 0) {
                // Turns the corners into fractions of the parent. If the parent spans -960 to 960
                // and the safe area's bottom is at -900, anchorMin.y is 60 / 1920 = 0.03125. The
                // check above avoids dividing by an empty parent.
                rt->anchorMin = {(lo.x - pr.x) / pr.w, (lo.y - pr.y) / pr.h};
                rt->anchorMax = {(hi.x - pr.x) / pr.w, (hi.y - pr.y) / pr.h};
                rt->sizeDelta = rt->anchoredPosition = {};
            }
        }
    }
    if (ContentSizeFitter* fit = o.GetComponent<ContentSizeFitter>(); fit && fit->Enabled()) {
        // Text fitted in height only wraps at the width it is about to get.
        const float width = fit->fitWidth ? 0 : rt->sizeDelta.x + (rt->anchorMax.x - rt->anchorMin.x) * parentSize.x;
        const Vec2 preferred = PreferredSizeOf(o, width);
        // sizeDelta is added to the span between the anchors, so that span is taken off. For a
        // preferred width of 300 with anchors 0 to 1 in a parent 1080 wide, it becomes -780; with
        // equal anchors it is simply 300.
        if (fit->fitWidth) rt->sizeDelta.x = preferred.x - (rt->anchorMax.x - rt->anchorMin.x) * parentSize.x;
        if (fit->fitHeight) rt->sizeDelta.y = preferred.y - (rt->anchorMax.y - rt->anchorMin.y) * parentSize.y;
    }
    rt->Apply(parentSize, parentPivot);
    if (LayoutGroup* g = o.GetComponent<LayoutGroup>(); g && g->Enabled()) g->Arrange(*rt);
    for (int i = 0; i < o.ChildCount(); ++i) LayoutObject(o.Child(i), root, rt->Size(), rt->pivot);
}

// ---- walking canvases in drawing order

void UiSystem::Walk(Canvas& root, const Visitor& visit, int& depth) {
    // Depth belongs to the caller and runs on from one canvas to the next, so graphics in
    // different canvases with the same layer and order still sort correctly.
    WalkState state;
    state.root = &root;
    state.key = {SortingLayer(root.sortingLayer), root.sortingOrder, 0};
    state.input = root.receivesInput;
    WalkObject(root.Owner(), state, visit, depth);
}

// The state is passed by value: what an object changes reaches its own graphics and descendants
// but not its siblings.
void UiSystem::WalkObject(SceneObject& o, WalkState state, const Visitor& visit, int& depth) {
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
    if (&o != &state.root->Owner()) {
        if (Canvas* c = o.GetComponent<Canvas>()) {
            // A disabled nested canvas hides everything below it.
            if (!c->Enabled()) return;
            if (c->overrideSorting) state.key = {SortingLayer(c->sortingLayer), c->sortingOrder, 0};
            // A nested canvas can turn input off for its part, but cannot turn it back on under a
            // root that refuses it.
            state.input = state.input && c->receivesInput;
        }
    }
    RectTransform* rt = o.GetComponent<RectTransform>();
    if (!rt) return;
    if (CanvasGroup* g = o.GetComponent<CanvasGroup>(); g && g->Enabled()) {
        // Groups multiply: 0.5 inside 0.5 gives 0.25.
        state.alpha *= g->alpha;
        state.blocks = state.blocks && g->blocksRaycasts;
    }
    const bool hardMask = [&] {
        const RectMask* m = o.GetComponent<RectMask>();
        return m && m->Enabled();
    }();
    SoftMask* soft = o.GetComponent<SoftMask>();
    if (soft && !soft->Enabled()) soft = nullptr;
    if (hardMask || soft) {
        const Rect r = rt->CanvasRect();
        // Nested masks only ever narrow the clip. It is set before this object's graphics are
        // visited, so a mask clips them as well as its children. A soft mask clips too, and is
        // also listed for the fade.
        state.clip = state.clip ? Rect::Intersect(*state.clip, r) : r;
        if (soft) state.softMasks.push_back({Ref<SoftMask>(soft), r});
    }
    for (const auto& c : o.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->Enabled() || c->IsDestroying()) continue;
        state.key.depth = -static_cast<float>(depth++);  // later in the hierarchy is nearer: drawn after
        visit(*g, *rt, state);
    }
    for (int i = 0; i < o.ChildCount(); ++i) WalkObject(o.Child(i), state, visit, depth);
}

// Builds the triangles of all root canvases in target coordinates, with tint, group alpha and soft
// masks already worked into the vertex colours.
std::vector<CanvasDraw> UiSystem::BuildDraws() {
    std::vector<CanvasDraw> out;
    std::vector<UiMesh> meshes;
    int depth = 0;
    const Affine worldToTarget = WorldToTarget();
    for (Canvas* canvas : RootCanvases()) {
        // A world canvas follows its object and the camera up to the moment it is drawn.
        if (canvas->IsWorld()) canvas->SetWorldMapping(worldToTarget);
        const float s = canvas->ScaleFactor();
        Walk(
            *canvas,
            [&](Graphic& g, RectTransform& rt, const WalkState& state) {
                // Returns before ClearDirty, so a fully transparent graphic keeps its dirty mark.
                if (state.alpha <= 0) return;
                meshes.clear();
                // A graphic that throws is logged and left out of this frame; the others are still
                // drawn.
                try {
                    g.Populate(meshes, rt.LocalRect());
                } catch (const std::exception& ex) {
                    Log::Error("{}: drawing failed: {}", g.Owner().Path(), ex.what());
                    return;
                }
                g.ClearDirty();
                const Affine toCanvas = rt.ToCanvas();
                ClipRect clip;
                if (state.clip) {
                    const Rect& r = *state.clip;
                    // The clip rectangle starts at its top-left corner in the target, which in
                    // canvas space is the corner at y + h.
                    const Vec2 topLeft = canvas->CanvasToTarget({r.x, r.y + r.h});
                    clip = {true, {topLeft.x, topLeft.y, r.w * s, r.h * s}};
                    if (r.w <= 0 || r.h <= 0) return;
                }
                const Color tint = g.tint;
                for (UiMesh& mesh : meshes) {
                    CanvasDraw d;
                    d.key = state.key;
                    d.texture = mesh.texture;
                    d.blend = mesh.blend;
                    // The indices can be moved because meshes is cleared before the next graphic;
                    // vertices are rebuilt, as each one changes.
                    d.indices = std::move(mesh.indices);
                    d.clip = clip;
                    d.vertices.reserve(mesh.vertices.size());
                    for (const Vertex& v : mesh.vertices) {
                        const Vec2 p = toCanvas.Apply(v.position);
                        Color color = v.color * tint;
                        color.a *= state.alpha;
                        // The fade is taken at the vertices only, so a large quad with few
                        // vertices follows the mask's edge coarsely. Several masks multiply
                        // together.
                        for (const auto& [mask, rect] : state.softMasks)
                            if (const SoftMask* m = mask.Get()) color.a *= m->FadeAt(p, rect);
                        d.vertices.push_back({canvas->CanvasToTarget(p), color, v.uv});
                    }
                    out.push_back(std::move(d));
                }
            },
            depth);
    }
    return out;
}

}  // namespace engine
