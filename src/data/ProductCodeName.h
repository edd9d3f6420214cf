#pragma once
// The store's product codes. Each code is the text of its own name: the configuration keys its
// packs by them and the profile lists owned packs by them.
#include <boost/describe/enum.hpp>

#include <string>
#include <string_view>
#include <vector>

// How a pack behaves when claimed: a NonConsumable one is owned for good on its first claim, a
// Consumable one grants its contents every time.
enum class PRODUCT_TYPE { Consumable = 0, NonConsumable = 1, Subscription = 2 };
BOOST_DESCRIBE_ENUM(PRODUCT_TYPE, Consumable, NonConsumable, Subscription)

struct ProductCodeName {
    static constexpr const char* BEGINNER_PACK = "BEGINNER_PACK";
    static constexpr const char* MASTER_PACK = "MASTER_PACK";
    static constexpr const char* LEGEND_PACK = "LEGEND_PACK";
    static constexpr const char* REMOVE_ADS = "REMOVE_ADS";
    static constexpr const char* PREMIUM_PACK = "PREMIUM_PACK";
    static constexpr const char* SUB_PREMIUM_PASS = "SUB_PREMIUM_PASS";
    static constexpr const char* SUB_LIGHT_PASS = "SUB_LIGHT_PASS";
    static constexpr const char* EXTRA_GOLD = "EXTRA_GOLD";
    static constexpr const char* GAME_SPEED = "GAME_SPEED";
    static constexpr const char* IDLE_GEM = "IDLE_GEM";
    static constexpr const char* CARD_SLOT = "CARD_SLOT";
    static constexpr const char* GEM_FREE = "GEM_FREE";
    static constexpr const char* GEM_PACK1 = "GEM_PACK1";
    static constexpr const char* GEM_PACK2 = "GEM_PACK2";
    static constexpr const char* GEM_PACK3 = "GEM_PACK3";
    static constexpr const char* GEM_PACK4 = "GEM_PACK4";
    static constexpr const char* GEM_PACK5 = "GEM_PACK5";

    // Every code but GEM_FREE, in the order above: the owned-packs list walks it.
    static const std::vector<std::string> allProductList;
    static const std::vector<std::string> goldPacks;
    // The gem rows of the store: GEM_FREE, then GEM_PACK1 to GEM_PACK5.
    static const std::vector<std::string> allGemsPackList;

    static bool IsGoldPack(std::string_view code);
    static bool IsGemPack(std::string_view code);      // the code contains "GEM_PACK"
    static bool IsCrystalPack(std::string_view code);  // no crystal packs are sold
};
