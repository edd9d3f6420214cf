#pragma once
// A root of interface: its tree of RectTransforms is laid out and drawn by the interface service.
// A root canvas scales the 1080 x 1920 reference canvas into the renderer's viewport, matching
// its width, its height or a blend of both; its space is "canvas space", origin at the centre,
// y up. A canvas nested inside another draws with its parent's sorting unless it overrides it:
// popups stack that way on sorting orders 101, 102 and so on.
//
// A root canvas in World mode instead hangs in the world at its object, seen through the main
// camera, like a sprite: its rectangle is the size set on its RectTransform, in canvas units of
// which pixelsPerUnit make one world unit (100, as for the art), centred on the object's pivot.
// Its object keeps its own position, so it follows whatever it is a child of (a unit's hit-point
// bar). It draws on its own sorting layer and order among the world's sprites.
#include <boost/describe/enum.hpp>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

enum class CanvasRenderMode : uint8_t { Screen, World };
BOOST_DESCRIBE_ENUM(CanvasRenderMode, Screen, World)

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::Screen;
    float pixelsPerUnit = 100;  // World mode: canvas units in one world unit
    std::string sortingLayer;   // empty: the first layer
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only; a root always uses its own
    bool receivesInput = true;     // its graphics take pointer events
    Vec2 referenceResolution{1080, 1920};
    // 0 matches the width, 1 the height; between, a blend of the two in log space.
    float matchWidthOrHeight = 0;

    bool IsRoot() const;
    bool IsWorld() const { return renderMode == CanvasRenderMode::World; }
    // The outermost canvas above this one, or this one.
    Canvas& Root();

    // ---- set by the last layout of a root canvas
    // Target pixels per canvas unit.
    float ScaleFactor() const { return scale_; }
    // The part of the target it fills, in target pixels, y down.
    Rect Viewport() const { return viewport_; }
    Vec2 CanvasSize() const;
    Vec2 CanvasToTarget(Vec2 canvasPoint) const;
    Vec2 TargetToCanvas(Vec2 targetPoint) const;
    // The scale that the scaler gives for a viewport of this size.
    float ScaleFor(Vec2 viewportSize) const;
    // World mode: canvas space to target pixels, through the given world-to-target mapping.
    Affine WorldCanvasToTarget(const Affine& worldToTarget) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnCreate() override;

    static void Describe(Fields<Canvas>& f) {
        f.Add("renderMode", &Canvas::renderMode);
        f.Add("pixelsPerUnit", &Canvas::pixelsPerUnit);
        f.Add("sortingLayer", &Canvas::sortingLayer);
        f.Add("sortingOrder", &Canvas::sortingOrder);
        f.Add("overrideSorting", &Canvas::overrideSorting);
        f.Add("receivesInput", &Canvas::receivesInput);
        f.Add("referenceResolution", &Canvas::referenceResolution);
        f.Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    }

private:
    friend class UiSystem;
    void SetWorldMapping(const Affine& worldToTarget);

    float scale_ = 1;
    Rect viewport_{0, 0, 1080, 1920};
    Affine toTarget_;  // World mode: canvas space to target pixels at the last layout
};

}  // namespace engine
