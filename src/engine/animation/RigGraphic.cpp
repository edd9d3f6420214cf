/*
 * Turns the rig's current pieces into textured quads for the canvas, and asks for a rebuild
 * through SetDirty when the pose version differs from the one last seen.
 */
#include "engine/animation/RigGraphic.h"

#include "engine/render/Renderer.h"

namespace engine {

void RigGraphic::Populate(std::vector<UiMesh>& meshes, const Rect&) {
    Rig* rig = GetComponent<Rig>();
    Renderer* renderer = Engine::Current().FindService<Renderer>();
    if (!rig || !renderer) return;
    rig->CollectPieces(pieces_);
    // Multiplied from the left, so the distances between pieces scale along with the pieces.
    const Affine toLocal = Affine::Make({}, 0, {scale, scale});
    for (const Rig::Piece& p : pieces_) {
        const SpriteFrame* frame = renderer->FindSprite(*p.sprite);
        if (!frame) continue;
        // Pieces that share a page batch into one mesh, as long as draw order is kept.
        if (meshes.empty() || meshes.back().texture != frame->texture) {
            meshes.emplace_back();
            meshes.back().texture = frame->texture;
        }
        const Affine m = toLocal * p.transform;
        // The pivot is a fraction of the size: pivot 0.5 on a frame 40 wide gives x0 = -20 and x1
        // = 20.
        const float x0 = -frame->pivot.x * frame->size.x, y0 = -frame->pivot.y * frame->size.y;
        const float x1 = x0 + frame->size.x, y1 = y0 + frame->size.y;
        meshes.back().AddQuad(m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1}),
                              color * p.color, frame->uv);
    }
}

void RigGraphic::OnLateUpdate() {
    const Rig* rig = GetComponent<Rig>();
    if (rig && rig->PoseVersion() != seenPose_) {
        seenPose_ = rig->PoseVersion();
        SetDirty();
    }
}

}  // namespace engine
