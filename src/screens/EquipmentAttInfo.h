#pragma once
// A read-only row of the item information: an attribute's name and its value.
#include <any>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/SimpleList.h"

class EquipmentAttInfo : public SimpleListItem {
public:
    void SetData(const std::any& data) override;

    static void Describe(engine::Fields<EquipmentAttInfo>& f) {
        f.Inherit<SimpleListItem>();
        f.Add("attName", &EquipmentAttInfo::attName);
        f.Add("curValueTx", &EquipmentAttInfo::curValueTx);
    }

    engine::Ref<engine::Label> attName;
    engine::Ref<engine::Label> curValueTx;
};
