#include "engine/ui/Graphic.h"

namespace engine {

void UiMesh::AddQuad(Vec2 bl, Vec2 br, Vec2 tr, Vec2 tl, Color color, Rect uv) {
    // uv is in texture space, y down: the quad's top edge takes the rectangle's top (uv.y).
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({bl, color, {uv.x, uv.y + uv.h}});
    vertices.push_back({br, color, {uv.x + uv.w, uv.y + uv.h}});
    vertices.push_back({tr, color, {uv.x + uv.w, uv.y}});
    vertices.push_back({tl, color, {uv.x, uv.y}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

}  // namespace engine
