/*
 * Checks which game configuration a boot ends up with: the shipped document, the copy cached on
 * disk or one downloaded from the backend's title data. Each test puts edited copies of the
 * shipped document into the title data or the cache, starts the backend, runs the manager and
 * compares the version in memory with the version on disk. The shipped version is 61, so any other
 * number shows where the document came from. An update popup is the second way a boot can end, and
 * it leaves the completion callback uncalled.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../services/BackendFixture.h"

namespace {

using nlohmann::ordered_json;

// The shipped test document (version 61, vehicles, weapons, enemies and speeds), edited.
std::string Document(int configVer, std::optional<std::string> gameVer = std::nullopt, bool withVehicles = true) {
    std::ifstream in(std::string(TILVARO_TEST_DATA) + "/data/Configs/GameConfig.json");
    std::stringstream text;
    text << in.rdbuf();
    ordered_json doc = ordered_json::parse(text.str());
    doc["configVer"] = configVer;
    // No value removes the version list from the document, while an empty string writes an empty
    // list. The two are treated differently: without a list every game is admitted, and with an
    // empty one none is.
    if (gameVer)
        doc["gameVer"] = *gameVer;
    else
        doc.erase("gameVer");
    if (!withVehicles) doc["gamePlayCfg"].erase("vehicleCfg");
    return doc.dump();
}

// Holds the two possible ends of a boot, completion and popup, which RunInit waits for and the
// tests then check.
struct ConfigManagerFixture : BackendFixture {
    bool completed = false;
    int popups = 0;

    // The setup, the source and the type are in place before PreInit and the login, so the boot
    // steps that follow already see them.
    void StartBackend(CONFIG_SOURCE source, CONFIG_TYPE type = CONFIG_TYPE::CURRENT, bool gameVersionUp = false) {
        Start();
        ConfigManagerSetup setup;
        setup.gameVersionUp = gameVersionUp;
        // The version that the lists in the documents are compared with.
        setup.gameVersion = "1.0.1";
        setup.showUpdatePopup = [this](const std::string&, const std::string&, std::function<void()>) { ++popups; };
        ConfigManager::Configure(setup);
        config->configSource = source;
        config->configType = type;
        DataManager::PreInit();
        LoginDevice();
    }
    void RunInit() {
        config->Init([this] { completed = true; });
        // Either end stops the wait. The popup has to count as one, since a boot that stops there
        // does not complete.
        FramesUntil([&] { return completed || popups > 0; });
        Settle();  // a second title-data read, or nothing
    }
    // Reads the cache file itself, not the configuration in memory, so a document that is used but
    // not saved shows up as a difference.
    int CachedVersion() const {
        return RecordFromText<GameConfig>(IOUtilities::LoadTextFromBinary(Common::LOCAL_CONFIG_FILE_PATH_NEW()))
            .configVer;
    }
};

TEST(ConfigVersionList, PiecesAreComparedExactly) {
    struct Case {
        const char* list;
        const char* version;
        bool admitted;
    };
    // The list is cut at the commas and nothing is trimmed. "1.0.0, 1.0.1" therefore holds "
    // 1.0.1" with its space, which matches only a version written the same way. A longer version
    // such as 1.0.10 is no match for 1.0.1, and a comma at the end does no harm.
    for (const Case& c : {Case{"1.0.0,1.0.1", "1.0.1", true}, Case{"1.0.0, 1.0.1", "1.0.1", false},
                          Case{"1.0.0, 1.0.1", " 1.0.1", true}, Case{"", "1.0.1", false}, Case{"1.0.1,", "1.0.1", true},
                          Case{"1.0.10", "1.0.1", false}})
        EXPECT_EQ(ConfigManager::CheckVersionContaint(c.list, c.version), c.admitted) << c.list << " / " << c.version;
}

// One boot: the version announced in the title data, the document offered with it, and the
// versions expected in use and in the cache. A case without a document leaves its key out of the
// title data.
struct TitleCase {
    const char* name;
    const char* announced;
    std::optional<std::string> document;
    int versionInUse;  // 0: the boot stops on the update popup
    int cachedVersion;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// TitleCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

struct RemoteConfig : ConfigManagerFixture, ::testing::WithParamInterface<TitleCase> {};

TEST_P(RemoteConfig, OnlyAWholeNewerDocumentForThisGameIsUsedAndCached) {
    const TitleCase& c = GetParam();
    titleData = {{ConfigManager::CONFIG_VER_KEY, c.announced}};
    if (c.document) titleData[ConfigManager::GAME_CONFIG_KEY] = *c.document;
    StartBackend(CONFIG_SOURCE::BACKEND);
    RunInit();

    if (c.versionInUse == 0) {
        EXPECT_EQ(popups, 1);
        EXPECT_FALSE(completed);
    } else {
        EXPECT_TRUE(completed);
        EXPECT_EQ(popups, 0);
        EXPECT_EQ(ConfigManager::gameConfig().configVer, c.versionInUse);
        // The save records the version too and must agree with the configuration in use.
        EXPECT_EQ(DataManager::userData.configVer, c.versionInUse);
    }
    // Checked for both ends: a boot that stops on the popup leaves the cache at 61, although the
    // document it read was newer.
    EXPECT_EQ(CachedVersion(), c.cachedVersion);
}

// A document replaces 61 if the announced version is a plain number above it, the document parses,
// has vehicles and carries that same version, and its list, if there is one, names this game.
// Failing on the list brings the popup, while failing on another point quietly keeps 61. The case
// names become part of the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    TitleData, RemoteConfig,
    ::testing::Values(TitleCase{"SameVersion", "61", std::nullopt, 61, 61},
                      TitleCase{"OlderRemote", "60", Document(60), 61, 61},
                      TitleCase{"NewerWithoutAVersionList", "62", Document(62), 62, 62},
                      TitleCase{"NewerListingThisGame", "62", Document(62, "1.0.0,1.0.1"), 62, 62},
                      TitleCase{"NotTheAnnouncedVersion", "62", Document(63), 61, 61},
                      TitleCase{"VersionNotANumber", "62a", Document(62), 61, 61},
                      TitleCase{"DocumentNotJson", "62", std::string("{\"configVer\": 62,"), 61, 61},
                      TitleCase{"DocumentWithoutVehicles", "62", Document(62, std::nullopt, false), 61, 61},
                      TitleCase{"SpaceInTheListMissesThisGame", "62", Document(62, "1.0.0, 1.0.1"), 0, 61},
                      TitleCase{"EmptyListAdmitsNoGame", "62", Document(62, ""), 0, 61}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

TEST_F(ConfigManagerFixture, AFailedOrSilentTitleDataReadFallsBackToTheLocalDocument) {
    titleData = {{ConfigManager::CONFIG_VER_KEY, "62"}, {ConfigManager::GAME_CONFIG_KEY, Document(62)}};
    StartBackend(CONFIG_SOURCE::BACKEND);
    client->FailRequest(platform::BackendRequest::GetTitleData, {1100, "ServiceUnavailable", "no network"});
    RunInit();
    EXPECT_TRUE(completed);
    EXPECT_EQ(ConfigManager::gameConfig().configVer, 61);

    client->ClearFailures();
    // The delay runs in real time while the frames below each advance the game by a second. The
    // wait therefore runs out long before the answer arrives.
    client->SetDelay(std::chrono::milliseconds(200));
    completed = false;
    // A count and not a flag, because a late answer that completed the boot again would go
    // unnoticed with a flag.
    int completions = 0;
    config->Init([&] { ++completions; });
    for (int i = 0; i < 12 && completions == 0; ++i) Frame(1.0);
    EXPECT_EQ(completions, 1);
    client->SetDelay(std::chrono::milliseconds(0));
    // Gives the delayed answer real time to arrive, and Settle then lets the game handle it. It
    // carries a valid version 62, so the version would change if it were taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Settle();
    EXPECT_EQ(completions, 1);  // the late answer is dropped
    EXPECT_EQ(ConfigManager::gameConfig().configVer, 61);
}

TEST_F(ConfigManagerFixture, ALocalSourceReplacesANewSavesVersionWithTheShippedOne) {
    StartBackend(CONFIG_SOURCE::LOCAL);
    // A new save starts with version 50, which matches no document here, so the 61 below must have
    // been written by Init.
    EXPECT_EQ(DataManager::userData.configVer, 50);
    config->Init([this] { completed = true; });
    // Holds without running a frame, so with a local source Init completes before it returns.
    EXPECT_TRUE(completed);
    EXPECT_EQ(DataManager::userData.configVer, 61);
}

TEST_F(ConfigManagerFixture, TheCacheIsUsedUntilAnUpdateOrDamageReplacesItWithTheShippedDocument) {
    titleData = {{ConfigManager::CONFIG_VER_KEY, "70"}, {ConfigManager::GAME_CONFIG_KEY, Document(70)}};
    StartBackend(CONFIG_SOURCE::BACKEND);
    ASSERT_TRUE(IOUtilities::SaveTextToBinary(Common::LOCAL_CONFIG_FILE_PATH_NEW(), Document(70)));
    // Called directly, without the backend, so the 70 can come only from the file written above.
    config->ProcessLocalConfig();
    EXPECT_EQ(ConfigManager::gameConfig().configVer, 70);

    // A damaged cache is rewritten from the shipped document.
    { std::ofstream(Common::LOCAL_CONFIG_FILE_PATH_NEW(), std::ios::binary) << "garbage"; }
    config->ProcessLocalConfig();
    EXPECT_EQ(ConfigManager::gameConfig().configVer, 61);
    EXPECT_EQ(CachedVersion(), 61);

    // After a game update the shipped document wins until the backend check downloads 70 again.
    ASSERT_TRUE(IOUtilities::SaveTextToBinary(Common::LOCAL_CONFIG_FILE_PATH_NEW(), Document(70)));
    // The cache is valid and newer than the shipped document, yet after a game update it is
    // replaced all the same.
    ConfigManager::Setup().gameVersionUp = true;
    config->ProcessLocalConfig();
    EXPECT_EQ(CachedVersion(), 61);
    RunInit();
    EXPECT_TRUE(completed);
    EXPECT_EQ(ConfigManager::gameConfig().configVer, 70);
    EXPECT_EQ(CachedVersion(), 70);
}

TEST_F(ConfigManagerFixture, ATestDocumentIsUsedWithoutVersionChecks) {
    // Either check would refuse this document: 5 is below 61, and its list names 9.9 and not this
    // game. No version is announced either.
    titleData = {{ConfigManager::GAME_CONFIG_TEST_KEY, Document(5, "9.9")}};
    StartBackend(CONFIG_SOURCE::BACKEND, CONFIG_TYPE::TEST);
    RunInit();
    EXPECT_TRUE(completed);
    EXPECT_EQ(popups, 0);
    EXPECT_EQ(ConfigManager::gameConfig().configVer, 5);
    EXPECT_EQ(CachedVersion(), 5);
}

}  // namespace
