#pragma once
// One of the gadget slots shared by all vehicles: a one-cell grid holding a gadget, or empty, or
// locked. In the garage a locked slot shows its padlock and can be bought with gems; on the
// upgrade screen it only shows what sits in it.
#include <any>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/InventoryGridView.h"
#include "foundation/LockButton.h"
#include "foundation/SimpleList.h"
#include "rules/EquipmentViewData.h"

class GadgetSlot : public SimpleListItem {
public:
    static constexpr const char* kTileTemplate = "EquipmentItemInVehicle";

    void Init() override;
    void SetData(const std::any& data) override;
    void OnUnlockBtClick();
    void SetFocusGrid(const std::string& tag);

    const GadgetSlotData& Data() const { return data; }

    static void Describe(engine::Fields<GadgetSlot>& f) {
        f.Inherit<SimpleListItem>();
        f.Add("grid", &GadgetSlot::grid);
        f.Add("lockIcon", &GadgetSlot::lockIcon);
        f.Add("unlockBt", &GadgetSlot::unlockBt);
        f.Add("isInGara", &GadgetSlot::isInGara);
    }

    engine::Ref<InventoryGridView> grid;
    engine::Ref<LockIcon> lockIcon;
    engine::Ref<engine::Button> unlockBt;
    bool isInGara = false;
    GadgetSlotData data;
};
