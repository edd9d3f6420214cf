/*
 * Checks the arithmetic that turns a level number into stage, place and map, and the number of
 * stage pages offered to the player. Both tests set progress or waves directly and read the
 * answers from GamePlayUtil.
 */
#include "RulesFixture.h"

namespace rulestest {
namespace {

using Progress = RulesFixture;

TEST_F(Progress, LevelsStagesAndMapsCountFromOneAcrossMaps) {
    struct Case {
        int level, stage, place, map;
    };
    // Five levels make a stage and five stages a map. Level 26 has 25 levels before it: 25 / 5 + 1
    // gives stage 6, 25 % 5 + 1 gives place 1, and 25 / 25 + 1 gives map 2.
    const Case cases[] = {{1, 1, 1, 1}, {5, 1, 5, 1}, {6, 2, 1, 1}, {25, 5, 5, 1}, {26, 6, 1, 2}, {51, 11, 1, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(GamePlayUtil::GetStageFromLevel(c.level), c.stage) << c.level;
        EXPECT_EQ(GamePlayUtil::GetLevelInStage(c.level), c.place) << c.level;
        EXPECT_EQ(GamePlayUtil::GetMapFromLevel(c.level), c.map) << c.level;
    }
    EXPECT_EQ(GamePlayUtil::GetStartLevelOfStage(6), 26);
    EXPECT_EQ(GamePlayUtil::GetTargetLevelOfStage(6), 30);
    EXPECT_EQ(GamePlayUtil::GetMapFromStage(6), 2);
    EXPECT_EQ(GamePlayUtil::GetMapFromStage(5), 1);

    // The stage is that of the level after the best one: best 4 leads to level 5, still stage 1,
    // while best 5 leads to level 6 in stage 2.
    const std::pair<int, int> lastStages[] = {{0, 1}, {4, 1}, {5, 2}, {26, 6}};
    for (auto [best, stage] : lastStages) {
        user.progressData.bestLevel = best;
        EXPECT_EQ(GamePlayUtil::GetLastStageFromBestLevel(), stage) << best;
    }
}

TEST_F(Progress, TheStageListStopsAtTheConfiguredWavesOrTheLastOpenStage) {
    // Whole stages of five waves only.
    const std::pair<int, int> stages[] = {{52, 10}, {4, 0}, {5, 1}, {0, 0}, {12, 2}};
    for (auto [waves, count] : stages) {
        auto& list = Gp().mainSpawmCfg.listWave;
        list = {};
        for (int i = 0; i < waves; ++i) list.set("Wave" + std::to_string(i + 1), UnitWaveFixedTimeCfg{});
        EXPECT_EQ(GamePlayUtil::GetTotalStageCfgCount(), count) << waves;
    }
    // The loop's last case left twelve waves, so two stages are configured from here on;
    // reordering the cases would change the page counts below.
    user.progressData.lastStage = 1;
    EXPECT_EQ(GamePlayUtil::GetMapStageItemData().size(), 1u);
    user.progressData.lastStage = 9;
    const std::vector<MapStageItemData> pages = GamePlayUtil::GetMapStageItemData();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].stage, 2);
    EXPECT_EQ(pages[1].map, 1);
}

}  // namespace
}  // namespace rulestest
