// The test configuration switch: the stored preference turns the game controller to the test
// documents, and the configuration manager and the start of the game then read them from their
// own folder.
#include <fstream>
#include <nlohmann/json.hpp>

#include "../platform/TempFolder.h"
#include "RulesFixture.h"
#include "data/Common.h"
#include "data/ConfigManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "rules/GameController.h"

namespace rulestest {
namespace {

struct TestConfigSwitch : RulesFixture {
    TempFolder root;
    platform::Folders savedFolders = platform::Folders::Current();

    TestConfigSwitch() {
        platform::Folders::Use(platform::Folders::UnderRoot(root.Path()));
        engine.AddService<engine::Resources>(std::string(TILVARO_TEST_DATA) + "/../../content", "");
    }
    ~TestConfigSwitch() override { platform::Folders::Use(savedFolders); }
};

TEST_F(TestConfigSwitch, ThePreferenceTurnsTheControllerToTheTestDocuments) {
    const auto controllerAt = [&](const char* name) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        engine::Ref<GameController> controller = &object.AddComponent<GameController>();
        clock.Advance(1.0 / 60);
        engine.Frame();  // its start reads the preference
        const auto picked = std::make_pair(controller->configSource, controller->configType);
        object.Destroy();
        engine.Frame();
        return picked;
    };
    EXPECT_EQ(controllerAt("Plain"), std::make_pair(CONFIG_SOURCE::LOCAL, CONFIG_TYPE::CURRENT));
    platform::Preferences prefs = platform::Preferences::Open(platform::Folders::Current());
    prefs.SetInt(Common::PLAYER_PREFER_TEST_CONFIG, 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(controllerAt("Switched"), std::make_pair(CONFIG_SOURCE::BACKEND, CONFIG_TYPE::TEST));
}

namespace {
// The first turn's spread of a spawn document as it stands on disk, so the test follows the tuning.
float FirstSpawnTime(const char* folder) {
    std::ifstream file(std::string(TILVARO_TEST_DATA "/../../content/") + folder + "/MapMainSpawn.json");
    const nlohmann::json doc = nlohmann::json::parse(file);
    return doc["listWave"]["Wave1"]["listTurn"]["Turn1"]["spawnTime"].get<float>();
}
}  // namespace

TEST_F(TestConfigSwitch, EachTypeReadsItsOwnConfigurationAndSpawnTable) {
    struct Case {
        CONFIG_TYPE type;
        float hoursForFree;
        float firstSpawnTime;
    };
    // The test documents keep the shape of the shipped ones with short waits and quick waves.
    for (const Case& c : {Case{CONFIG_TYPE::CURRENT, 4, FirstSpawnTime("Configs")},
                          Case{CONFIG_TYPE::TEST, 0.05f, FirstSpawnTime("ConfigsTest")}}) {
        engine::SceneObject& object = engine::SceneObject::Create("Managers");
        engine::Ref<ConfigManager> manager = &object.AddComponent<ConfigManager>();
        manager->configSource = CONFIG_SOURCE::LOCAL;
        manager->configType = c.type;
        manager->ProcessLocalConfig();
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_FLOAT_EQ(ConfigHelper::Config().monetizeCfg.shopConfig.hoursForFree, c.hoursForFree);
        ASSERT_TRUE(ConfigHelper::Config().gamePlayCfg.mainSpawmCfg.listWave.empty());

        GamePlayUtil::CheckAtFirstOpen();
        GamePlayUtil::CheckAtGameStart();
        const auto& waves = ConfigHelper::Config().gamePlayCfg.mainSpawmCfg.listWave;
        ASSERT_EQ(waves.size(), 25u);
        EXPECT_FLOAT_EQ(waves.begin()->second.listTurn.begin()->second.spawnTime, c.firstSpawnTime);
        // The shipped defaults give a new player the default vehicle with its weapon placed.
        EXPECT_TRUE(GamePlayUtil::GetVehicleData(user.progressData.curVehicle));
        EXPECT_EQ(
            GamePlayUtil::GetListEquipmentViewDataOnVehicle(user.progressData.curVehicle, EQUIP_TYPE::WEAPON, "main")
                .size(),
            1u);
        object.Destroy();
        engine.Frame();
        user = UserData();
    }
}

}  // namespace
}  // namespace rulestest
