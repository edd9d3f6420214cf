/*
 * Combines a balance, a price and an enabled flag into the button's face and label. The setters
 * and balance notices store their value and then call UpdateState, which decides whether the price
 * can be paid, picks the sprite and starts or cancels the price roll. A tap relies on the flags
 * left there and does not read the balance again.
 */
#include "foundation/ResourceButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/FormatUtil.h"

using namespace engine;

void ResourceButton::OnCreate() {
    // A button already set in the fields wins over the one found on this object.
    if (!mainBt) mainBt = GetComponent<Button>();
    if (Button* b = mainBt.Get()) b->onClick.Add(*this, [this] { OnMainBtClick(); });
    Init(type);
}

void ResourceButton::OnDestroy() { CoroutineUtil::StopRunningCoroutine(priceFx_); }

void ResourceButton::Init(RESOURCE_TYPE resourceType) {
    type = resourceType;
    if (Image* icon = resourceIcon.Get()) WidgetServices::SetSprite(*icon, ResourceTypeName(type));
    // With an observer hook set, the button registers itself and reads no balance here; otherwise
    // it reads its own.
    if (WidgetServices::addResourceObserver) {
        WidgetServices::addResourceObserver(Ref<ResourceButton>(this));
    } else if (type != RESOURCE_TYPE::COIN) {
        // OnResourceChange drops types other than the button's own, so at most one of these three
        // calls has an effect.
        OnResourceChange(RESOURCE_TYPE::GOLD);
        OnResourceChange(RESOURCE_TYPE::GEM);
        OnResourceChange(RESOURCE_TYPE::CRYSTAL);
    } else if (WidgetServices::HasBattleMap()) {
        // Coins are read only while there is a battle map; without one resource_ keeps its value.
        OnResourceChange(RESOURCE_TYPE::COIN, WidgetServices::Balance(RESOURCE_TYPE::COIN));
    }
}

void ResourceButton::OnResourceChange(RESOURCE_TYPE changed) {
    if (changed != type) return;
    // Crystals are read like the other lasting balances, so a crystal price knows the player's amount.
    resource_ = WidgetServices::Balance(type);
    UpdateState(false);
}

void ResourceButton::OnResourceChange(RESOURCE_TYPE changed, int64_t newQuantity) {
    if (changed != type) return;
    resource_ = newQuantity;
    UpdateState(false);
}

void ResourceButton::SetPice(int64_t newPrice, bool isWithFx) {
    price_ = newPrice;
    UpdateState(isWithFx);
}

void ResourceButton::SetEnable(bool enable) {
    isEnable_ = enable;
    UpdateState(false);
}

void ResourceButton::ShowPrice(int64_t shown) {
    // Follows each step of a roll, so a new roll goes on from the number on screen: stopped at 140
    // on the way to 200, a change to 300 runs from 140.
    shownPrice_ = shown;
    if (Label* label = priceTx.Get()) label->SetText(FormatUtil::FormatNumber(static_cast<double>(shown), 3));
}

void ResourceButton::UpdateState(bool isWithFx) {
    // An exact balance is enough. The real price is compared, not the shown one, so the face
    // changes at once while the label still rolls.
    isEnought_ = resource_ >= price_;
    // A roll still running would otherwise finish on the price it was started for.
    CoroutineUtil::StopRunningCoroutine(priceFx_);
    priceFx_ = {};
    Ref<CoroutineUtil> runner = CoroutineUtil::Instance();
    if (isWithFx && runner) {
        Ref<ResourceButton> self(this);
        const int64_t target = price_;
        priceFx_ = runner->ExcuteSmoothChangeRealTime(
            [self](int64_t v) {
                if (ResourceButton* b = self.Get()) b->ShowPrice(v);
            },
            shownPrice_, target, 0.45f,
            [self, target] {
                if (ResourceButton* b = self.Get()) {
                    b->ShowPrice(target);
                    b->priceFx_ = {};
                }
            });
    } else {
        ShowPrice(price_);
    }
    if (Image* face = btImg.Get()) face->SetSprite(isEnought_ && isEnable_ ? enableBtSprite : disableBtSprite);
}

void ResourceButton::OnMainBtClick() {
    // A disabled button ignores the tap, without even the alert.
    if (!isEnable_) return;
    if (isEnought_)
        onBtClick();
    else
        WidgetServices::ShowAlertByKey("ALERT_LACK_" + ResourceTypeName(type), 2);
}
