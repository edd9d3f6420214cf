/*
 * Turns a cell index into a place on an equipment rack.
 */
#include "battle/VehicleSlotsHolder.h"

#include "battle/UnitBase.h"
#include "engine/core/SceneObject.h"

void VehicleSlotsHolder::AttachEquipment(UnitBase* equipment, IntPos pos) {
    if (!equipment) return;
    engine::SceneObject& object = equipment->Owner();
    object.SetParent(&Owner());
    // The offset is local, so the grid must already be the parent: cell x 2 at width 1.5 sits 3
    // from the grid's origin.
    object.SetLocalPosition(
        engine::Vec3{cellWidth * static_cast<float>(pos.x), cellHeight * static_cast<float>(pos.y), 0});
    object.SetLocalScale({1, 1});
}

engine::Vec3 VehicleSlotsHolder::GetSlotPosition(int row, int column) const {
    return Owner().Position() + engine::Vec3{static_cast<float>(column) * 1.5f, static_cast<float>(row) * 1.5f, 0};
}
