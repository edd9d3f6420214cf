#pragma once
// What the card screen is told about one owned card and about one cell of the card board.
#include <boost/describe/enum.hpp>

#include <optional>

#include "data/CardTypes.h"
#include "data/ItemTypes.h"

// EQUIP a slot (with or without a card), EMPTY a free slot, GEM the next slot for sale, IAP the
// pack's slot, LOCK a slot not reachable yet.
enum class CARD_ITEM_TYPE { EQUIP = 0, EMPTY = 1, GEM = 2, IAP = 3, LOCK = 4 };
BOOST_DESCRIBE_ENUM(CARD_ITEM_TYPE, EQUIP, EMPTY, GEM, IAP, LOCK)

struct CardItemData {
    CARD_ATT att = CARD_ATT::NONE;
    CARD_BUFF_TARGET targetType = CARD_BUFF_TARGET::VEHICLE;
    WEAPON_TYPE weaponType = WEAPON_TYPE::NONE;
    bool isEquipped = false;  // in the selected set
    int quantity = 0;
    int level = 0;
};

struct CardBoardItemData {
    CARD_ITEM_TYPE type = CARD_ITEM_TYPE::EMPTY;
    std::optional<CardItemData> cardData;  // only in an EQUIP cell holding an owned card
    int gemPrice = 0;                      // only in the GEM cell
};
