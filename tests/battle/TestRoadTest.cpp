// The test road on its shipped template and the shipped configuration: the plain vehicle, the
// test table's waves walking left at it, and the defeat that ends the road once.
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "battle/MapTest.h"
#include "battle/UnitEnemy.h"
#include "battle/UnitSpawnerFixedTime.h"
#include "battle/UnitVehicle.h"
#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "data/GameConfig.h"
#include "data/GameUtil.h"
#include "data/RecordText.h"

namespace {

struct TestRoadTest : ContentFixture {
    GameConfig savedConfig = ConfigHelper::Config();
    MapTest* road = nullptr;

    void SetUp() override {
        ContentFixture::SetUp();
        const std::optional<std::string> text = resources.ReadText("Configs/GameConfig.json");
        ASSERT_TRUE(text);
        ConfigHelper::SetConfig(RecordFromText<GameConfig>(*text));
        DataManager::userData = UserData{};
        DataManager::testGame = GamePlayData{};
        DataManager::testGame.vehicle = "V_Rover";
        DataManager::testGame.startLevel = 1;
        DataManager::testGame.targetLevel = 1;
        road = Make("battle/maps/MapTest").GetComponent<MapTest>();
        ASSERT_NE(road, nullptr);
        road->Init();
    }
    void TearDown() override {
        GameUtil::SetPauseGame(false);
        ConfigHelper::SetConfig(savedConfig);
        ContentFixture::TearDown();
    }
};

TEST_F(TestRoadTest, ItsWavesWalkAtThePlainVehicleAndADefeatEndsTheRoadOnce) {
    UnitVehicle* car = road->Vehicle();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->unitInfo.maxHp, 1000);
    EXPECT_EQ(car->unitInfo.viewRange, 5);

    road->StartMap();
    EXPECT_TRUE(road->isOnGoing);
    EXPECT_EQ(road->curLevel, 0);
    StepFor(8);
    ASSERT_EQ(road->levelInfoList.count(1), 1u);
    ASSERT_FALSE(road->listUnitEnemyOnMap.empty());
    for (const auto& ref : road->listUnitEnemyOnMap) {
        auto* enemy = dynamic_cast<UnitEnemy*>(ref.Get());
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->wave, 1);
        EXPECT_EQ(enemy->Owner().Parent(), &road->Owner()) << "spawned enemies hang under the map";
    }

    // An enemy that dies leaves the map's list and the spawner's, back under the pool holder.
    UnitBase* first = road->listUnitEnemyOnMap.front().Get();
    const size_t before = road->listUnitEnemyOnMap.size();
    first->HPChange(-1e9f);
    EXPECT_EQ(road->listUnitEnemyOnMap.size(), before - 1);
    EXPECT_EQ(first->Owner().Parent(), road->Spawner()->poolHolder.Get());

    DataManager::testGame.onGoingGame = true;
    car->HPChange(-1e9f);
    EXPECT_FALSE(DataManager::testGame.onGoingGame);
    EXPECT_FALSE(DataManager::testGame.isWin);
    EXPECT_FALSE(road->IsEnded()) << "the end waits 3 s of real time";
    StepFor(3.2);
    EXPECT_TRUE(road->IsEnded());
    EXPECT_FALSE(road->isOnGoing);
    road->EndMap();  // a second end does nothing
    // The fixture bakes no art, so only the rigs' sprite lookups may complain.
    for (const std::string& line : errors) EXPECT_NE(line.find("no sprite"), std::string::npos) << line;
}

}  // namespace
