#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionLayers.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body;

// An axis-aligned box shape for its object's Body; without a Body the collider gets a static
// body of its own that follows its object when game code moves it. A trigger overlaps and
// reports contacts but pushes nothing. It sits on one named layer and touches the layers of its
// mask (all when the mask is empty) that the layer matrix allows. Size and offset are in the
// object's local units, so they follow its scale (a flipped bumper flips its offset).
class BoxCollider final : public Component {
public:
    static void Describe(Fields<BoxCollider>& fields) {
        fields.Add("size", &BoxCollider::size_);
        fields.Add("offset", &BoxCollider::offset_);
        fields.Add("trigger", &BoxCollider::trigger_);
        fields.Add("layer", &BoxCollider::layer_);
        fields.Add("mask", &BoxCollider::mask_);
        fields.Add("friction", &BoxCollider::friction_);
    }

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    const std::string& Layer() const { return layer_; }
    void SetLayer(std::string layer);
    const std::vector<std::string>& Mask() const { return mask_; }
    void SetMask(std::vector<std::string> layers);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    // The layer's bit, for comparing with query masks; 0 until the collider is in the world.
    LayerMask LayerBit() const { return layerBit_; }

    // The box in world units, where its object is now.
    Rect Bounds() const;
    Vec2 Center() const { return Bounds().Center(); }
    // The point of the box nearest to p: p itself when inside.
    Vec2 ClosestPoint(Vec2 p) const;
    // How far p is from the box: 0 inside.
    float Distance(Vec2 p) const { return Vec2::Distance(p, ClosestPoint(p)); }
    bool Contains(Vec2 p) const { return Bounds().Contains(p); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend class Body;
    // Creates the shape on its object's body, or on a static body of its own.
    void Attach();
    void Detach();
    void Rebuild();
    Vec2 WorldCentre() const;  // of the box: the object's position plus the scaled offset

    Vec2 size_{1, 1};
    Vec2 offset_;
    bool trigger_ = false;
    std::string layer_ = "Default";
    std::vector<std::string> mask_;
    float friction_ = 0;
    LayerMask layerBit_ = 0;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a Body
    Vec2 synced_;
    int slot_ = -1;
};

}  // namespace engine
