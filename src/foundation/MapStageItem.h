#pragma once
// The home screen's card for one stage of a map: its picture, number and a line about the mode.
#include <string>

#include "data/ProgressTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SimpleList.h"

class MapStageItem : public SimpleListItem {
public:
    engine::Ref<engine::Image> stageImg;
    engine::Ref<engine::Label> stageTx, desTx;
    MapStageItemData data;
    // The player's game mode, for the description key; the rules service sets it.
    static inline std::function<int()> gameMode;

    void Init() override { SimpleListItem::Init(); }
    void SetData(const std::any& element) override;

    static void Describe(engine::Fields<MapStageItem>& f) {
        f.Add("stageImg", &MapStageItem::stageImg);
        f.Add("stageTx", &MapStageItem::stageTx);
        f.Add("desTx", &MapStageItem::desTx);
    }
};
