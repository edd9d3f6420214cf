#pragma once
// Base of everything a canvas draws: images, labels, rigs shown in the UI. A graphic adds
// triangles in canvas space (y up) to the canvas's mesh; the canvas maps them to the target,
// applies canvas-group alpha and clipping, and hands them to the renderer in hierarchy order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Draw.h"

namespace engine {

class RectTransform;

// Triangles being built for one graphic, in canvas space.
struct UiMesh {
    TextureId texture;
    Blend blend = Blend::Normal;
    std::vector<Vertex> vertices;  // positions in canvas space, y up
    std::vector<int> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // A quad from four corners (bottom left, bottom right, top right, top left) and uv corners.
    void AddQuad(Vec2 bl, Vec2 br, Vec2 tr, Vec2 tl, Color color, Rect uv);
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;  // takes pointer events
    // Multiplies color when drawn; buttons tint their graphic with it and leave color alone.
    Color tint = Color::White();

    // Adds this graphic's triangles for its rectangle (local space, origin at pivot). A graphic that
    // needs several textures (text with fallback fonts) adds several meshes.
    virtual void Populate(std::vector<UiMesh>& meshes, const Rect& rect) = 0;
    // Whether a point in local space hits it (for raycasts); the rectangle by default.
    virtual bool Hit(Vec2 localPoint, const Rect& rect) const { return rect.Contains(localPoint); }
    // Tells the canvas that the geometry changed.
    void SetDirty() { dirty_ = true; }
    bool Dirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }

    static void Describe(Fields<Graphic>& f) {
        f.Add("color", &Graphic::color);
        f.Add("raycastTarget", &Graphic::raycastTarget);
    }

private:
    bool dirty_ = true;
};

}  // namespace engine
