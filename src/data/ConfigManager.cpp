/*
 * Settles the configuration in use and then calls the completion that lets the boot go on. The
 * local path takes the cached document or the shipped one; the backend path first asks for a
 * version, and asks for the document only when that version is higher. Each request has a serial
 * and an open flag, so the first of answer, failure and timeout settles it and the others are
 * ignored. Failed requests and rejected documents fall back to the local path, except a document
 * for another game version, which holds the boot.
 */
#include "data/ConfigManager.h"

#include <charconv>
#include <exception>

#include "data/Common.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "data/Localization.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "services/BackendManager.h"

namespace Log = engine::Log;

namespace {

// A whole decimal integer, nothing around it.
std::optional<int> ParseDecimal(const std::string& text) {
    // from_chars takes no leading space or plus sign and reports overflow as an error. "12a" stops
    // before the end and is refused, while "-3" is accepted.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

ConfigManagerSetup& ConfigManager::Setup() {
    static ConfigManagerSetup setup;
    return setup;
}

// ---- local documents

void ConfigManager::LoadAssetConfig() {
    Log::Info("LoadAndApplyAssetConfig");
    ConfigHelper::SetConfig(LoadAssetConfig(CONFIG_FILE_NAME, GameConfig{}));
    DataManager::userData.configVer = gameConfig().configVer;
}

bool ConfigManager::LoadConfigFromBinary() {
    const std::string path = Common::LOCAL_CONFIG_FILE_PATH_NEW();
    if (!IOUtilities::CheckFileExist(path)) return false;
    // The text is parsed before SetConfig runs, so an unreadable cache throws and leaves the
    // document in use untouched.
    ConfigHelper::SetConfig(RecordFromText<GameConfig>(IOUtilities::LoadTextFromBinary(path)));
    return true;
}

void ConfigManager::SaveConfigToBinary() {
    const SaveResult saved = IOUtilities::SaveToBinary(Common::LOCAL_CONFIG_FILE_PATH_NEW(), gameConfig());
    // A failed write costs only the cache; the document in memory stays in use.
    if (!saved) Log::Warning("SaveConfigToBinary failed: {}", saved.error);
}

void ConfigManager::ProcessLocalConfig() {
    Log::Info("ProcessLocalConfig");
    bool settled = false;
    // The cache is read only for the backend source and only when the game was not just updated,
    // so an update starts again from the document it shipped with.
    if (configSource == CONFIG_SOURCE::BACKEND && !Setup().gameVersionUp) {
        try {
            if (!LoadConfigFromBinary()) {
                LoadAssetConfig();
                SaveConfigToBinary();
            }
            // Set last, so anything thrown above leaves it false and the shipped document is
            // loaded and written over the bad cache.
            settled = true;
        } catch (const std::exception& e) {
            Log::Info("Parse binary config error: {}", e.what());
        }
    }
    if (!settled) {
        LoadAssetConfig();
        SaveConfigToBinary();
    }
    if (onGetConfigComplete) onGetConfigComplete();
}

// ---- boot step

void ConfigManager::Init(Callback completeCallBack) {
    // Runs before the new callback is stored, so this first pass puts a document in place without
    // completing the step that is just starting.
    ProcessLocalConfig();
    // The version may have come from a save, and loading the cache does not set it. The comparison
    // with the backend must use the version of the document really loaded.
    DataManager::userData.configVer = gameConfig().configVer;
    onGetConfigComplete = std::move(completeCallBack);
    // The test variant asks for its document directly, with no version request first. A local
    // source runs the local pass again, now with the callback in place to complete the step.
    if (configSource == CONFIG_SOURCE::BACKEND)
        RequestTitleData(configType == CONFIG_TYPE::CURRENT ? CONFIG_VER_KEY : GAME_CONFIG_TEST_KEY);
    else
        ProcessLocalConfig();
}

void ConfigManager::RequestTitleData(const std::string& key) {
    BackendManager* backend = BackendManager::Instance().Get();
    if (!backend) return UseLocalInstead("no backend manager");
    // Serial and flag are set before the backend is called, so an answer given during that call is
    // accepted too.
    const int serial = ++titleSerial_;
    titleOpen_ = true;
    engine::Ref<ConfigManager> self(this);
    StartRoutine(TitleDataTimeout(serial));
    backend->GetTitleData(
        {key},
        [self, serial](const std::map<std::string, std::string>& datas) {
            if (!self || serial != self->titleSerial_ || !self->titleOpen_) return;
            // Closed before the answer is handled, because handling a version may open the request
            // for the document; closing afterwards would shut that new request.
            self->titleOpen_ = false;
            self->OnGetTitleDataSuccess(datas);
        },
        [self, serial] {
            if (self) self->OnTitleDataFailed(serial);
        });
}

void ConfigManager::OnTitleDataFailed(int serial) {
    if (serial != titleSerial_ || !titleOpen_) return;
    titleOpen_ = false;
    UseLocalInstead("the title data could not be read");
}

engine::Routine ConfigManager::TitleDataTimeout(int serial) {
    auto wait = engine::WaitRealSeconds(kTitleDataTimeoutSeconds);
    co_await wait;
    // The timer of the version request may wake while the document request is open. Its serial,
    // say 1 against 2, no longer matches, so it does nothing.
    if (serial == titleSerial_ && titleOpen_) {
        titleOpen_ = false;
        UseLocalInstead("the title data did not arrive in time");
    }
}

void ConfigManager::UseLocalInstead(const std::string& why) {
    Log::Warning("Remote config not used: {}", why);
    ProcessLocalConfig();
}

// ---- title-data answers

void ConfigManager::OnGetTitleDataSuccess(const std::map<std::string, std::string>& datas) {
    // The key that came back tells which stage this is: a version to compare, or a document to
    // apply.
    if (auto it = datas.find(CONFIG_VER_KEY); it != datas.end()) {
        const std::optional<int> remote = ParseDecimal(it->second);
        if (!remote) return UseLocalInstead("the version is not a whole number: " + it->second);
        // Kept for ProcessRemoteConfig, which checks that the downloaded document carries this
        // same version.
        remoteConfigVer = *remote;
        const int local = DataManager::userData.configVer;
        Log::Info("Check config version on backend (userData|remote): {}|{}", local, remoteConfigVer);
        // Equal versions count as up to date: local 7 and remote 7 stay local, remote 8 starts the
        // download.
        if (local >= remoteConfigVer)
            ProcessLocalConfig();
        else
            RequestTitleData(GAME_CONFIG_KEY);
    } else if (auto current = datas.find(GAME_CONFIG_KEY); current != datas.end()) {
        ProcessBackendConfig(current->second);
    } else if (auto test = datas.find(GAME_CONFIG_TEST_KEY); test != datas.end()) {
        ProcessBackendConfig(test->second);
    } else {
        // The boot only goes on through the completion, and the local document is at hand.
        UseLocalInstead("the title data holds none of the keys asked for");
    }
}

void ConfigManager::ProcessBackendConfig(const std::string& gameConfigStr) {
    try {
        // Parsing and the check for missing tables come before SetConfig, so a broken or
        // incomplete document never replaces the one in use.
        GameConfig downloaded = RecordFromText<GameConfig>(gameConfigStr);
        if (auto missing = MissingForGame(downloaded)) throw StoreError("the document lacks " + *missing);
        // The text is parsed a second time as a plain tree, because the record alone cannot tell
        // an absent or null gameVer from an empty one.
        const std::optional<engine::Json> tree = engine::ParseJson(gameConfigStr);
        remoteHasGameVer_ = tree && tree->is_object() && tree->contains("gameVer") && !(*tree)["gameVer"].is_null();
        ConfigHelper::SetConfig(std::move(downloaded));
        if (configType == CONFIG_TYPE::CURRENT)
            ProcessRemoteConfig();
        else
            ProcessRemoveTestConfig();
    } catch (const std::exception& e) {
        Log::Info("{}", e.what());
        ProcessLocalConfig();
    }
}

// Names the first lack found. Only empty tables and a version of 0 or less are caught; the entries
// themselves are not examined.
std::optional<std::string> ConfigManager::MissingForGame(const GameConfig& config) {
    const GamePlayConfig& play = config.gamePlayCfg;
    if (config.configVer <= 0) return "a version";
    if (play.vehicleCfg.empty()) return "vehicles";
    if (play.weaponCfg.empty()) return "weapons";
    if (play.unitEnemyCfg.empty()) return "enemies";
    if (play.listGameSpeed.empty()) return "game speeds";
    return std::nullopt;
}

void ConfigManager::ProcessRemoteConfig() {
    const GameConfig& config = gameConfig();
    if (remoteConfigVer != config.configVer) {
        Log::Error("Invalid remote config ver(gameConfig|remote): {}|{}", config.configVer, remoteConfigVer);
        // The downloaded document is already in use here, so the local pass is what puts an
        // accepted one back. It was not cached yet either.
        ProcessLocalConfig();
        return;
    }
    if (remoteHasGameVer_ && !CheckVersionContaint(config.gameVer, Setup().gameVersion)) {
        const std::string title = Localization::GetString("CONFIRM_NEW_VERSION_TITLE");
        const std::string text = Localization::GetString("CONFIRM_NEW_VERSION");
        auto openStore = [] { GameUtil::GoToStore(); };
        if (Setup().showUpdatePopup)
            Setup().showUpdatePopup(title, text, openStore);
        else
            Log::Error("{}: {}", title, text);
        return;  // the boot stays on the splash
    }
    // Version and cache are written only after both checks, so a refused document is not picked up
    // from the cache at the next start.
    DataManager::userData.configVer = config.configVer;
    SaveConfigToBinary();
    if (onGetConfigComplete) onGetConfigComplete();
}

// The test document is taken as it is: neither the announced version nor the list of game versions
// is compared.
void ConfigManager::ProcessRemoveTestConfig() {
    DataManager::userData.configVer = gameConfig().configVer;
    SaveConfigToBinary();
    if (onGetConfigComplete) onGetConfigComplete();
}

// Entries are compared whole and without trimming. In "1.2,1.3" the second entry, from position 4,
// matches "1.3"; in "1.2, 1.3" it would not, because of the space, and "1.1" does not match
// "1.10".
bool ConfigManager::CheckVersionContaint(const std::string& listVersion, const std::string& curVer) {
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = listVersion.find(',', begin);
        const std::size_t end = comma == std::string::npos ? listVersion.size() : comma;
        if (listVersion.compare(begin, end - begin, curVer) == 0) return true;
        if (comma == std::string::npos) return false;
        begin = comma + 1;
    }
}
