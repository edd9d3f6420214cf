#pragma once
// Keeps its object at an offset from another object, every frame: the battle camera rides on the
// vehicle this way, and the enemy spawner stands a screen ahead of it. The depth may stay frozen,
// so a camera keeps its own z whatever the followed object's.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class AnchorUnit : public engine::Component {
public:
    static void Describe(engine::Fields<AnchorUnit>& f) {
        f.Add("anchorUnit", &AnchorUnit::anchorUnit);
        f.Add("offSet", &AnchorUnit::offSet);
        f.Add("isFreezeZ", &AnchorUnit::isFreezeZ);
        f.Add("freezeZ", &AnchorUnit::freezeZ);
    }

    // Follow, keeping the present difference of positions.
    void SetAnchorUnit(engine::SceneObject* anchor);
    // Follow at that offset, depth included.
    void SetAnchorUnit(engine::SceneObject* anchor, engine::Vec3 offset);
    // Follow at (x, y), the depth frozen where it is now.
    void SetAnchorUnit(engine::SceneObject* anchor, engine::Vec2 offset);
    // A new (x, y) offset, the depth frozen at the depth kept before.
    void UpdateAnchor(engine::Vec2 offset);
    void ReleaseAnchor();
    // Moves once next to the anchor, keeping its own depth, and follows nothing.
    void SetAnchorUnitOneTime(engine::SceneObject* anchor, engine::Vec2 offset);
    void SetOffset(engine::Vec3 offset) { offSet = offset; }

    bool IsFollowing() const { return static_cast<bool>(anchorUnit); }
    // Moves to the anchor now; the frame does this by itself.
    void Follow();

    // In the frame update, after the physics steps have moved what it follows, so that whatever
    // reads the camera late in the frame (the far background layers) sees where it is now.
    void OnUpdate() override { Follow(); }

    engine::Ref<engine::SceneObject> anchorUnit;
    engine::Vec3 offSet{};
    bool isFreezeZ = false;
    float freezeZ = 0;
};
