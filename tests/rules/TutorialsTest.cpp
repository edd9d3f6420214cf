// The rules' share of the tutorials: done marks and their saves, and the lines of a talk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "rules/GamePlayUtil.h"
#include "screens/TutorialPanel.h"

namespace {

using Lines = std::vector<std::string>;

// Binds the rules to a save, a battle record and a save counter owned by the fixture, so saves
// tells how often the rules asked for one.
struct TutorialRules : ::testing::Test {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    UserData user;
    GamePlayData battle;
    int saves = 0;

    void SetUp() override {
        GamePlayUtil::BindData(&user, &battle, [this] { ++saves; });
        engine.AddService<engine::Resources>(TILVARO_TEST_DATA "/tutorial", "");
        // The language is picked before the files are loaded. It outlives the test, so TearDown
        // puts 0 back.
        Localization::SaveLanguage(1);
        auto& localization = engine::SceneObject::Create("Localization").AddComponent<Localization>();
        localization.Reset();
        localization.LoadLocalizeFiles();
    }
    void TearDown() override {
        // The rules hold bare pointers to user and battle and a lambda that captures this, so they
        // are unbound before the fixture dies.
        GamePlayUtil::BindData(nullptr, nullptr, {});
        // A test's hook captures a local vector by reference and must not stay behind for the next
        // test.
        TutorialPanel::setBannerTutBlock = {};
        Localization::SaveLanguage(0);
    }
};

// TEST and OPEN_SCENE are stored under one key, "OPEN_SCENE", so finishing either answers for both
// with one entry and one save.
TEST_F(TutorialRules, TheTwoNamesOfOneShareTheirMark) {
    GamePlayUtil::FinishTut(TUTORIAL::TEST);
    EXPECT_TRUE(GamePlayUtil::IsDoneTut(TUTORIAL::OPEN_SCENE));
    EXPECT_FALSE(GamePlayUtil::IsDoneTut(TUTORIAL::USE_COIN));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(user.tutData.tutStatus.size(), 1u);
    EXPECT_TRUE(user.tutData.tutStatus.contains("OPEN_SCENE"));
}

// The number of saves is not the number of keys: six requests go out while five entries remain.
TEST_F(TutorialRules, FinishingAllSavesSixTimesAndLeavesFiveKeys) {
    GamePlayUtil::FinishAllTut();
    EXPECT_EQ(saves, 6);
    ASSERT_EQ(user.tutData.tutStatus.size(), 5u);
    for (const char* key : {"OPEN_SCENE", "USE_COIN", "USE_GOLD", "USE_EQUIP", "CARD"}) {
        // get returns a pointer, so a missing key (null) is told apart from a mark stored as
        // false.
        const bool* done = user.tutData.tutStatus.get(key);
        ASSERT_TRUE(done) << key;
        EXPECT_TRUE(*done) << key;
    }
}

TEST_F(TutorialRules, TalkLinesSkipGapsAndStopAtTen) {
    struct Case {
        const char* prefix;
        Lines lines;
    };
    const Case cases[] = {
        {"GAP", {"Zero", "One", "Three"}},  // _2 missing, _11 never read
        {"ONLY", {"Two"}},                  // no bare key, and the scan goes past the gap at _1
        {"NOTHING", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(GamePlayUtil::GetTutDialogList(c.prefix), c.lines) << c.prefix;
    // A guide reads only the numbered keys.
    EXPECT_EQ(GamePlayUtil::GetNPCGuideDialogList(NPC_GUIDE::REVIEW), (Lines{"Second", "Tenth"}));
    // A guide without any text gives an empty list.
    EXPECT_TRUE(GamePlayUtil::GetNPCGuideDialogList(NPC_GUIDE::GAME_SPEED).empty());
}

// FinishGuide changes the mark in memory and asks for no save, so a caller that wants it kept has
// to save.
TEST_F(TutorialRules, AFinishedGuideIsMarkedUnsavedAndFreesTheBanner) {
    std::vector<bool> blocks;
    TutorialPanel::setBannerTutBlock = [&blocks](bool block) { blocks.push_back(block); };
    GamePlayUtil::FinishGuide(NPC_GUIDE::GAME_SPEED);
    EXPECT_TRUE(user.tutData.IsDoneGuide(NPC_GUIDE::GAME_SPEED));
    EXPECT_EQ(saves, 0);
    // Comparing the whole vector also proves that the banner hook was called exactly once, with
    // false.
    EXPECT_EQ(blocks, std::vector<bool>{false});
}

}  // namespace
