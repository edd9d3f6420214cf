/*
 * Fixes the contents of a player's save: the defaults of a new one, how an older text is
 * completed, and the small rules of the records inside it. Those rules cover equipping cards,
 * resizing lists, looking up levels, marking tutorials and reading the leaderboard. Expected
 * values are often compared as JSON text, because the member names, their order and the defaults
 * are what stored saves depend on. The records are plain data changed in place, so several tests
 * check both the return value and what the call left behind.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/GamePlayData.h"
#include "data/RecordText.h"
#include "data/UserData.h"
#include "engine/core/Engine.h"

namespace {

// A virtual clock makes the time stamp in a new save predictable.
struct UserDataFixture : ::testing::Test {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
};

TEST_F(UserDataFixture, ANewSaveHoldsExactlyTheFirstTimeDefaults) {
    // The clock moves before the save is made, so the start time below can be told apart from the
    // clock's default start.
    clock.Advance(42);
    const UserData fresh;
    const engine::Json j = engine::ParseJson(RecordToText(fresh)).value();

    std::vector<std::string> keys;
    // The parsed object keeps the text's order, so this comparison covers the order of the members
    // as well as their names.
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"timeStamp", "configVer", "gameVer", "gold", "gem", "crystal", "profile",
                                              "settingData", "gameStatistic", "tutData", "assetData",
                                              "cardFunctionData", "progressData", "leaderBoardData"}));
    EXPECT_EQ(j["timeStamp"], 0);
    EXPECT_EQ(j["configVer"], 50);
    EXPECT_EQ(j["gold"], 0);
    EXPECT_TRUE(j["profile"]["shareData"].is_null());
    EXPECT_EQ(j["settingData"].dump(),
              R"({"IsMusic":true,"IsSound":true,"IsVibrate":true,"IsAuto":false,"languageIndex":0,)"
              R"("useGameSpeed":0,"zoomLevel":0,"IsFx":true})");
    // The start time is taken from the wall clock in ticks when the record is made, whereas
    // timeStamp above stays 0 until something sets it.
    EXPECT_EQ(j["gameStatistic"]["startPlayTime"], engine::VirtualClock::kDefaultStart + 42 * engine::kTicksPerSecond);
    EXPECT_EQ(j["gameStatistic"]["openGameCount"], 0);
    EXPECT_EQ(j["cardFunctionData"].dump(),
              R"({"listCards":{},"cardSlot":1,"isHaveIapSlot":false,"curSet":0,"cardSetData":[]})");
    EXPECT_EQ(j["progressData"]["gameMode"], 1);
    EXPECT_EQ(j["progressData"]["curVehicle"], "");
    EXPECT_EQ(RecordToText(AvatarData{}), R"({"skin":"SK2","hair":"H0","accessory":"AS0"})");

    // An older save that lacks members takes their defaults; a null collection reads as empty.
    const UserData old = RecordFromText<UserData>(
        R"({"gold":7,"cardFunctionData":{"curSet":2},"tutData":{"guideStatus":null},"profile":{"ownedProducts":null}})");
    EXPECT_EQ(old.gold, 7);
    EXPECT_EQ(old.configVer, 50);
    // Defaults fill in at each level: cardFunctionData is present but lacks cardSlot, which still
    // gets 1 while curSet takes the text's 2.
    EXPECT_EQ(old.cardFunctionData.cardSlot, 1);
    EXPECT_EQ(old.cardFunctionData.curSet, 2);
    EXPECT_FALSE(old.tutData.IsDoneGuide(NPC_GUIDE::REVIEW));
    EXPECT_FALSE(old.IsHaveProduct("REMOVE_ADS"));
}

TEST(CardSetDataTest, EquipAndUnEquip) {
    struct Case {
        std::vector<std::string> before;
        CARD_ATT card;
        // -1 asks for the first free slot. Other negative numbers are refused, as is an index at
        // or past the end.
        int slot;
        bool result;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{"V_HP", ""}, CARD_ATT::V_HP, -1, true, {"", "V_HP"}},        // the free slot is chosen first
        {{"ALL_ATK"}, CARD_ATT::V_HP, -1, false, {"ALL_ATK"}},         // no free slot: nothing changes
        {{"ALL_ATK", "V_HP"}, CARD_ATT::V_HP, 0, true, {"V_HP", ""}},  // replaces and moves
        {{"", ""}, CARD_ATT::V_HP, 2, false, {"", ""}},                // past the end
        {{""}, CARD_ATT::V_HP, -2, false, {""}},
    };
    // A card may sit in one slot at a time, so equipping also empties its old slot. In the third
    // case V_HP goes to slot 0, pushes out ALL_ATK, and slot 1 becomes empty. A refused call must
    // leave the list as it was.
    for (const Case& c : cases) {
        CardSetData set{c.before};
        EXPECT_EQ(set.EquipCard(c.card, c.slot), c.result) << c.before.size() << "/" << c.slot;
        EXPECT_EQ(set.cardsList, c.after) << c.before.size() << "/" << c.slot;
    }

    CardSetData set{{"A", "V_HP", "V_HP"}};
    EXPECT_TRUE(set.UnEquipCard(CARD_ATT::V_HP));
    EXPECT_EQ(set.cardsList, (std::vector<std::string>{"A", "", "V_HP"}));  // the first entry only
    // The entry just cleared is the first free slot. Removing a card keeps the list's length, so
    // the other cards keep their positions.
    EXPECT_EQ(set.GetEmptySlot(), 1);
    EXPECT_FALSE(set.UnEquipCard(CARD_ATT::ROBOT_ATK));
    EXPECT_EQ(CardSetData{{"A"}}.GetEmptySlot(), -1);
}

// The result tells whether the count was already right: true means nothing changed, false means
// that entries were cut or added, so a caller can tell that the data was altered.
TEST(CardSetDataTest, CountsAreBroughtToAnExactLength) {
    CardSetData set{{"A", "", "B", "C"}};
    EXPECT_FALSE(set.SetSlotCount(3));
    // Entries are cut from the end. The empty slot in the middle stays, although C is lost.
    EXPECT_EQ(set.cardsList, (std::vector<std::string>{"A", "", "B"}));
    EXPECT_TRUE(set.SetSlotCount(3));
    EXPECT_FALSE(set.SetSlotCount(5));
    // Growing pads with empty names, which count as free slots.
    EXPECT_EQ(set.cardsList, (std::vector<std::string>{"A", "", "B", "", ""}));

    CardFunctionData cards;
    EXPECT_FALSE(cards.SetSetCount(2));
    EXPECT_EQ(cards.cardSetData.size(), 2u);
    EXPECT_TRUE(cards.cardSetData[1].cardsList.empty());
    EXPECT_TRUE(cards.SetSetCount(2));
    EXPECT_FALSE(cards.SetSetCount(0));
    EXPECT_TRUE(cards.cardSetData.empty());
}

TEST(UserRecordsTest, SomeLevelLookupsInsertAndOthersDoNot) {
    ProgressData progress;
    // The lookup answers 0 for a missing attribute but also stores that 0, so merely asking
    // changes what the save will contain.
    EXPECT_EQ(progress.GetCommonAttLevel(ATTRIBUTE::HP), 0);
    EXPECT_EQ(RecordToText(progress.commonAttLevel), R"({"HP":0})");

    VehicleData vehicle;
    vehicle.attLevel["ATK"] = 3;
    EXPECT_EQ(vehicle.GetAttLevel(ATTRIBUTE::ATK), 3);
    EXPECT_EQ(vehicle.GetAttLevel(ATTRIBUTE::AS), 0);
    // The two entries are the ATK set above and the AS that the lookup added.
    EXPECT_EQ(vehicle.attLevel.size(), 2u);

    GamePlayData battle;
    EXPECT_EQ(battle.GetCommonAttLevel(ATTRIBUTE::GOLD_BOSS), 0);
    EXPECT_TRUE(battle.commonAttLevel.contains("GOLD_BOSS"));
    // An item that the battle does not hold gives an empty result, not a default record, so
    // callers must test it first.
    EXPECT_FALSE(battle.GetEquipmentData("W_Pistol"));

    // On equipment the lookup works on a const object and cannot insert: a missing attribute reads
    // as 0 and the map stays empty.
    const EquipmentData item{2, {}};
    EXPECT_EQ(item.GetAttLevel(ATTRIBUTE::ATK), 0);
    EXPECT_TRUE(item.attLevel.empty());
}

TEST(UserRecordsTest, TutorialsGuidesProductsAndAvatars) {
    TutData tut;
    tut.DoneTut(TUTORIAL::TEST);  // the second name of 1 is stored under the first
    EXPECT_TRUE(tut.tutStatus.contains("OPEN_SCENE"));
    EXPECT_TRUE(tut.IsDoneTut(TUTORIAL::OPEN_SCENE));
    EXPECT_FALSE(tut.IsDoneTut(TUTORIAL::CARD));
    tut.guideStatus["GAME_SPEED"] = false;  // recorded at all counts as done
    EXPECT_TRUE(tut.IsDoneGuide(NPC_GUIDE::GAME_SPEED));
    EXPECT_FALSE(tut.IsDoneGuide(NPC_GUIDE::REVIEW));
    tut.DoneGuide(NPC_GUIDE::REVIEW);
    EXPECT_TRUE(tut.IsDoneGuide(NPC_GUIDE::REVIEW));

    UserData user;
    user.profile.ownedProducts = {"REMOVE_ADS", "CARD_SLOT"};
    EXPECT_TRUE(user.IsHaveProduct("CARD_SLOT"));
    user.RemoveProduct("CARD_SLOT");
    // Removing a product that is not owned does nothing and leaves the other entries alone.
    user.RemoveProduct("NOT_OWNED");
    EXPECT_EQ(user.profile.ownedProducts, std::vector<std::string>{"REMOVE_ADS"});

    const AvatarData a{"SK1", "H2", "AS3"};
    EXPECT_EQ(a, (AvatarData{"SK1", "H2", "AS3"}));
    EXPECT_NE(a, (AvatarData{"SK1", "H2", "as3"}));  // names compare exactly
    // A profile's avatar may be missing: missing equals missing, and never an avatar.
    const std::optional<AvatarData> none;
    EXPECT_NE(std::optional<AvatarData>(a), none);
    EXPECT_EQ(none, std::optional<AvatarData>());
}

TEST(UserRecordsTest, LeaderBoardTopRow) {
    LeaderBoardData board;
    EXPECT_EQ(board.GetTop1BossDisplayName("me", "Me"), "");
    // The second place is stored first on purpose: the top row is found by its key "0", not by its
    // position in the list.
    board.lastRoundWinnerList["1"].displayName = "Second";
    board.lastRoundWinnerList["0"] = LeaderBoardItemData{.backendId = "abc", .displayName = "Top"};
    EXPECT_EQ(board.GetTop1BossDisplayName("me", "Me"), "Top");
    // When the winner's id matches the one passed in, the name passed in is used instead of the
    // stored one.
    EXPECT_EQ(board.GetTop1BossDisplayName("abc", "Me"), "Me");
    EXPECT_EQ(board.GetLastRoundWinner().front().displayName, "Second");  // dictionary order
}

}  // namespace
