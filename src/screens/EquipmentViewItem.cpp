/*
 * Fills one item tile from an EquipmentViewData record and forwards its button presses to handlers
 * shared by the whole program. SetData keeps a copy of the record, and the click handlers,
 * ItemRect and the drag copy read that copy later, so they follow the last record set. The
 * isInVehicleView flag picks between the full picture used in a vehicle and the list icon with its
 * placed mark. Widget references are checked before use, so a template may leave some of them out.
 */
#include "screens/EquipmentViewItem.h"

#include "data/EnumName.h"
#include "data/Localization.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "foundation/WidgetServices.h"
#include "foundation/WidgetTweens.h"

// One set of handlers serves every tile and is built on first use with all three empty. SetData
// reads it to show or hide the buttons, so a tile filled before the handlers are bound needs
// another SetData to reveal them.
EquipmentViewItem::Actions& EquipmentViewItem::GetActions() {
    static Actions actions;
    return actions;
}

void EquipmentViewItem::Init() {
    SimpleListItem::Init();
    if (engine::Button* b = equipBt.Get()) b->onClick.Add(*this, [this] { OnEquipBtClick(); });
    if (ButtonNonClickWhenDrag* b = infoBt.Get()) b->onClick.Add(*this, [this] { OnInfoBtClick(); });
}

namespace {
// Shows a sprite by asset name at the picture's own size.
void ShowSprite(engine::Image& image, const std::string& assetName) {
    // The sprite has to be set first because the size comes from its frame: 256 by 128 pixels at 2
    // pixels per unit gives a rect of 128 by 64.
    WidgetServices::SetSprite(image, assetName);
    if (const auto& frame = image.Frame())
        if (auto* rect = image.GetComponent<engine::RectTransform>())
            rect->SetSize(engine::Vec2{frame->size.x / image.pixelsPerUnit, frame->size.y / image.pixelsPerUnit});
}
}  // namespace

void EquipmentViewItem::SetData(const std::any& element) {
    // A record of another type leaves the tile as it was.
    const auto* given = std::any_cast<EquipmentViewData>(&element);
    if (!given) return;
    data = *given;
    if (engine::Image* mark = equipStatusIgm.Get()) {
        mark->Owner().SetActive(!isInVehicleView && (data.isEquiped || data.isCanEquiped));
        if (!isInVehicleView) WidgetServices::SetSprite(*mark, data.isEquiped ? "ItemEquiped" : "ItemNonEquiped");
    }
    if (engine::Image* picture = icon.Get())
        ShowSprite(*picture, isInVehicleView ? data.codeName : data.codeName + "_icon");
    if (engine::Image* badge = weaponTypeIcon.Get()) {
        badge->Owner().SetActive(data.weaponType != WEAPON_TYPE::NONE);
        if (data.weaponType != WEAPON_TYPE::NONE)
            WidgetServices::SetSprite(*badge, "W_TYPE_" + EnumName(data.weaponType));
    }
    if (engine::SceneObject* lock = lockGroup.Get()) {
        lock->SetActive(data.isLock);
        if (engine::Label* text = lockInfoTx.Get()) {
            std::string format = Localization::GetString("GARAGE_LOCK_INFO");
            // Only the first placeholder is replaced, and a translation without one is shown
            // unchanged.
            if (const auto at = format.find("{0}"); at != std::string::npos)
                format.replace(at, 3, std::to_string(data.dropStage));
            text->SetText(format);
        }
    }
    // Buttons whose action is not there yet stay hidden.
    if (engine::Button* b = equipBt.Get()) b->Owner().SetActive(static_cast<bool>(GetActions().tryFastPutItem));
    if (ButtonNonClickWhenDrag* b = infoBt.Get()) b->Owner().SetActive(static_cast<bool>(GetActions().showInfo));
    SetSizeGroupData(data.size);
}

// An item that isn't placed reports the grid's outside position, whatever its stored pos holds.
InventoryItemRect EquipmentViewItem::ItemRect() const {
    return InventoryItemRect(data.size, data.isEquiped ? data.pos : InventoryGridView::outSidePos);
}

void EquipmentViewItem::SetSizeGroupData(IntPos size) {
    SimpleList* cells = sizeGroup.Get();
    if (!cells) return;
    if (auto* grid = cells->GetComponent<engine::GridLayout>()) {
        // Fixing the rows lets the cell count decide the columns: a 3 by 2 item makes 6 cells in 2
        // rows, hence 3 columns.
        grid->constraint = engine::GridConstraint::FixedRows;
        grid->constraintCount = size.y;
    }
    cells->SetCount(size.x * size.y);
}

void EquipmentViewItem::OnEquipBtClick() {
    const Actions& actions = GetActions();
    if (!data.isEquiped) {
        if (actions.tryFastPutItem) actions.tryFastPutItem(data.codeName);
    } else if (actions.unEquip) {
        actions.unEquip(data.codeName);
    }
}

void EquipmentViewItem::OnInfoBtClick() {
    if (const auto& show = GetActions().showInfo) show(data.codeName);
}

engine::SceneObject* EquipmentViewItem::GenerateCloneObject() {
    engine::Image* picture = icon.Get();
    if (!picture) return nullptr;
    engine::SceneObject& copy = engine::CopyObject(picture->Owner(), &Owner());
    // The icon may have been mirrored by SetFlipX, so the copy goes back to normal scale.
    copy.SetLocalScale(engine::Vec2{1, 1});
    if (auto* image = copy.GetComponent<engine::Image>()) {
        // The copy shows the full picture even when it comes from a list tile, whose own icon uses
        // the "_icon" sprite.
        ShowSprite(*image, data.codeName);
        image->color = engine::Color{1, 1, 1, 225.f / 255.f};
    }
    auto* group = copy.GetComponent<engine::CanvasGroup>();
    if (!group) group = &copy.AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    return &copy;
}

void EquipmentViewItem::SetFlipX(bool isFlip) {
    if (engine::Image* picture = icon.Get()) picture->Owner().SetLocalScale(engine::Vec2{isFlip ? -1.f : 1.f, 1});
}

void EquipmentViewItem::PlayUpgradeFx() {
    engine::SceneObject& self = Owner();
    if (!widget_tweens::Available()) return;
    engine::Tween pulse = engine::Tweens::Sequence();
    // Grows to 1.15 and returns to 1, 0.2 seconds in all. It ends at 1 whatever the scale was
    // before, so a tile is expected to rest at that scale.
    pulse.Append(engine::Tweens::Scale(self, engine::Vec2{kPulseScale, kPulseScale}, kPulseTime))
        .Append(engine::Tweens::Scale(self, engine::Vec2{1, 1}, kPulseTime))
        .SetRealTime()
        .SetOwner(self);
}
