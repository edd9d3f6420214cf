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

template <class Row>
att_rows::RowParts PartsOf(Row& row) {
    return {row.attName.Get(),   row.curValueTx.Get(), row.nextValueTx.Get(),
            row.nextGroup.Get(), row.maxGroup.Get(),   row.upgradeBt.Get()};
}

template <class Row>
void WireUpgrade(Row& row) {
    if (ResourceButton* bt = row.upgradeBt.Get()) bt->onBtClick.Add(row, [&row] { row.OnUpgradeBtClick(); });
}

// Common and vehicle rows: the button's own face takes the currency's colour.
void SetButtonFace(ResourceButton* bt) {
    if (!bt) return;
    if (const char* face = att_rows::FaceSprite(bt->type)) bt->enableBtSprite = ResourceManager::SpriteName(face);
}

// The pulse plays only on the upgrade screen, after the spend call has returned.
UpgradeScreen* ShownUpgradeScreen() {
    auto screen = UpgradeScreen::Instance();
    return singleton::Exists(screen) && screen->IsShow() ? screen.Get() : nullptr;
}

}  // namespace

// ---- CommonAttButton

void CommonAttButton::Init() {
    SimpleListItem::Init();
    WireUpgrade(*this);
}

void CommonAttButton::SetData(const std::any& element) {
    const auto* given = std::any_cast<CommonAttButtonData>(&element);
    if (!given) return;
    data = *given;
    att_rows::SetRowAlpha(*this, 1);
    att_rows::FillValues(PartsOf(*this), data.att, data.curValue, data.nextValue, data.isMax);
    SetButtonFace(upgradeBt.Get());
    if (ResourceButton* bt = upgradeBt.Get()) bt->SetPice(data.upgradePrice, false);
}

void CommonAttButton::OnUpgradeBtClick() {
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

void VehicleAttButton::Init() {
    SimpleListItem::Init();
    WireUpgrade(*this);
}

void VehicleAttButton::SetData(const std::any& element) {
    const auto* given = std::any_cast<VehicleAttButtonData>(&element);
    if (!given) return;
    data = *given;
    att_rows::SetRowAlpha(*this, 1);
    att_rows::FillValues(PartsOf(*this), data.att, data.curValue, data.nextValue, data.isMax);
    SetButtonFace(upgradeBt.Get());
    if (ResourceButton* bt = upgradeBt.Get()) bt->SetPice(data.upgradePrice, false);
}

void VehicleAttButton::OnUpgradeBtClick() {
    const MAP_TYPE mapType = data.mapType;
    const ATTRIBUTE att = data.att;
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

void EquipmentAttButton::Init() {
    SimpleListItem::Init();
    WireUpgrade(*this);
}

void EquipmentAttButton::SetData(const std::any& element) {
    if (const auto* spacer = std::any_cast<std::optional<EquipmentAttButtonData>>(&element))
        data = *spacer;
    else if (const auto* given = std::any_cast<EquipmentAttButtonData>(&element))
        data = *given;
    else
        return;
    if (!data) {
        att_rows::SetRowAlpha(*this, 0);
        return;
    }
    const bool heads = data->groupCodeName && !data->groupCodeName->empty();
    if (engine::SceneObject* frame = equipmentGroup.Get()) {
        frame->SetActive(heads);
        if (heads) {
            if (engine::Image* mini = equipmentGroupIcon.Get())
                WidgetServices::SetSprite(*mini, *data->groupCodeName + "_icon_mini");
            SetEquipmentGroupSize();
        }
    }
    att_rows::SetRowAlpha(*this, 1);
    att_rows::FillValues(PartsOf(*this), data->att, data->curValue, data->nextValue, data->isMax);
    if (ResourceButton* bt = upgradeBt.Get(); bt && upgradeImg)
        if (const char* face = att_rows::FaceSprite(bt->type)) WidgetServices::SetSprite(*upgradeImg, face);
    if (ResourceButton* bt = upgradeBt.Get()) bt->SetPice(data->upgradePrice, false);
    if (engine::SceneObject* overlay = disableGroup.Get()) overlay->SetActive(data->isDeaded);
}

void EquipmentAttButton::SetEquipmentGroupSize() {
    engine::SceneObject* frame = equipmentGroup.Get();
    if (!frame || !data) return;
    const int lines = static_cast<int>(std::ceil(GamePlayUtil::GetEquipmentAttCount(data->equipmentCodeName) * 0.5f));
    if (auto* rect = frame->GetComponent<engine::RectTransform>())
        rect->sizeDelta = engine::Vec2{kGroupWidth, GroupHeight(lines)};
}

void EquipmentAttButton::OnUpgradeBtClick() {
    if (!data) return;
    const MAP_TYPE mapType = data->mapType;
    const ATTRIBUTE att = data->att;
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
    if (const auto* optional = std::any_cast<std::optional<EquipmentAttButtonData>>(&element); optional && *optional)
        given = &**optional;
    if (!given) return;
    att_rows::FillValues({attName.Get(), curValueTx.Get(), nullptr, nullptr, nullptr, nullptr}, given->att,
                         given->curValue, given->curValue, false);
}
