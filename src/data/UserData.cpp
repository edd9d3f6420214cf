/*
 * Implements the lookups and small edits on the player's save. Enumeration values are turned into
 * their names before a table is touched, so the stored keys are text. Some getters leave the
 * tables alone while others insert a missing key, which is why those are not const. Card sets keep
 * their slots by position, so removing a card blanks its slot and the others do not shift.
 */
#include "data/UserData.h"

#include <algorithm>

#include "data/EnumName.h"
#include "data/GameUtil.h"

UserData::UserData() { gameStatistic.startPlayTime = GameUtil::GetCurrentTime().Ticks(); }

bool UserData::IsHaveProduct(const std::string& productCode) const {
    const auto& owned = profile.ownedProducts;
    return std::find(owned.begin(), owned.end(), productCode) != owned.end();
}

void UserData::RemoveProduct(const std::string& productCode) {
    auto& owned = profile.ownedProducts;
    auto it = std::find(owned.begin(), owned.end(), productCode);
    // Removes one entry per call; a product listed twice is still owned afterwards.
    if (it != owned.end()) owned.erase(it);
}

void TutData::DoneTut(TUTORIAL tut) { tutStatus[EnumName(tut)] = true; }

bool TutData::IsDoneTut(TUTORIAL tut) const {
    // A missing key and a stored false both count as not done, whereas IsDoneGuide looks only for
    // the key.
    const bool* done = tutStatus.get(EnumName(tut));
    return done && *done;
}

void TutData::DoneGuide(NPC_GUIDE guide) { guideStatus[EnumName(guide)] = true; }

bool TutData::IsDoneGuide(NPC_GUIDE guide) const { return guideStatus.contains(EnumName(guide)); }

int EquipmentData::GetAttLevel(ATTRIBUTE att) const {
    const int* level = attLevel.get(EnumName(att));
    return level ? *level : 0;
}

int VehicleData::GetAttLevel(ATTRIBUTE att) { return attLevel[EnumName(att)]; }

int ProgressData::GetCommonAttLevel(ATTRIBUTE att) { return commonAttLevel[EnumName(att)]; }

namespace {
// Brings a list to an exact length; true only when it was already there.
template <class T>
bool Resize(std::vector<T>& list, int count) {
    // A negative count is treated as 0, which empties the list instead of becoming a huge unsigned
    // size.
    const std::size_t want = static_cast<std::size_t>(std::max(count, 0));
    if (list.size() == want) return true;
    list.resize(want);
    return false;
}
}  // namespace

bool CardSetData::SetSlotCount(int slotCount) { return Resize(cardsList, slotCount); }

int CardSetData::GetEmptySlot() const {
    for (std::size_t i = 0; i < cardsList.size(); ++i)
        if (cardsList[i].empty()) return static_cast<int>(i);
    return -1;
}

bool CardSetData::EquipCard(CARD_ATT att, int slot) {
    // The target is chosen before the card leaves its old slot, so [card, ""] becomes ["", card].
    if (slot == -1) slot = GetEmptySlot();
    // Also catches a full set: GetEmptySlot then returns -1, so equipping without a slot fails
    // even if the card is already in the set.
    if (slot < 0 || static_cast<std::size_t>(slot) >= cardsList.size()) return false;
    const std::string name = EnumName(att);
    auto held = std::find(cardsList.begin(), cardsList.end(), name);
    // Cleared before the target is written, so equipping a card into the slot it already holds
    // keeps it there. A different card in the target is overwritten: [A, B] with A put into slot 1
    // becomes ["", A].
    if (held != cardsList.end()) held->clear();
    cardsList[static_cast<std::size_t>(slot)] = name;
    return true;
}

bool CardSetData::UnEquipCard(CARD_ATT att) {
    auto held = std::find(cardsList.begin(), cardsList.end(), EnumName(att));
    if (held == cardsList.end()) return false;
    held->clear();
    return true;
}

// Null when the card has no entry, so callers must check before use.
CardData* CardFunctionData::GetCardData(CARD_ATT att) { return listCards.get(EnumName(att)); }

bool CardFunctionData::SetSetCount(int setCount) { return Resize(cardSetData, setCount); }

DateTime LeaderBoardData::GetBossLBEndTime() const { return DateTime(bossLBNextReset) + GameUtil::LocalUtcOffset(); }

std::string LeaderBoardData::GetTop1BossDisplayName(const std::string& myBackendId,
                                                    const std::string& myDisplayName) const {
    // Ranks in this table's keys start at 0, so the winner is under "0". Without that row the name
    // is empty.
    const LeaderBoardItemData* top = lastRoundWinnerList.get("0");
    if (!top) return "";
    return top->backendId == myBackendId ? myDisplayName : top->displayName;
}

std::vector<LeaderBoardItemData> LeaderBoardData::GetLastRoundWinner() const {
    std::vector<LeaderBoardItemData> rows;
    for (const auto& [rank, row] : lastRoundWinnerList) rows.push_back(row);
    return rows;
}
