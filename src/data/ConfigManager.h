#pragma once
// Decides which configuration document the game runs with: the one shipped with the game, the
// local cache of the last accepted download, or a newer one from the backend's title data. The
// local document is loaded at once so the splash and an offline start have one; after login the
// backend's version is compared and a newer document is downloaded, checked and cached. A
// document that needs a newer game stops the boot on an update popup. The document itself is
// class-level (ConfigHelper) and survives a reload of the scene.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "data/ConfigHelper.h"
#include "data/ConfigTypes.h"
#include "data/GameConfig.h"
#include "data/IOUtilities.h"
#include "engine/core/Fields.h"
#include "foundation/MonoSingleton.h"

// What the boot tells the manager, and the popup it may need. Class-level so the app and the boot
// can set it before and across scene loads.
struct ConfigManagerSetup {
    bool gameVersionUp = false;  // the game was just updated: the cache is stale
    std::string gameVersion;     // the running game's version, matched against a document's list
    // The update popup that cannot be closed: title and text keys already localised, and what
    // accepting does (the popup stays).
    std::function<void(const std::string& title, const std::string& text, std::function<void()> onAccept)>
        showUpdatePopup;
};

class ConfigManager : public MonoSingleton<ConfigManager> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* CONFIG_VER_KEY = "configVerAndroid";
    static constexpr const char* GAME_CONFIG_KEY = "gameConfig";
    static constexpr const char* GAME_CONFIG_TEST_KEY = "gameConfigTest";
    static constexpr double kTitleDataTimeoutSeconds = 10;

    static ConfigManagerSetup& Setup();
    static void Configure(ConfigManagerSetup setup) { Setup() = std::move(setup); }

    static void Describe(engine::Fields<ConfigManager>&) {}

    CONFIG_SOURCE configSource = CONFIG_SOURCE::LOCAL;
    CONFIG_TYPE configType = CONFIG_TYPE::CURRENT;
    int remoteConfigVer = 0;
    std::string CONFIG_FILE_NAME = "GameConfig";
    Callback onGetConfigComplete;

    static GameConfig& gameConfig() { return ConfigHelper::Config(); }

    void ProcessLocalConfig();
    void Init(Callback completeCallBack);
    void LoadAssetConfig();
    template <class T>
    T LoadAssetConfig(const std::string& name, T defaultData) {
        return IOUtilities::LoadFromJsonAssets(AssetFolder() + name, std::move(defaultData));
    }
    bool LoadConfigFromBinary();
    void SaveConfigToBinary();
    void OnGetTitleDataSuccess(const std::map<std::string, std::string>& datas);
    void ProcessBackendConfig(const std::string& gameConfigStr);
    void ProcessRemoteConfig();
    void ProcessRemoveTestConfig();
    static bool CheckVersionContaint(const std::string& listVersion, const std::string& curVer);

    // What a downloaded document lacks that the game cannot run without; none when it is whole.
    static std::optional<std::string> MissingForGame(const GameConfig& config);

private:
    std::string AssetFolder() const { return configType == CONFIG_TYPE::TEST ? "ConfigsTest/" : "Configs/"; }
    void RequestTitleData(const std::string& key);
    void OnTitleDataFailed(int serial);
    engine::Routine TitleDataTimeout(int serial);
    // Falls back to the local document, which completes the boot step.
    void UseLocalInstead(const std::string& why);

    // Whether the downloaded document named its game versions at all: an absent list admits every
    // version, an empty one none.
    bool remoteHasGameVer_ = false;
    int titleSerial_ = 0;
    bool titleOpen_ = false;
};
