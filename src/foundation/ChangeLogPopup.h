#pragma once
// The list of what changed in this version, one row per entry of the language tables, with the
// game's version under it. Nothing opens it yet; with no entries it does not show at all.
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ChangeLogItemData.h"
#include "foundation/PopupSingleton.h"
#include "foundation/SimpleList.h"

// A row: the entry's name over its detail.
class ChangeLogItem : public SimpleListItem {
public:
    void SetData(const std::any& item) override;

    static void Describe(engine::Fields<ChangeLogItem>& f) {
        f.Add("nameTx", &ChangeLogItem::nameTx);
        f.Add("detailTx", &ChangeLogItem::detailTx);
    }

    engine::Ref<engine::Label> nameTx;
    engine::Ref<engine::Label> detailTx;
    ChangeLogItemData data;
};

class ChangeLogPopup : public PopupSingleton<ChangeLogPopup> {
public:
    void Show() override;
    void OnShowAniComplete() override;

    static void Describe(engine::Fields<ChangeLogPopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("verticalListItem", &ChangeLogPopup::verticalListItem);
        f.Add("listItem", &ChangeLogPopup::listItem);
        f.Add("verTx", &ChangeLogPopup::verTx);
        f.Add("scrollRec", &ChangeLogPopup::scrollRec);
        f.Add("scrollBar", &ChangeLogPopup::scrollBar);
    }

    engine::Ref<engine::ColumnLayout> verticalListItem;  // holds the rows
    engine::Ref<SimpleList> listItem;
    engine::Ref<engine::Label> verTx;
    engine::Ref<engine::ScrollView> scrollRec;
    engine::Ref<engine::ScrollBar> scrollBar;
};
