// The store's claims: free gems at an interval, and packs, which grant their contents and switch
// on what owning them changes.
#include "data/ConfigHelper.h"
#include "data/GameUtil.h"
#include "data/ProductCodeName.h"
#include "engine/core/Log.h"
#include "foundation/SafeMath.h"
#include "rules/GamePlayUtil.h"

namespace {
constexpr const char* kStoreNotificationId = "291919";
}

// Only the free gem offer is settled here, behind its waiting time; any other code goes straight
// to ClaimProduct, whose result is dropped.
void GamePlayUtil::BuyProduct(const std::string& productCodeName) {
    if (productCodeName != ProductCodeName::GEM_FREE) {
        ClaimProduct(productCodeName);
        return;
    }
    if (!IsCanClaimFreeStore()) {
        if (hooks.alert) hooks.alert("ALERT_FREE_STORE_NOT_READY");
        return;
    }
    const ShopConfig& shop = ConfigHelper::Config().monetizeCfg.shopConfig;
    RewardConfig reward;
    reward.gem = shop.freeGem;
    GetResourceReward(&reward, true);
    if (hooks.scheduleNotify) {
        // Hours become whole seconds with the fraction cut off: 4 hours give 14400.
        const int64_t seconds = SafeMath::Trunc(static_cast<double>(shop.hoursForFree * 3600.f));
        hooks.scheduleNotify(kStoreNotificationId, "SYSTEM_NOTI_GEM_STORE", seconds, true);
    }
    // Restarts the wait. Any save made while granting the gems came before this stamp, so the
    // local save below is what keeps it.
    SetClaimFreeStore();
    SaveLocalWithNotice();
}

// True means the code is configured, not that something was granted: a pack already owned still
// returns true.
bool GamePlayUtil::ClaimProduct(const std::string& productCode) {
    const ProductConfig* config = ConfigHelper::GetProductConfigByCodeName(productCode);
    if (!config) {
        // A store that offers what the document does not describe grants nothing rather than guess.
        engine::Log::Error("ClaimProduct unknown product: {}", productCode);
        return false;
    }
    if (productCode == ProductCodeName::GEM_FREE) return true;
    const PRODUCT_TYPE type = config->GetProductType();
    // SetOwnProduct also records the ownership, and the short circuit keeps consumables out of the
    // owned list.
    const bool newlyOwned = type == PRODUCT_TYPE::NonConsumable && SetOwnProduct(productCode);
    const bool goldPack = ProductCodeName::IsGoldPack(productCode);
    // Runs for packs already owned too, so claiming one again sets the flag that ResetState
    // clears.
    if (productCode == ProductCodeName::REMOVE_ADS || goldPack) {
        if (hooks.hideBanner) hooks.hideBanner();
        isNoAds = true;
    }
    // Must follow SetOwnProduct, because the multiplier is worked out from the owned list.
    if (goldPack) UpdateGoldMulti();
    UserData& data = userData();
    // Tied to the first claim, so repeating it cannot add a second slot.
    if (newlyOwned && productCode == ProductCodeName::CARD_SLOT) {
        data.cardFunctionData.isHaveIapSlot = true;
        CountUp(data.cardFunctionData.cardSlot);
    }
    const bool grants = type == PRODUCT_TYPE::Consumable || newlyOwned;
    if (grants) {
        const RewardConfig copy = config->reward;
        GetResourceReward(&copy, true);
        if (hooks.alert) hooks.alert("ALERT_IAP_SUCCESS");
    }
    if (hooks.playSound) hooks.playSound("buySuccess");
    if (grants) CountUp(data.gameStatistic.purchaseCount);
    if (hooks.logEvent) hooks.logEvent("IAPSuccess");
    // Upload, then save locally with notice.
    if (hooks.saveCloud) hooks.saveCloud();
    SaveLocalWithNotice();
    return true;
}

// The remaining time must be below zero; at exactly 0 the claim is still refused.
bool GamePlayUtil::IsCanClaimFreeStore() { return IsUnlockStore() && GetStoreFreeRemainTime() < 0; }

// Uploads but does not save locally; BuyProduct does that afterwards.
void GamePlayUtil::SetClaimFreeStore() {
    UserData& data = userData();
    data.progressData.lastTimeClaimStore = GameUtil::GetCurrentTime().Ticks();
    data.gameStatistic.storeFreeGem =
        SafeMath::Add(data.gameStatistic.storeFreeGem, ConfigHelper::Config().monetizeCfg.shopConfig.freeGem);
    if (hooks.saveCloud) hooks.saveCloud();
}

bool GamePlayUtil::SetOwnProduct(const std::string& productCode) {
    UserData& data = userData();
    if (data.IsHaveProduct(productCode)) return false;
    data.profile.ownedProducts.push_back(productCode);
    return true;
}

// Rebuilt from 1 on each call, so repeated calls do not compound. Owned packs multiply together:
// beginner and legend give 2 * 4 = 8, all three give 24.
void GamePlayUtil::UpdateGoldMulti() {
    const UserData& data = userData();
    goldMulti = 1;
    if (data.IsHaveProduct(ProductCodeName::BEGINNER_PACK)) goldMulti *= 2;
    if (data.IsHaveProduct(ProductCodeName::MASTER_PACK)) goldMulti *= 3;
    if (data.IsHaveProduct(ProductCodeName::LEGEND_PACK)) goldMulti *= 4;
}
