#pragma once
// The bar across the top of every screen outside battle: the player's gold and gems, each counting
// up to a new balance, and the settings button. While a reward's coins are still flying in, the bar
// is locked and keeps the balances from before, so the counters only move as the coins arrive.
#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/UIPanelSingleton.h"
#include "rules/ResourceChangeObserver.h"

class TopResourceBar : public UIPanelSingleton<TopResourceBar>, public ResourceChangeObserver {
public:
    static constexpr float kCountUpTime = 0.8f;  // real seconds

    void Init() override;
    void OnResourceChange(RESOURCE_TYPE type) override;
    void UpdateGoldTx();
    void UpdateGemTx();
    void SetLockChange(bool lock);
    void SetEnableTxChangeFx(bool isEnable) { enableTxChangeFx = isEnable; }
    void SetShowCoint(bool showCoint);
    void OnSettingBtClick();
    void OnDestroy() override;

    bool IsLock() const { return isLock; }
    int64_t GoldQuantity() const { return goldQuantity; }
    int64_t GemQuantity() const { return gemQuantity; }

    static void Describe(engine::Fields<TopResourceBar>& f) {
        f.Inherit<BaseUIPanel>();
        f.Add("goldQuantityTx", &TopResourceBar::goldQuantityTx);
        f.Add("gemQuantityTx", &TopResourceBar::gemQuantityTx);
        f.Add("goldIconRec", &TopResourceBar::goldIconRec);
        f.Add("gemIconRec", &TopResourceBar::gemIconRec);
        f.Add("crystalIconRec", &TopResourceBar::crystalIconRec);
        f.Add("settingBt", &TopResourceBar::settingBt);
        f.Add("enableTxChangeFx", &TopResourceBar::enableTxChangeFx);
    }

    engine::Ref<engine::Label> goldQuantityTx;
    engine::Ref<engine::Label> gemQuantityTx;
    // Where the reward fly-in aims; there is a crystal icon but no crystal counter.
    engine::Ref<engine::RectTransform> goldIconRec;
    engine::Ref<engine::RectTransform> gemIconRec;
    engine::Ref<engine::RectTransform> crystalIconRec;
    engine::Ref<engine::Button> settingBt;

private:
    // Moves one counter from the balance it shows to the current one.
    void UpdateTx(const engine::Ref<engine::Label>& label, int64_t& shown, int64_t balance);

    int64_t goldQuantity = 0;
    int64_t gemQuantity = 0;
    bool isLock = false;
    bool enableTxChangeFx = true;
};
