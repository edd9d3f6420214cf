#pragma once
// One equipment grid on the vehicle (main and second weapon racks, front and back bumper mounts):
// puts an equipment unit at a cell of the grid. The cell size is set on the vehicle's template to
// match the rack it stands for.
#include "data/IntPos.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

class UnitBase;

class VehicleSlotsHolder : public engine::Component {
public:
    static void Describe(engine::Fields<VehicleSlotsHolder>& f) {
        f.Add("cellWidth", &VehicleSlotsHolder::cellWidth);
        f.Add("cellHeight", &VehicleSlotsHolder::cellHeight);
    }

    // Parents the equipment to the grid at the cell's corner, at scale 1.
    void AttachEquipment(UnitBase* equipment, IntPos pos);
    // The world point of a cell at the standard 1.5 spacing; nothing in the battle asks for it.
    engine::Vec3 GetSlotPosition(int row, int column) const;

    float cellWidth = 1.5f;
    float cellHeight = 1.5f;
};
