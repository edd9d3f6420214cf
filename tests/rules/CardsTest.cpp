/*
 * Checks the card rules: which cards can be rolled, levelling up, values, unlocking slots,
 * equipping into sets, and matching a card to the owner it buffs. The fixture constructor
 * configures a small group of cards; the tests then change the shared user record through
 * GamePlayUtil calls or by direct writes, and read it back. Sets are lists of card names in which
 * an empty string is a free slot. The saves counter shows which operations write the save
 * themselves.
 */
#include "RulesFixture.h"

namespace rulestest {
namespace {

using enum CARD_ATT;

// The four cards differ in target and in the number of values, so that filtering, clamping and
// display can be told apart. V_HP is named as the first card but is not configured here, which
// lets the roll test see where it came from.
struct CardsTest : RulesFixture {
    CardsTest() {
        SetCard(ALL_ATK, Card(CARD_BUFF_TARGET::WEAPON, CARD_BUFF_TYPE::ADD_PERCENT, ATTRIBUTE::ATK, {0.25f, 0.5f},
                              WEAPON_TYPE::ALL));
        SetCard(PISTOL_ATK,
                Card(CARD_BUFF_TARGET::WEAPON, CARD_BUFF_TYPE::ADD, ATTRIBUTE::ATK, {5, 6, 7}, WEAPON_TYPE::PISTOL));
        SetCard(DRONE_ATK, Card(CARD_BUFF_TARGET::GADGET, CARD_BUFF_TYPE::ADD, ATTRIBUTE::ATK, {1}, WEAPON_TYPE::NONE,
                                GADGET_TYPE::DRONE));
        SetCard(WEAK_RAGE, Card(CARD_BUFF_TARGET::VEHICLE, CARD_BUFF_TYPE::SPECIAL_ABILITY, ATTRIBUTE::NONE, {0.3f}));
        CardCfg().gdForFirstCard = {V_HP};
        // Runs after the configuration is in place, so that the sets have their slot lists before
        // a test uses them.
        GamePlayUtil::FixCardFunctionData();
    }
    // Returns a reference into the save, so assigning to it changes what is equipped without
    // passing through EquipCard. The index must name an existing set.
    std::vector<std::string>& Set(int i = 0) {
        return user.cardFunctionData.cardSetData[static_cast<std::size_t>(i)].cardsList;
    }
};

TEST_F(CardsTest, RollPoolFollowsWhatThePlayerOwns) {
    EXPECT_EQ(GamePlayUtil::GetCardRollPool(), (std::vector<CARD_ATT>{V_HP}));  // first roll, unfiltered
    GamePlayUtil::AddCard(V_HP, 1);
    // Owning one card ends the first-roll rule. The pistol and drone cards stay out until the
    // player owns such an item; the other two ask for no particular class.
    EXPECT_EQ(GamePlayUtil::GetCardRollPool(), (std::vector<CARD_ATT>{ALL_ATK, WEAK_RAGE}));
    GamePlayUtil::AddEquipment("W_Gun");
    GamePlayUtil::AddEquipment("G_Drone");
    EXPECT_EQ(GamePlayUtil::GetCardRollPool(), (std::vector<CARD_ATT>{ALL_ATK, PISTOL_ATK, DRONE_ATK, WEAK_RAGE}));
}

TEST_F(CardsTest, LevelUpSpendsCopiesUpToTheMaximum) {
    GamePlayUtil::AddCard(PISTOL_ATK, 1);
    EXPECT_EQ(GamePlayUtil::GetCardData(PISTOL_ATK)->level, 1);
    EXPECT_EQ(user.gameStatistic.cardCollect, 1);
    // The first copy brings the card to level 1 and is not enough for the next level.
    EXPECT_FALSE(GamePlayUtil::LevelUpCard(PISTOL_ATK));
    GamePlayUtil::AddCard(PISTOL_ATK, 2);
    EXPECT_TRUE(GamePlayUtil::LevelUpCard(PISTOL_ATK));
    EXPECT_EQ(GamePlayUtil::GetCardData(PISTOL_ATK)->level, 2);
    // The two further copies are just enough for level 2, so nothing is left over.
    EXPECT_EQ(GamePlayUtil::GetCardData(PISTOL_ATK)->quantity, 0);
    // One save for the whole sequence of two additions, one refusal and one success.
    EXPECT_EQ(saves, 1);
    GamePlayUtil::AddCard(PISTOL_ATK, 30);
    // One call rises by one level, here from 2 to 3, however many copies are held.
    EXPECT_TRUE(GamePlayUtil::LevelUpCard(PISTOL_ATK));
    EXPECT_FALSE(GamePlayUtil::IsCanLevelUpCard(PISTOL_ATK));  // at maxCardLevel 3
    EXPECT_FALSE(GamePlayUtil::IsCanLevelUpCard(ALL_ATK));     // not owned
}

TEST_F(CardsTest, ValuesClampToTheList) {
    EXPECT_EQ(GamePlayUtil::GetCardFinalValue(ALL_ATK, false), 0);  // not owned
    GamePlayUtil::AddCard(ALL_ATK, 1);
    EXPECT_FLOAT_EQ(GamePlayUtil::GetCardFinalValue(ALL_ATK, false), 0.25f);
    // The second argument asks for the value at the next level, so a level 1 card shows the second
    // entry, 0.5.
    EXPECT_FLOAT_EQ(GamePlayUtil::GetCardFinalValue(ALL_ATK, true), 0.5f);
    // Level 9 is far past the two configured values; the last one is used in place of reading
    // beyond the list.
    GamePlayUtil::GetCardData(ALL_ATK)->level = 9;
    EXPECT_FLOAT_EQ(GamePlayUtil::GetCardFinalValue(ALL_ATK, false), 0.5f);
    GamePlayUtil::GetCardData(ALL_ATK)->level = 0;  // a doctored save
    EXPECT_EQ(GamePlayUtil::GetCardFinalValue(ALL_ATK, false), 0);

    // The buff type decides the format: a percentage or an ability shows 0.25 as 25%, while a flat
    // addition shows the number itself.
    EXPECT_EQ(GamePlayUtil::GetCardValueDisplay(ALL_ATK, 0.25f), "25%");
    EXPECT_EQ(GamePlayUtil::GetCardValueDisplay(PISTOL_ATK, 5), "5");
    EXPECT_EQ(GamePlayUtil::GetCardValueDisplay(WEAK_RAGE, 0.3f), "30%");
}

TEST_F(CardsTest, GemSlotsAreCountedApartFromThePackSlot) {
    struct Case {
        bool pack;
        int gemSlots, remain, nextPrice;
    };
    // With six slots at most: one free from the start, one from the pack, four for gems.
    for (Case c : {Case{false, 0, 4, 100}, Case{true, 0, 4, 100}, Case{false, 1, 3, 200}, Case{true, 2, 2, 400},
                   Case{false, 4, 0, 800}, Case{true, 4, 0, 800}}) {
        // Each row starts from a fresh record, because the unlock attempts of the row before have
        // changed the slot count.
        user = UserData();
        if (c.pack) GamePlayUtil::UnlockCardSlotByIAP();
        for (int i = 0; i < c.gemSlots; ++i) ASSERT_TRUE(GamePlayUtil::UnlockCardSlotByGem());
        EXPECT_EQ(GamePlayUtil::GetRemainCardGemSlot(), c.remain) << c.pack << " " << c.gemSlots;
        // The price follows the number of gem slots bought, whether or not the pack is owned: 100,
        // 200, 400, 800. With all four bought it stays at the last price rather than reading past
        // the list.
        EXPECT_EQ(GamePlayUtil::GetCardUnlockGemPrice(), c.nextPrice) << c.pack << " " << c.gemSlots;
        // Tries one more purchase, which must succeed exactly when a gem slot remained.
        EXPECT_EQ(GamePlayUtil::UnlockCardSlotByGem(), c.remain > 0);
    }

    user = UserData();
    auto& data = user.cardFunctionData;
    EXPECT_EQ(GamePlayUtil::GetRemainCardGemSlot(), 4);
    EXPECT_EQ(GamePlayUtil::GetCardUnlockGemPrice(), 100);
    EXPECT_TRUE(GamePlayUtil::UnlockCardSlotByIAP());
    EXPECT_FALSE(GamePlayUtil::UnlockCardSlotByIAP());
    // The pack added a slot, yet the gem count remains at 4 and the next gem price at 100.
    EXPECT_EQ(GamePlayUtil::GetRemainCardGemSlot(), 4);
    EXPECT_EQ(GamePlayUtil::GetCardUnlockGemPrice(), 100);
    EXPECT_TRUE(GamePlayUtil::UnlockCardSlotByGem());
    EXPECT_EQ(GamePlayUtil::GetCardUnlockGemPrice(), 200);
    // Buys until refused, so the loop ends only if the limit is enforced.
    while (GamePlayUtil::UnlockCardSlotByGem()) {
    }
    EXPECT_EQ(GamePlayUtil::GetRemainCardGemSlot(), 0);
    EXPECT_EQ(data.cardSlot, 6);
    // Unlocking has to lengthen the list of each set, not just the current one, or a later switch
    // of sets would find too few slots.
    for (const auto& set : data.cardSetData) EXPECT_EQ(set.cardsList.size(), 6u);
    // Unlocking a slot does not write the save by itself, unlike equipping or levelling up.
    EXPECT_EQ(saves, 0);
}

TEST_F(CardsTest, EquippingMovesWithinASet) {
    GamePlayUtil::AddCard(ALL_ATK, 1);
    GamePlayUtil::AddCard(PISTOL_ATK, 1);
    user.cardFunctionData.cardSlot = 2;
    // Brings the slot lists in line with the cardSlot value just written by hand; the later checks
    // rely on two entries per set.
    GamePlayUtil::FixCardFunctionData();
    // In EquipCard the second argument is the set, with -1 for the current one, and the third is
    // the slot, with -1 for the first free one.
    EXPECT_FALSE(GamePlayUtil::EquipCard(V_HP, -1, -1));    // not owned
    EXPECT_FALSE(GamePlayUtil::EquipCard(ALL_ATK, 2, -1));  // no such set
    EXPECT_FALSE(GamePlayUtil::EquipCard(ALL_ATK, -1, 2));  // no such slot
    EXPECT_TRUE(GamePlayUtil::EquipCard(ALL_ATK, -1, 1));
    // The card leaves slot 1 for slot 0, so it does not appear twice in the set.
    EXPECT_TRUE(GamePlayUtil::EquipCard(ALL_ATK, -1, -1));  // moves to the first free slot
    EXPECT_EQ(Set(), (std::vector<std::string>{"ALL_ATK", ""}));
    EXPECT_TRUE(GamePlayUtil::EquipCard(PISTOL_ATK, -1, -1));
    EXPECT_TRUE(GamePlayUtil::IsFullCardSlot(-1));
    EXPECT_FALSE(GamePlayUtil::EquipCard(PISTOL_ATK, -1, -1));  // full: false, quietly
    EXPECT_TRUE(GamePlayUtil::EquipCard(PISTOL_ATK, 1, 0));     // other sets are apart
    EXPECT_TRUE(GamePlayUtil::IsEquipped(PISTOL_ATK, 1));
    // Four successful equips, four saves; the refused calls add none.
    EXPECT_EQ(saves, 4);
    EXPECT_TRUE(GamePlayUtil::UnEquipCard(ALL_ATK, -1));
    EXPECT_FALSE(GamePlayUtil::UnEquipCard(ALL_ATK, -1));
    // PISTOL_ATK is still in slot 1 after slot 0 was emptied, and free slots are left out of the
    // result.
    EXPECT_EQ(GamePlayUtil::GetCardsOnCurBoard(), (std::vector<CARD_ATT>{PISTOL_ATK}));
    EXPECT_FALSE(GamePlayUtil::GetCardItemData(ALL_ATK)->isEquipped);
    EXPECT_TRUE(GamePlayUtil::GetCardItemData(PISTOL_ATK)->isEquipped);
}

TEST_F(CardsTest, BoardShowsEveryReachableSlotAndDropsCardsNotOwned) {
    GamePlayUtil::AddCard(ALL_ATK, 1);
    user.cardFunctionData.cardSlot = 2;
    GamePlayUtil::FixCardFunctionData();
    // Written directly, since EquipCard would refuse a card that is not owned.
    Set() = {"ALL_ATK", "PISTOL_ATK"};  // the second is no longer owned
    const auto board = GamePlayUtil::GetBoardCardList();
    std::vector<CARD_ITEM_TYPE> kinds;
    for (const auto& cell : board) kinds.push_back(cell.type);
    using enum CARD_ITEM_TYPE;
    // The board has six cells whatever is unlocked: two open, the next gem slot, the pack slot,
    // and two that cannot be bought yet.
    EXPECT_EQ(kinds, (std::vector<CARD_ITEM_TYPE>{EQUIP, EQUIP, GEM, IAP, LOCK, LOCK}));
    EXPECT_TRUE(board[0].cardData.has_value());
    EXPECT_FALSE(board[1].cardData.has_value());
    // Two open slots without the pack mean one gem slot is already used, so the second price
    // applies.
    EXPECT_EQ(board[2].gemPrice, 200);
    // Reading the board also cleans the set: the name of the card not owned is removed from the
    // save.
    EXPECT_EQ(Set(), (std::vector<std::string>{"ALL_ATK", ""}));
}

TEST_F(CardsTest, ADoctoredSaveIsSurvivedAndKept) {
    auto& data = user.cardFunctionData;
    data.listCards.set("NOT_A_CARD", CardData{1, 1});
    data.listCards.set("ROBOT_ATK", CardData{2, 1});  // owned, but the document lacks it
    // Points at a set that does not exist. Queries on the current set must cope with this and not
    // index past the end.
    data.curSet = 7;
    EXPECT_TRUE(GamePlayUtil::GetCardsOnCurBoard().empty());
    EXPECT_FALSE(GamePlayUtil::EquipCard(ROBOT_ATK, -1, -1));
    EXPECT_FALSE(GamePlayUtil::IsEquipped(ROBOT_ATK, -1));
    // A missing set counts as full, which agrees with EquipCard refusing it.
    EXPECT_TRUE(GamePlayUtil::IsFullCardSlot(-1));
    EXPECT_EQ(GamePlayUtil::GetBoardCardList().size(), 6u);
    EXPECT_EQ(GamePlayUtil::GetCardFinalValue(ROBOT_ATK, false), 0);
    EXPECT_FALSE(GamePlayUtil::IsCardMatch("G_Robot", ATTRIBUTE::ATK, ROBOT_ATK));
    const auto owned = GamePlayUtil::GetOwnerCardList();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].att, ROBOT_ATK);
    // The unknown name is skipped in the owner list but stays in the save, so reading loses
    // nothing.
    EXPECT_EQ(data.listCards.size(), 2u);
    data.cardSetData[0].cardsList = {"GARBAGE"};
    // Back to a real set, so that the next check reaches the unreadable slot name and is not
    // stopped earlier by the bad set index.
    data.curSet = 0;
    EXPECT_TRUE(GamePlayUtil::GetCardsOnCurBoard().empty());
}

TEST_F(CardsTest, MatchingByOwnerKind) {
    SetCard(COIN_LEVEL, Card(CARD_BUFF_TARGET::COMMON_ATT, CARD_BUFF_TYPE::ADD, ATTRIBUTE::COIN_LEVEL, {2}));
    // NONE as the attribute matches any attribute of the target kind, so the bumper's HP matches
    // while a vehicle's HP does not.
    SetCard(BUMPER_HP, Card(CARD_BUFF_TARGET::BUMPER, CARD_BUFF_TYPE::ADD, ATTRIBUTE::NONE, {2}));
    struct Case {
        const char* code;
        ATTRIBUTE att;
        CARD_ATT card;
        bool match;
    };
    // The rows pair a match with a near miss: right owner but wrong attribute, wrong weapon class,
    // wrong gadget class, wrong owner kind. COMMON_ATT_OWNER is the code that stands for
    // player-wide values.
    for (Case c : {Case{"COMMON_ATT_OWNER", ATTRIBUTE::COIN_LEVEL, COIN_LEVEL, true},
                   Case{"COMMON_ATT_OWNER", ATTRIBUTE::GOLD_BOSS, COIN_LEVEL, false},
                   Case{"W_Gun", ATTRIBUTE::ATK, PISTOL_ATK, true}, Case{"W_Rifle", ATTRIBUTE::ATK, PISTOL_ATK, false},
                   Case{"W_Rifle", ATTRIBUTE::ATK, ALL_ATK, true}, Case{"G_Drone", ATTRIBUTE::ATK, DRONE_ATK, true},
                   Case{"G_Robot", ATTRIBUTE::ATK, DRONE_ATK, false}, Case{"B_Ram", ATTRIBUTE::HP, BUMPER_HP, true},
                   Case{"V_Car", ATTRIBUTE::HP, BUMPER_HP, false}, Case{"V_Car", ATTRIBUTE::NONE, WEAK_RAGE, true}})
        EXPECT_EQ(GamePlayUtil::IsCardMatch(c.code, c.att, c.card), c.match) << c.code << " " << EnumName(c.card);
}

TEST_F(CardsTest, CheatGrantsOneOfEach) {
    GamePlayUtil::CheatAllCard();
    EXPECT_EQ(GamePlayUtil::GetOwnerCardList().size(), CardCfg().listCards.size());
    // Owning cards does not open the card function; the best level reached does.
    EXPECT_FALSE(GamePlayUtil::IsUnlockCardFunction());
    user.progressData.bestLevel = 8;
    EXPECT_TRUE(GamePlayUtil::IsUnlockCardFunction());
}

}  // namespace
}  // namespace rulestest
