/*
 * Turns a stored anchor, offset and depth rule into the owner's position. The SetAnchorUnit
 * overloads only record these, and nothing moves until Follow runs; the one-time form moves at
 * once and clears the anchor.
 */
#include "battle/AnchorUnit.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

void AnchorUnit::SetAnchorUnit(SceneObject* anchor) {
    anchorUnit = anchor;
    isFreezeZ = false;
    if (anchor) offSet = Owner().Position() - anchor->Position();
}

void AnchorUnit::SetAnchorUnit(SceneObject* anchor, Vec3 offset) {
    anchorUnit = anchor;
    offSet = offset;
    isFreezeZ = false;
}

void AnchorUnit::SetAnchorUnit(SceneObject* anchor, Vec2 offset) {
    anchorUnit = anchor;
    offSet = Vec3{offset, 0};
    isFreezeZ = true;
    freezeZ = Owner().Position().z;
}

void AnchorUnit::UpdateAnchor(Vec2 offset) {
    offSet = Vec3{offset, 0};
    isFreezeZ = true;
}

void AnchorUnit::ReleaseAnchor() { anchorUnit = nullptr; }

void AnchorUnit::SetAnchorUnitOneTime(SceneObject* anchor, Vec2 offset) {
    anchorUnit = nullptr;
    if (!anchor) return;
    const Vec3 at = anchor->Position();
    Owner().SetPosition(Vec3{at.x + offset.x, at.y + offset.y, Owner().Position().z});
}

void AnchorUnit::Follow() {
    SceneObject* anchor = anchorUnit.Get();
    if (!anchor) return;
    Vec3 at = anchor->Position() + offSet;
    // Overrides the z of the sum: with the owner frozen at z -10 and the anchor at z 3, the result
    // stays at -10.
    if (isFreezeZ) at.z = freezeZ;
    Owner().SetPosition(at);
}
