/*
 * Holds the store's code lists and sorts a code into a pack kind by comparing text. Gold packs are
 * matched exactly against their list, gem packs by a substring.
 */
#include "data/ProductCodeName.h"

#include <algorithm>

using P = ProductCodeName;

const std::vector<std::string> ProductCodeName::allProductList{
    P::BEGINNER_PACK,  P::MASTER_PACK, P::LEGEND_PACK, P::REMOVE_ADS, P::PREMIUM_PACK, P::SUB_PREMIUM_PASS,
    P::SUB_LIGHT_PASS, P::EXTRA_GOLD,  P::GAME_SPEED,  P::IDLE_GEM,   P::CARD_SLOT,    P::GEM_PACK1,
    P::GEM_PACK2,      P::GEM_PACK3,   P::GEM_PACK4,   P::GEM_PACK5};

const std::vector<std::string> ProductCodeName::goldPacks{P::BEGINNER_PACK, P::MASTER_PACK, P::LEGEND_PACK};

const std::vector<std::string> ProductCodeName::allGemsPackList{P::GEM_FREE,  P::GEM_PACK1, P::GEM_PACK2,
                                                                P::GEM_PACK3, P::GEM_PACK4, P::GEM_PACK5};

bool ProductCodeName::IsGoldPack(std::string_view code) {
    return std::find(goldPacks.begin(), goldPacks.end(), code) != goldPacks.end();
}

// "GEM_PACK3" passes, but "GEM_FREE" does not, although allGemsPackList holds it; use that list
// when the free row matters.
bool ProductCodeName::IsGemPack(std::string_view code) { return code.find("GEM_PACK") != std::string_view::npos; }

bool ProductCodeName::IsCrystalPack(std::string_view) { return false; }
