#pragma once
// The interface service. In the layout phase it lays out every root canvas: the scaler first,
// then anchors, size fitters and layout groups from the root down. It turns canvases into
// triangles for the renderer, and in the input phase it turns the pointer into events for
// components (raycast front to back across canvases by sorting, then bubbling to handlers).
//
// It is told the viewport, sorting layers and sprites through small functions, so that it works
// headless in tests; UiRendering connects them to the renderer. It reads the InputQueue's events,
// so add the queue to the engine before it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Draw.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class SceneObject;

// One graphic's triangles, ready for the renderer.
struct CanvasDraw {
    DrawKey key;
    TextureId texture;  // 0: plain colour (the renderer's white)
    Blend blend = Blend::Normal;
    std::vector<Vertex> vertices;  // target pixels, y down
    std::vector<int> indices;
    ClipRect clip;
};

struct RaycastHit {
    Ref<Graphic> graphic;
    Ref<SceneObject> object;
    DrawKey key;
};

class UiSystem : public EngineService {
public:
    // Touch slop at a density of 1 (160 dots per inch), in target pixels.
    static constexpr float kDragThreshold = 10;

    // ---- connections
    void SetViewportSource(std::function<Rect()> source) { viewportSource_ = std::move(source); }
    void SetViewport(const Rect& pixels) {
        viewportSource_ = [pixels] { return pixels; };
    }
    Rect CurrentViewport() const;
    void SetSortingLayerSource(std::function<int(const std::string&)> source) { layerSource_ = std::move(source); }
    // Sorting layers by name, in drawing order, for use without a renderer.
    void SetSortingLayerNames(std::vector<std::string> names);
    int SortingLayer(const std::string& name) const;
    void SetSpriteSource(std::function<const SpriteFrame*(const std::string&)> source) {
        spriteSource_ = std::move(source);
    }
    const SpriteFrame* FindSprite(const std::string& name) const;
    // World units to target pixels (the main camera), for canvases in World mode; the identity
    // until set.
    void SetWorldToTargetSource(std::function<Affine()> source) { worldSource_ = std::move(source); }
    Affine WorldToTarget() const { return worldSource_ ? worldSource_() : Affine{}; }

    // ---- screen facts
    // The part of the target that nothing covers, in target pixels (y down); the viewport until set.
    void SetSafeArea(std::optional<Rect> pixels) { safeArea_ = pixels; }
    Rect SafeArea() const;
    // Screen density as dots per inch / 160; scales the drag threshold.
    void SetDensity(float density) { density_ = density > 0 ? density : 1; }
    float DragThreshold() const { return kDragThreshold * density_; }

    // ---- canvases (they add themselves while enabled)
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Enabled root canvases, back to front.
    std::vector<Canvas*> RootCanvases() const;

    // ---- the frame
    void Input() override;
    void Layout() override;
    void SceneUnloading(Scene&) override;
    // Lays everything out at once, as the layout phase does.
    void LayoutNow();
    // The triangles of every canvas, in drawing order.
    std::vector<CanvasDraw> BuildDraws();

    // ---- questions about a point (target pixels, y down)
    // Every graphic under the point that takes rays, front first.
    std::vector<RaycastHit> RaycastAll(Vec2 point);
    // The object of the front graphic, or nullptr.
    SceneObject* ObjectAt(Vec2 point);
    // The object whose click handler a tap at the point would reach, or nullptr.
    SceneObject* ClickTargetAt(Vec2 point);
    // The centre of an object's rectangle in target pixels, where a tap would go.
    std::optional<Vec2> TapPoint(const SceneObject& object);
    // Whether a tap at the object's centre would reach its own click handler and do something:
    // false when it is covered, disabled, non-interactable or behind a group that blocks nothing.
    bool IsTappable(const SceneObject& object);

    // One pointer event; Input calls it for each event of the queue.
    void HandleEvent(const InputEvent& e);
    bool PointerHeld() const { return pressed_; }
    bool Dragging() const { return dragging_; }

private:
    struct WalkState;
    using Visitor = std::function<void(Graphic&, RectTransform&, const WalkState&)>;
    void Walk(Canvas& root, const Visitor& visit, int& depth);
    void WalkObject(SceneObject& object, WalkState state, const Visitor& visit, int& depth);
    void LayoutRoot(Canvas& canvas);
    void LayoutWorldRoot(Canvas& canvas);
    void LayoutObject(SceneObject& object, Canvas& root, Vec2 parentSize, Vec2 parentPivot);

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Wheel(Vec2 steps);
    void UpdateHover(SceneObject* hit, PointerEvent& e);
    PointerEvent MakeEvent(Vec2 point, SceneObject* hit) const;

    std::function<Rect()> viewportSource_;
    std::function<int(const std::string&)> layerSource_;
    std::vector<std::string> layerNames_;
    std::function<const SpriteFrame*(const std::string&)> spriteSource_;
    std::function<Affine()> worldSource_;
    std::optional<Rect> safeArea_;
    float density_ = 1;
    std::vector<Ref<Canvas>> canvases_;

    // The press in progress.
    bool pressed_ = false;
    bool dragging_ = false;
    bool clickEligible_ = false;
    Vec2 pressPosition_, lastPosition_;
    Ref<SceneObject> pressHit_, downTarget_, clickTarget_, dragTarget_;
    std::vector<Ref<SceneObject>> hovered_;  // the hit object and its ancestors, innermost first
};

}  // namespace engine
