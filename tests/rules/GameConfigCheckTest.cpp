/*
 * Runs CheckGameConfig over a content folder and looks at the error lines it collects. One test
 * expects the shipped documents to give none, one feeds deliberately broken documents and looks
 * for the line each fault should produce, and one points at a folder with no documents. The
 * checker appends to a caller-owned list and returns false when there are errors.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/GamePlayUtil.h"

namespace {
// Matches any part of a line, so the tests need not repeat the document name in front of each
// message. The same looseness means that a negative check rules out longer names sharing that
// beginning.
bool Has(const std::vector<std::string>& errors, const std::string& part) {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != e.npos; });
}
}  // namespace

TEST(GameConfigCheckTest, ShippedDocumentsPass) {
    std::vector<std::string> errors;
    // The path is joined from adjacent string literals, so the macro has to expand to a literal.
    EXPECT_TRUE(CheckGameConfig(TILVARO_TEST_DATA "/../../content", errors));
    // Reports each error as its own failure, so one run shows all that is wrong with the content.
    for (const auto& e : errors) ADD_FAILURE() << e;
}

// The checker has to go on after a fault, since faults from many sections are expected from a
// single call.
TEST(GameConfigCheckTest, BrokenDocumentsNameEveryFault) {
    std::vector<std::string> errors;
    EXPECT_FALSE(CheckGameConfig(TILVARO_TEST_DATA "/rules/BadConfig", errors));
    EXPECT_TRUE(Has(errors, "unknown vehicle V_Gone"));
    EXPECT_TRUE(Has(errors, "ranged enemy Z_Spitter has no bullet"));
    EXPECT_TRUE(Has(errors, "weapon W_Flat has no footprint"));
    EXPECT_TRUE(Has(errors, "weapon W_Flat has no class"));
    // "B_" is tested before "G_", so a gadget holding both reads as a bumper; a weapon wins over both.
    EXPECT_TRUE(Has(errors, "gadgetCfg G_B_Odd reads as another kind"));
    // The code holds "G_" but also "W_", which is tested first, so it must not be reported.
    EXPECT_FALSE(Has(errors, "W_BigG_un"));
    // "V_" anywhere in a code makes it read as a vehicle, not just at the start.
    EXPECT_TRUE(Has(errors, "gadgetCfg G_DroneV_1 is taken for a vehicle"));
    EXPECT_FALSE(Has(errors, "vehicle V_Rover has no HP"));
    EXPECT_TRUE(Has(errors, "unlockGadgetPrices needs 3"));
    EXPECT_TRUE(Has(errors, "listDropEquipment has W_Pistol twice"));
    EXPECT_TRUE(Has(errors, "listDropEquipment names unknown item W_Missing"));
    EXPECT_TRUE(Has(errors, "card V_HP missing"));
    EXPECT_TRUE(Has(errors, "card ALL_ATK needs a value per level"));
    EXPECT_TRUE(Has(errors, "card WEAK_RAGE names unknown ability Nope"));
    EXPECT_TRUE(Has(errors, "gdForFirstCard names unconfigured card V_HP"));
    // One slot is free from the start and one comes with the pack, so the gem prices cover two
    // fewer than the maximum.
    EXPECT_TRUE(Has(errors, "gemUnlockPrice needs maxSlot - 2"));
    EXPECT_TRUE(Has(errors, "game speed index 2 out of range"));
    EXPECT_TRUE(Has(errors, "Wave3 out of order"));
    EXPECT_TRUE(Has(errors, "Wave1 turn Turn3 out of order"));
    EXPECT_TRUE(Has(errors, "names unknown enemy Z_Ghost"));
    EXPECT_TRUE(Has(errors, "has a count of 0"));
    EXPECT_TRUE(Has(errors, "Wave3 has no turn"));
    EXPECT_TRUE(Has(errors, "waves must come in stages of 5"));
    // Every line names its document.
    EXPECT_TRUE(Has(errors, "Configs/MapMainSpawn.json: Wave3 has no turn"));
    EXPECT_TRUE(Has(errors, "Configs/GameConfig.json: mainSpawmCfg: Wave1 names unknown enemy Z_Lost"));
    EXPECT_TRUE(Has(errors, "productList names unknown product GEM_PACK9"));
    EXPECT_TRUE(Has(errors, "product GEM_PACK9 has the unknown kind \"consumable\""));
    // Paired with the faulty pack above: a correct product must not be reported along with it.
    EXPECT_FALSE(Has(errors, "product GEM_PACK1"));
    EXPECT_TRUE(Has(errors, "idleResourceConfig.fullTime must be above 0"));
    EXPECT_TRUE(Has(errors, "itGapByBattle keys must rise, 3 comes after 10"));
    EXPECT_TRUE(Has(errors, "dailyGiftCfg names day 16 outside the cycle"));
    EXPECT_TRUE(Has(errors, "commonAttCfg holds HP"));
    // START_COIN is a player-wide attribute and belongs in that table; HP belongs to items and
    // vehicles.
    EXPECT_FALSE(Has(errors, "commonAttCfg holds START_COIN"));
    // The test variant is checked by the same rules.
    EXPECT_TRUE(Has(errors, "ConfigsTest/GameConfig.json: card V_HP missing"));
    EXPECT_TRUE(Has(errors, "ConfigsTest/MapMainSpawn.json: missing"));
    EXPECT_FALSE(Has(errors, "ConfigsTest/GameConfig.json: others names unknown vehicle"));
}

TEST(GameConfigCheckTest, MissingDocumentsAreErrors) {
    std::vector<std::string> errors;
    EXPECT_FALSE(CheckGameConfig(TILVARO_TEST_DATA "/rules/Nowhere", errors));
    // Compares the full list, so a missing document must give one line, in this order, with no
    // follow-up errors about its contents.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Configs/GameConfig.json: missing", "Configs/MapMainSpawn.json: missing",
                          "ConfigsTest/GameConfig.json: missing", "ConfigsTest/MapMainSpawn.json: missing"}));
}
