// Cards: owned copies and levels, the sets of slots they are laid out in, the roll pool, and which
// cards of the selected set buff which attributes. A saved card or set the configuration lacks is
// passed over rather than trusted as an index.
#include <algorithm>
#include <cstdio>

#include "data/ConfigHelper.h"
#include "data/EnumName.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/SafeMath.h"
#include "rules/GamePlayUtil.h"

namespace {

CardFunctionData& Cards() { return GamePlayUtil::userData().cardFunctionData; }
const CardFunctionConfig& Cfg() { return ConfigHelper::Config().gamePlayCfg.cardFunctionCfg; }

// A sum can overflow only when both operands have the same sign, so the sign of b alone tells
// which end to stop at.
int SatAdd(int a, int b) {
    int out = 0;
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? INT32_MAX : INT32_MIN;
    return out;
}

// The set an argument names (-1: the selected one), or null outside the configured count.
CardSetData* ResolveSet(int set) {
    if (set == -1) set = Cards().curSet;
    // The configured count and the saved list can differ until FixCardFunctionData has run, so the
    // index must pass both. The pointer returned leads into the saved list and should not be kept
    // across a change in the number of sets.
    if (set < 0 || set >= Cfg().setCount || static_cast<std::size_t>(set) >= Cards().cardSetData.size()) {
        engine::Log::Error("Card: invalid card set!");
        return nullptr;
    }
    return &Cards().cardSetData[static_cast<std::size_t>(set)];
}

// The selected set without logging, or null.
CardSetData* SelectedSet() {
    const int set = Cards().curSet;
    if (set < 0 || static_cast<std::size_t>(set) >= Cards().cardSetData.size()) return nullptr;
    return &Cards().cardSetData[static_cast<std::size_t>(set)];
}

// A name that matches no card, or that names NONE, comes back as nullopt, which the board code
// treats as a free slot.
std::optional<CARD_ATT> ReadCard(const std::string& name) {
    std::optional<CARD_ATT> att = EnumFromName<CARD_ATT>(name);
    if (!att || *att == CARD_ATT::NONE) return std::nullopt;
    return att;
}

// All sets share one slot count, so buying a slot widens every set and not just the selected one.
void ResizeSets(int slots) {
    for (CardSetData& set : Cards().cardSetData) set.SetSlotCount(slots);
}

// Seven significant digits, trailing zeros dropped: 0.3 x 100 shows as 30, not 30.000002.
std::string FloatText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

}  // namespace

bool GamePlayUtil::IsUnlockCardFunction() { return userData().progressData.bestLevel >= Cfg().levelUnlock; }

// A first copy creates the record at level 1; later copies only raise the quantity. Nothing is
// saved here, unlike in LevelUpCard and EquipCard.
void GamePlayUtil::AddCard(CARD_ATT att, int quantity) {
    if (CardData* owned = GetCardData(att)) {
        owned->quantity = SatAdd(owned->quantity, quantity);
    } else {
        Cards().listCards.set(EnumName(att), CardData{1, quantity});
    }
    // Counts copies ever added; spending copies on a level does not lower it.
    int& collected = userData().gameStatistic.cardCollect;
    collected = SatAdd(collected, quantity);
}

CardData* GamePlayUtil::GetCardData(CARD_ATT att) { return Cards().GetCardData(att); }
bool GamePlayUtil::IsHaveCard(CARD_ATT att) { return GetCardData(att) != nullptr; }

// A card at maxCardLevel can still collect copies but cannot use them.
bool GamePlayUtil::IsCanLevelUpCard(CARD_ATT att) {
    const CardData* card = GetCardData(att);
    return card && card->level < Cfg().maxCardLevel && card->quantity >= Cfg().quantityForLevelUp;
}

bool GamePlayUtil::LevelUpCard(CARD_ATT att) {
    if (!IsCanLevelUpCard(att)) return false;
    // Not null, because the check above has already found the card.
    CardData* card = GetCardData(att);
    card->level += 1;
    // Only the cost is taken and the surplus stays: with a cost of 5, a card with 7 copies keeps
    // 2.
    card->quantity -= Cfg().quantityForLevelUp;
    SaveLocalWithNotice();
    return true;
}

// The 1 taken off reserves the pack's slot; once that slot is owned it is part of cardSlot, so the
// 1 is added back. With maxSlot 10 and cardSlot 3 the answer is 6, and buying the pack (cardSlot
// 4) leaves it at 6.
int GamePlayUtil::GetRemainCardGemSlot() {
    // The pack's slot is counted apart from the ones sold for gems.
    return (Cards().isHaveIapSlot ? 1 : 0) + Cfg().maxSlot - Cards().cardSlot - 1;
}

int GamePlayUtil::GetCardUnlockGemPrice() {
    // Works out to cardSlot less one, less the pack's slot if owned, so the pack never raises the
    // gem price. With maxSlot 10, cardSlot 3 and no pack, 6 remain and the price index is 2.
    const int bought = Cfg().maxSlot - GetRemainCardGemSlot() - 2;
    return ConfigHelper::GetValueInCfgList(Cfg().gemUnlockPrice, bought);
}

// Only opens the slot: no gems are taken and nothing is saved here.
bool GamePlayUtil::UnlockCardSlotByGem() {
    if (GetRemainCardGemSlot() <= 0) return false;
    Cards().cardSlot += 1;
    // The lists must grow along with cardSlot, since EquipCard checks a slot against both.
    ResizeSets(Cards().cardSlot);
    return true;
}

bool GamePlayUtil::UnlockCardSlotByIAP() {
    if (Cards().isHaveIapSlot) return false;
    // The flag and the slot count have to change together, or GetRemainCardGemSlot would be off by
    // one. The flag also makes the pack's slot a one-time grant.
    Cards().isHaveIapSlot = true;
    Cards().cardSlot += 1;
    ResizeSets(Cards().cardSlot);
    return true;
}

void GamePlayUtil::FixCardFunctionData() {
    // The number of sets is settled first so that sets added here also get the right slot count on
    // the next line.
    if (!Cards().SetSetCount(std::max(0, Cfg().setCount))) engine::Log::Warning("Card: set not match. Updated!");
    ResizeSets(Cards().cardSlot);
}

bool GamePlayUtil::IsFullCardSlot(int set) {
    if (set == -1) set = Cards().curSet;
    // An invalid set reads as full, so a caller looking for room does not try to use it.
    if (set < 0 || static_cast<std::size_t>(set) >= Cards().cardSetData.size()) return true;  // nothing to fill
    return Cards().cardSetData[static_cast<std::size_t>(set)].GetEmptySlot() == -1;
}

bool GamePlayUtil::EquipCard(CARD_ATT att, int set, int slot) {
    if (!IsHaveCard(att)) {
        engine::Log::Error("Card: card does not exist!");
        return false;
    }
    CardSetData* cards = ResolveSet(set);
    if (!cards) return false;
    if (slot == -1) {
        // The free slot is looked up before the card's old place is cleared. A card already in
        // slot 0 therefore moves to the next free slot, and in a full set the call fails even if
        // the card is there.
        slot = cards->GetEmptySlot();
        if (slot == -1) return false;
    }
    if (slot < 0 || slot >= Cards().cardSlot || static_cast<std::size_t>(slot) >= cards->cardsList.size()) {
        engine::Log::Error("Card: invalid card slot!");
        return false;
    }
    const std::string name = EnumName(att);
    // Clearing comes before placing so that a card sits in a set at most once; done afterwards, it
    // would wipe the slot just filled. Whatever card held the target slot is replaced.
    for (std::string& entry : cards->cardsList)
        if (entry == name) entry.clear();
    cards->cardsList[static_cast<std::size_t>(slot)] = name;
    SaveLocalWithNotice();
    return true;
}

bool GamePlayUtil::UnEquipCard(CARD_ATT att, int set) {
    CardSetData* cards = ResolveSet(set);
    if (!cards) return false;
    if (!IsHaveCard(att)) {
        engine::Log::Error("Card: card does not exist!");
        return false;
    }
    // Saving is skipped when the set reports that nothing was removed.
    if (!cards->UnEquipCard(att)) return false;
    SaveLocalWithNotice();
    return true;
}

bool GamePlayUtil::IsEquipped(CARD_ATT att, int set) {
    const CardSetData* cards = ResolveSet(set);
    if (!cards) return false;
    const auto& list = cards->cardsList;
    return std::find(list.begin(), list.end(), EnumName(att)) != list.end();
}

float GamePlayUtil::GetCardFinalValue(CARD_ATT att, bool isNextLevel) {
    const CardConfig* cfg = ConfigHelper::GetCardCfg(att);
    const CardData* card = GetCardData(att);
    if (!cfg || !card) return 0;
    // Levels start at 1 and the list at 0: a level 3 card reads index 2 now and index 3 for its
    // next level. An unowned card has already returned 0.
    return ConfigHelper::GetValueInCfgList(cfg->values, isNextLevel ? card->level : card->level - 1);
}

std::vector<CARD_ATT> GamePlayUtil::GetCardRollPool() {
    // A player without a single card rolls from a separate configured list, and the ownership
    // filters below do not apply to it.
    if (Cards().listCards.empty()) return Cfg().gdForFirstCard;
    std::vector<CARD_ATT> pool;
    for (const auto& [att, cfg] : Cfg().listCards) {
        const WEAPON_TYPE weapon = cfg.buffWeaponType;
        // A card tied to one weapon type is offered only to a player who has such a weapon; NONE
        // and ALL pass. Gadget cards are filtered likewise.
        if (weapon != WEAPON_TYPE::NONE && weapon != WEAPON_TYPE::ALL && !IsHaveWeapon(weapon)) continue;
        if (cfg.buffGadgetType != GADGET_TYPE::NONE && !IsHaveGadget(cfg.buffGadgetType)) continue;
        pool.push_back(att);
    }
    return pool;
}

CARD_ATT GamePlayUtil::PickRollCard() {
    const std::vector<CARD_ATT> pool = GetCardRollPool();
    // NONE tells the caller there was nothing to roll, and the random range below is never empty.
    if (pool.empty()) return CARD_ATT::NONE;
    // The result is used directly as an index, so the upper bound must be exclusive: a pool of 4
    // allows 0 to 3.
    const int index = engine::Engine::Current().GetRandom().Range(0, static_cast<int>(pool.size()));
    return pool[static_cast<std::size_t>(index)];
}

std::vector<CardItemData> GamePlayUtil::GetOwnerCardList() {
    std::vector<CardItemData> list;
    for (const auto& entry : Cards().listCards)
        if (std::optional<CARD_ATT> att = ReadCard(entry.first))
            if (std::optional<CardItemData> item = GetCardItemData(*att)) list.push_back(*item);
    return list;
}

std::optional<CardItemData> GamePlayUtil::GetCardItemData(CARD_ATT att) {
    const CardData* card = GetCardData(att);
    if (!card) return std::nullopt;
    CardItemData item;
    item.att = att;
    if (const CardConfig* cfg = ConfigHelper::GetCardCfg(att)) {  // a card the document lost still shows
        item.targetType = cfg->target;
        item.weaponType = cfg->buffWeaponType;
    }
    const CardSetData* set = SelectedSet();
    item.isEquipped =
        set && std::find(set->cardsList.begin(), set->cardsList.end(), EnumName(att)) != set->cardsList.end();
    item.quantity = card->quantity;
    item.level = card->level;
    return item;
}

// Repairs the sets before reading them. Ownership is not checked, but GetCardFinalValue gives 0
// for an unowned card, and in GetCardBuff a 0 leaves the value unchanged for sums and percentages
// alike.
std::vector<CARD_ATT> GamePlayUtil::GetCardsOnCurBoard() {
    FixCardFunctionData();
    std::vector<CARD_ATT> list;
    if (const CardSetData* set = SelectedSet())
        for (const std::string& entry : set->cardsList)
            if (std::optional<CARD_ATT> att = ReadCard(entry)) list.push_back(*att);
    return list;
}

// Builds the cells in screen order: the open slots, the one for sale, the pack's, then locked ones
// up to maxSlot. With maxSlot 10, cardSlot 3 and no pack, that is 3, 1, 1 and 5.
std::vector<CardBoardItemData> GamePlayUtil::GetBoardCardList() {
    if (!Cards().SetSetCount(std::max(0, Cfg().setCount))) engine::Log::Error("Card: set not match. Updated!");
    std::vector<CardBoardItemData> board;
    if (CardSetData* set = SelectedSet()) {
        if (!set->SetSlotCount(Cards().cardSlot)) engine::Log::Error("Card: set slot not match. Updated!");
        for (std::string& entry : set->cardsList) {
            CardBoardItemData cell;
            std::optional<CARD_ATT> att = ReadCard(entry);
            if (!att) {
                cell.type = CARD_ITEM_TYPE::EMPTY;
            } else {
                cell.type = CARD_ITEM_TYPE::EQUIP;
                cell.cardData = GetCardItemData(*att);
                // This cell stays EQUIP without card data for the current call; the next call
                // finds the entry cleared and reports EMPTY. The change is made in the record but
                // not saved here.
                if (!cell.cardData) entry.clear();  // a card no longer owned leaves the set
            }
            board.push_back(std::move(cell));
        }
    }
    if (GetRemainCardGemSlot() > 0) {
        CardBoardItemData cell;
        cell.type = CARD_ITEM_TYPE::GEM;
        cell.gemPrice = GetCardUnlockGemPrice();
        board.push_back(cell);
    }
    if (!Cards().isHaveIapSlot) board.push_back(CardBoardItemData{CARD_ITEM_TYPE::IAP, std::nullopt, 0});
    while (static_cast<int>(board.size()) < Cfg().maxSlot)
        board.push_back(CardBoardItemData{CARD_ITEM_TYPE::LOCK, std::nullopt, 0});
    return board;
}

// Decides whether a card applies to one attribute of one owner: the attribute is tested first,
// then the kind of owner. A card whose buffAtt is NONE passes for every attribute.
bool GamePlayUtil::IsCardMatch(const std::string& targetCodeName, ATTRIBUTE targetAtt, CARD_ATT att) {
    const CardConfig* cfg = ConfigHelper::GetCardCfg(att);
    if (!cfg) return false;
    if (cfg->buffAtt != ATTRIBUTE::NONE && cfg->buffAtt != targetAtt) return false;
    if (targetCodeName == CommonAttCodeNameOwner && cfg->target == CARD_BUFF_TARGET::COMMON_ATT) return true;
    if (ConfigHelper::IsVehicle(targetCodeName) && cfg->target == CARD_BUFF_TARGET::VEHICLE) return true;
    switch (ConfigHelper::GetEquipmentType(targetCodeName)) {
        case EQUIP_TYPE::GADGET: {
            // The configuration may lack the gadget, so the pointer is tested before its type is
            // compared.
            const GadgetConfig* gadget = ConfigHelper::GetGadgetConfig(targetCodeName);
            return cfg->target == CARD_BUFF_TARGET::GADGET && gadget && gadget->type == cfg->buffGadgetType;
        }
        case EQUIP_TYPE::WEAPON: {
            const WeaponConfig* weapon = ConfigHelper::GetWeaponConfig(targetCodeName);
            return cfg->target == CARD_BUFF_TARGET::WEAPON && weapon &&
                   (weapon->type == cfg->buffWeaponType || cfg->buffWeaponType == WEAPON_TYPE::ALL);
        }
        // Bumper cards are not narrowed by type: one card covers every bumper.
        case EQUIP_TYPE::BUMPER:
            return cfg->target == CARD_BUFF_TARGET::BUMPER;
        case EQUIP_TYPE::NONE:
            break;
    }
    return false;
}

std::string GamePlayUtil::GetCardValueDisplay(CARD_ATT att, float value) {
    const CardConfig* cfg = ConfigHelper::GetCardCfg(att);
    // A card missing from the configuration is shown as a plain number.
    const CARD_BUFF_TYPE type = cfg ? cfg->buffType : CARD_BUFF_TYPE::ADD;
    // WEAK_RAGE is a special ability whose value is also a fraction, so it is named here to be
    // shown as a percentage.
    const bool percent = type == CARD_BUFF_TYPE::ADD_PERCENT || type == CARD_BUFF_TYPE::REDUCE_PERCENT ||
                         (att == CARD_ATT::WEAK_RAGE && type == CARD_BUFF_TYPE::SPECIAL_ABILITY);
    return percent ? FloatText(value * 100.f) + "%" : FloatText(value);
}

// Goes through AddCard, so cards already owned gain a copy and the collection statistic rises too.
// The roll pool's weapon and gadget filters are not applied.
void GamePlayUtil::CheatAllCard() {
    for (const auto& entry : Cfg().listCards) AddCard(entry.first, 1);
}
