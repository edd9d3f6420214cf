// The four upgrade and information rows; they share their filling and paying in AttButtonParts.
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ResourceManager.h"
#include "foundation/WidgetServices.h"
#include "rules/GamePlayUtil.h"
#include "screens/AttButtonParts.h"
#include "screens/CommonAttButton.h"
#include "screens/EquipmentAttButton.h"
#include "screens/EquipmentAttInfo.h"
#include "screens/UpgradeScreen.h"
#include "screens/VehicleAttButton.h"

namespace {

// The pulse plays only on the upgrade screen, after the spend call has returned.
UpgradeScreen* ShownUpgradeScreen() {
    // Null when the screen does not exist or is not showing, so a caller tests one pointer before
    // playing an effect.
    auto screen = UpgradeScreen::Instance();
    return singleton::Exists(screen) && screen->IsShow() ? screen.Get() : nullptr;
}

}  // namespace

// ---- AttButtonRow

void AttButtonRow::Init() {
    SimpleListItem::Init();
    // The lambda calls the virtual method, so each kind of row pays in its own way. A row without
    // a button only shows its values.
    if (ResourceButton* bt = upgradeBt.Get()) bt->onBtClick.Add(*this, [this] { OnUpgradeBtClick(); });
}

void AttButtonRow::ShowValues(ATTRIBUTE att, float curValue, float nextValue, bool isMax, int64_t upgradePrice) {
    // Brings back a row that was last used as a spacer and left at alpha 0.
    att_rows::SetRowAlpha(*this, 1);
    att_rows::FillValues(
        {attName.Get(), curValueTx.Get(), nextValueTx.Get(), nextGroup.Get(), maxGroup.Get(), upgradeBt.Get()}, att,
        curValue, nextValue, isMax);
    SetFace();
    if (ResourceButton* bt = upgradeBt.Get()) bt->SetPice(upgradePrice, false);
}

void AttButtonRow::SetFace() {
    ResourceButton* bt = upgradeBt.Get();
    if (!bt) return;
    // FaceSprite knows coins and gold only; for another resource it returns null and the button
    // keeps the sprite it has.
    if (const char* face = att_rows::FaceSprite(bt->type)) bt->enableBtSprite = ResourceManager::SpriteName(face);
}

// ---- CommonAttButton

void CommonAttButton::SetData(const std::any& element) {
    // The pointer form of any_cast gives null on another type instead of throwing, so a foreign
    // element leaves the row as it was.
    const auto* given = std::any_cast<CommonAttButtonData>(&element);
    if (!given) return;
    data = *given;
    ShowValues(data.att, data.curValue, data.nextValue, data.isMax, data.upgradePrice);
}

void CommonAttButton::OnUpgradeBtClick() {
    // Copied before paying: the upgrade tells observers, and a refill of this row in answer would
    // overwrite data while the click is still being handled.
    const MAP_TYPE mapType = data.mapType;
    const ATTRIBUTE att = data.att;
    if (mapType == MAP_TYPE::MAIN)
        att_rows::PayAndUpgrade(mapType, GamePlayUtil::GetCommonAttFinalUpgradeCoin(att),
                                [att] { GamePlayUtil::UpgradeCommonAtt(MAP_TYPE::MAIN, att); });
    else if (mapType == MAP_TYPE::NONE)
        att_rows::PayAndUpgrade(mapType, GamePlayUtil::GetCommonAttFinalUpgradeGold(att),
                                [att] { GamePlayUtil::UpgradeCommonAtt(MAP_TYPE::NONE, att); });
}

// ---- VehicleAttButton

void VehicleAttButton::SetData(const std::any& element) {
    const auto* given = std::any_cast<VehicleAttButtonData>(&element);
    if (!given) return;
    data = *given;
    ShowValues(data.att, data.curValue, data.nextValue, data.isMax, data.upgradePrice);
}

void VehicleAttButton::OnUpgradeBtClick() {
    const MAP_TYPE mapType = data.mapType;
    const ATTRIBUTE att = data.att;
    // The callback takes its own copy of the name, so it does not depend on this row staying alive
    // or keeping its data.
    const std::string vehicle = data.vehicleName;
    if (mapType == MAP_TYPE::MAIN) {
        att_rows::PayAndUpgrade(mapType, GamePlayUtil::GetVehicleAttFinalUpgradeCoin(vehicle, att),
                                [vehicle, att] { GamePlayUtil::UpgradeVehicleAtt(MAP_TYPE::MAIN, vehicle, att); });
    } else if (mapType == MAP_TYPE::NONE) {
        att_rows::PayAndUpgrade(mapType, GamePlayUtil::GetVehicleAttFinalUpgradeGold(vehicle, att),
                                [vehicle, att] { GamePlayUtil::UpgradeVehicleAtt(MAP_TYPE::NONE, vehicle, att); });
        if (UpgradeScreen* screen = ShownUpgradeScreen()) screen->PlayVehicleUpgradeFx();
    }
}

// ---- EquipmentAttButton

float EquipmentAttButton::GroupHeight(int lines) {
    switch (lines) {
        case 1:
            return 197;
        case 2:
            return 410;
        case 3:
            return 662;
        case 4:
            return 892;
        default:
            return 0;
    }
}

// Accepts the optional entries of EquipmentAttRows, where an empty one is a spacer, as well as
// plain records. Any other type leaves the row unchanged.
void EquipmentAttButton::SetData(const std::any& element) {
    if (const auto* spacer = std::any_cast<std::optional<EquipmentAttButtonData>>(&element))
        data = *spacer;
    else if (const auto* given = std::any_cast<EquipmentAttButtonData>(&element))
        data = *given;
    else
        return;
    // A spacer is only made invisible; its old texts stay and are overwritten when the row next
    // gets a record.
    if (!data) {
        att_rows::SetRowAlpha(*this, 0);
        return;
    }
    const bool heads = data->groupCodeName && !data->groupCodeName->empty();
    if (engine::SceneObject* frame = equipmentGroup.Get()) {
        // Also switched off for rows that do not head a group, since a reused row may still show
        // the frame of its earlier record.
        frame->SetActive(heads);
        if (heads) {
            if (engine::Image* mini = equipmentGroupIcon.Get())
                WidgetServices::SetSprite(*mini, *data->groupCodeName + "_icon_mini");
            SetEquipmentGroupSize();
        }
    }
    ShowValues(data->att, data->curValue, data->nextValue, data->isMax, data->upgradePrice);
    // Set on each fill in both directions, so the overlay goes away again when the row is given an
    // item that is not marked.
    if (engine::SceneObject* overlay = disableGroup.Get()) overlay->SetActive(data->isDeaded);
}

// Replaces the base version: the face goes straight onto this row's own image instead of into the
// button's enableBtSprite.
void EquipmentAttButton::SetFace() {
    if (ResourceButton* bt = upgradeBt.Get(); bt && upgradeImg)
        if (const char* face = att_rows::FaceSprite(bt->type)) WidgetServices::SetSprite(*upgradeImg, face);
}

void EquipmentAttButton::SetEquipmentGroupSize() {
    engine::SceneObject* frame = equipmentGroup.Get();
    if (!frame || !data) return;
    // Two rows share a line, so the count is halved and rounded up: 5 attributes give 2.5, then 3
    // lines and a height of 662. This must match the two-column layout that AppendItemRows pads
    // for.
    const int lines = static_cast<int>(std::ceil(GamePlayUtil::GetEquipmentAttCount(data->equipmentCodeName) * 0.5f));
    if (auto* rect = frame->GetComponent<engine::RectTransform>())
        rect->sizeDelta = engine::Vec2{kGroupWidth, GroupHeight(lines)};
}

void EquipmentAttButton::OnUpgradeBtClick() {
    // A spacer has no record and so nothing to buy.
    if (!data) return;
    const MAP_TYPE mapType = data->mapType;
    const ATTRIBUTE att = data->att;
    // Copied for the callback and for the effect below, which runs after the payment call, when
    // data may already hold another record.
    const std::string item = data->equipmentCodeName;
    if (mapType == MAP_TYPE::MAIN) {
        att_rows::PayAndUpgrade(mapType, GamePlayUtil::GetEquipmentAttFinalUpgradeCoin(item, att),
                                [item, att] { GamePlayUtil::UpgradeEquipmentAtt(MAP_TYPE::MAIN, item, att); });
    } else if (mapType == MAP_TYPE::NONE) {
        att_rows::PayAndUpgrade(mapType, GamePlayUtil::GetEquipmentAttFinalUpgradeGold(item, att),
                                [item, att] { GamePlayUtil::UpgradeEquipmentAtt(MAP_TYPE::NONE, item, att); });
        if (UpgradeScreen* screen = ShownUpgradeScreen()) screen->PlayEquipmentUpgradeFx(item);
    }
}

// ---- EquipmentAttInfo

void EquipmentAttInfo::SetData(const std::any& element) {
    const EquipmentAttButtonData* given = std::any_cast<EquipmentAttButtonData>(&element);
    // For an optional the first cast gives null, and only a filled one sets the pointer, so a
    // spacer ends at the check below. The pointer reaches into element and is valid only during
    // this call.
    if (const auto* optional = std::any_cast<std::optional<EquipmentAttButtonData>>(&element); optional && *optional)
        given = &**optional;
    if (!given) return;
    // This row only informs: the missing parts are passed as null and skipped, so the repeated
    // value and the false for the maximum show nowhere.
    att_rows::FillValues({attName.Get(), curValueTx.Get(), nullptr, nullptr, nullptr, nullptr}, given->att,
                         given->curValue, given->curValue, false);
}
