#pragma once
// A price button tied to one of the player's balances: its face shows whether the player can pay,
// a tap pays through onBtClick, and a tap without enough raises the "lack of" alert.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/WidgetServices.h"

class ResourceButton : public engine::Component {
public:
    RESOURCE_TYPE type = RESOURCE_TYPE::GOLD;
    engine::Ref<engine::Label> priceTx;
    engine::Ref<engine::Image> btImg;
    std::string enableBtSprite, disableBtSprite;
    engine::Ref<engine::Button> mainBt;
    engine::Ref<engine::Image> resourceIcon;
    engine::Signal<> onBtClick;

    void Init(RESOURCE_TYPE resourceType);
    void SetPice(int64_t newPrice, bool isWithFx = false);
    void SetEnable(bool enable);
    void UpdateState(bool isWithFx);
    // A wallet notice: re-reads the balance of its own type.
    virtual void OnResourceChange(RESOURCE_TYPE changed);
    // A battle notice with the new amount.
    virtual void OnResourceChange(RESOURCE_TYPE changed, int64_t newQuantity);

    int64_t Price() const { return price_; }
    int64_t Resource() const { return resource_; }
    bool IsEnought() const { return isEnought_; }
    bool IsEnable() const { return isEnable_; }

    void OnCreate() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ResourceButton>& f) {
        f.Add("type", &ResourceButton::type);
        f.Add("priceTx", &ResourceButton::priceTx);
        f.Add("btImg", &ResourceButton::btImg);
        f.Add("enableBtSprite", &ResourceButton::enableBtSprite);
        f.Add("disableBtSprite", &ResourceButton::disableBtSprite);
        f.Add("mainBt", &ResourceButton::mainBt);
        f.Add("resourceIcon", &ResourceButton::resourceIcon);
    }

private:
    void OnMainBtClick();
    void ShowPrice(int64_t shown);

    int64_t price_ = 0;
    int64_t resource_ = 0;
    int64_t shownPrice_ = 0;  // what the label reads now, where a roll starts from
    bool isEnought_ = true;
    bool isEnable_ = true;
    engine::RoutineHandle priceFx_;
};
