// The spawn tables' answers: whole numbering, the codes for the pools, unit counts and lengths.
#include <gtest/gtest.h>

#include "data/IOUtilities.h"
#include "data/RecordText.h"
#include "data/SpawnConfig.h"

namespace {

// Tables are built from JSON rather than by hand, so the checks also cover how the reader keeps
// the order and spelling of the keys.
SpawnFixedTimeCfg Table(const std::string& json) { return RecordFromText<SpawnFixedTimeCfg>(json); }

// With n entries the names must be exactly 1 to n. Wave1 with Wave3 leaves a gap, Wave0 starts too
// early, and Wave01 is a different spelling even though its number would fit. The same rule holds
// for the turns inside each wave.
TEST(SpawnConfig, ValidatesOnlyWholeNumberingFromOne) {
    struct Case {
        const char* json;
        bool valid;
    };
    const Case cases[] = {
        {R"({"listWave":{}})", true},
        {R"({"listWave":{"Wave1":{"listTurn":{}}}})", true},
        {R"({"listWave":{"Wave1":{"listTurn":{"Turn1":{},"Turn2":{}}},"Wave2":{}}})", true},
        {R"({"listWave":{"Wave2":{},"Wave1":{}}})", true},  // the order of the keys does not matter
        {R"({"listWave":{"Wave0":{},"Wave1":{}}})", false},
        {R"({"listWave":{"Wave01":{}}})", false},
        {R"({"listWave":{"Wave1":{},"Wave3":{}}})", false},
        {R"({"listWave":{"wave1":{}}})", false},
        {R"({"listWave":{"Wave1":{"listTurn":{"Turn2":{}}}}})", false},
        {R"({"listWave":{"Wave1":{},"Wave2":{"listTurn":{"Turn1":{},"Turn01":{}}}}})", false},
        // A downloaded table cannot make a turn send more of a kind than any battle could hold.
        {R"({"listWave":{"Wave1":{"listTurn":{"Turn1":{"listUnit":{"Z_Walker":10000}}}}}})", true},
        {R"({"listWave":{"Wave1":{"listTurn":{"Turn1":{"listUnit":{"Z_Walker":2000000000}}}}}})", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Table(c.json).Validate(), c.valid) << c.json;
}

TEST(SpawnConfig, CountsUnitsAndTimesAndListsEachCodeOnce) {
    const SpawnFixedTimeCfg table = Table(R"({"listWave":{
        "Wave1":{"waveStartDelay":1.5,"listTurn":{
            "Turn1":{"listUnit":{"Z_Walker":3,"Z_Runner":0},"spawnTime":6,"turnStartDelay":1},
            "Turn2":{"listUnit":{"Z_Brute":2,"Z_Walker":-1},"spawnTime":4,"turnStartDelay":0.5}}},
        "Wave2":{"listTurn":{"Turn1":{"listUnit":{"Z_BossBrute":1,"Z_Spitter":2,"Z_Runner":1},"spawnTime":8}}}}})");
    const UnitWaveFixedTimeCfg& first = table.listWave.begin()->second;
    const UnitTurnFixedTimeCfg& turn2 = *first.listTurn.get("Turn2");

    // Only codes with a count above 0 are listed, so the -1 for Z_Walker drops out here, although
    // it still lowers the sum: 2 - 1 = 1.
    EXPECT_EQ(turn2.GetListUnit(), (std::vector<std::string>{"Z_Brute"}));
    EXPECT_EQ(turn2.GetUnitCount(), 1);  // counts of 0 and below are summed as they stand
    // A turn lasts its start delay plus its spawn time: 0.5 + 4 = 4.5.
    EXPECT_FLOAT_EQ(turn2.GetSpawnDuration(), 4.5f);
    // The first turn gives 3 + 0 and the second 2 - 1, which makes 4.
    EXPECT_EQ(first.GetUnitCount(), 4);
    // The wave's own delay of 1.5 comes on top of its turns, 1 + 6 and 0.5 + 4, giving 13 in all.
    EXPECT_FLOAT_EQ(first.GetSpawnDuration(), 1.5f + 7 + 4.5f);
    EXPECT_EQ(first.GetListUnitName(), (std::vector<std::string>{"Z_Walker", "Z_Brute"}));
    // Codes stand in order of their first positive count. Z_Runner has 0 in the first wave, so it
    // enters last, through the second wave's final entry.
    EXPECT_EQ(table.GetListUnit(),
              (std::vector<std::string>{"Z_Walker", "Z_Brute", "Z_BossBrute", "Z_Spitter", "Z_Runner"}));
    // The second wave names no delays, so it adds just its spawn time of 8 to the 13 above.
    EXPECT_FLOAT_EQ(table.GetSpawnTime(), 13 + 8);
}

TEST(SpawnConfig, TheLegacyTablesListTheirCodes) {
    SpawnPassiveCfg passive;
    passive.listTurn["Turn1"].listUnit.set("A", 5);
    passive.listTurn["Turn1"].listUnit.set("B", 0);  // a weight of 0 still names a code
    passive.listTurn["Turn2"].listUnit.set("A", 1);
    // A appears in both turns but is listed once.
    EXPECT_EQ(passive.GetListUnitName(), (std::vector<std::string>{"A", "B"}));

    SpawnActiveCfg active;
    active.listUnitWave["Wave1"].listUnitTurn["Turn1"].listUnit.set("A", 2);
    active.listUnitWave["Wave1"].listUnitTurn["Turn1"].listUnit.set("B", 0);
    active.listUnitWave["Wave2"].listUnitTurn["Turn1"].listUnit.set("C", 3);
    active.listUnitWave["Wave2"].listUnitTurn["Turn2"].listUnit.set("A", 1);
    // Unlike the passive table, where the number is a weight, a count of 0 here means that no unit
    // comes, so B is left out.
    EXPECT_EQ(active.GetListUnit(), (std::vector<std::string>{"A", "C"}));
    // The turns are summed: 3 + 1 = 4. With the first wave's 2 + 0 the whole table comes to 6.
    EXPECT_EQ(active.listUnitWave["Wave2"].GetTotalUnit(), 4);
    EXPECT_EQ(active.GetTotalUnit(), 6);
}

}  // namespace
