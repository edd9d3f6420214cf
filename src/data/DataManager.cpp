/*
 * Keeps the player's save in step between memory, the local file and the cloud, and hooks this
 * work into the boot. PreInit loads the file; Init later reads the cloud copy and ChooseCopy
 * decides which of the two the game goes on with. What the load finds is kept in flags: a damaged
 * file loses to the cloud, and a file that could not be moved aside blocks local writes. The
 * registration at the end supplies the hooks and boot steps, so it has to run before the boot uses
 * them.
 */
#include "data/DataManager.h"

#include <filesystem>
#include <map>

#include "data/Common.h"
#include "data/ConfigManager.h"
#include "data/GameLoadManager.h"
#include "data/GameUtil.h"
#include "data/IOUtilities.h"
#include "data/Localization.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/AlertMessagePopup.h"
#include "foundation/ConfirmPopup.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "platform/SecureFile.h"
#include "rules/GameController.h"
#include "screens/OverlapSplashPopup.h"
#include "services/BackendManager.h"

namespace Log = engine::Log;

namespace {
constexpr float kAlertSeconds = 3;

void ShowAlertNow(const std::string& key) {
    // Without a popup instance the alert is dropped, which is why callers check AlertCanBeSeen
    // first where they can wait.
    if (auto alert = AlertMessagePopup::Instance()) alert->ShowByKey(key, kAlertSeconds);
}

// A damaged save is found at the boot's first step, before the views and texts are made, and the
// loading overlay covers the main scene for a while after: the alert waits until it can be read.
bool AlertCanBeSeen() {
    auto texts = Localization::Instance();
    return singleton::Exists(AlertMessagePopup::Instance()) && singleton::Exists(texts) && texts->IsLoadDone() &&
           !singleton::Exists(OverlapSplashPopup::Instance());
}

// The key is taken by value because the routine goes on after its caller has returned; a reference
// could dangle by then.
engine::Routine AlertWhenSeen(std::string key) {
    while (!AlertCanBeSeen()) {
        auto next = engine::NextFrame();
        co_await next;
    }
    ShowAlertNow(key);
}
}  // namespace

DataManagerSetup& DataManager::Setup() {
    static DataManagerSetup setup;
    return setup;
}

void DataManager::Alert(const char* key) {
    if (Setup().showAlert)
        Setup().showAlert(key);
    else
        Log::Warning("Alert: {}", key);
}

// ---- local file

void DataManager::SaveLocalUserData(int64_t timeStamp, bool noticeDataChange) {
    // A timeStamp of 0 stands for the current time. SyncLocalCloudData passes its own moment
    // instead, to order the file against the upload.
    if (timeStamp == 0) timeStamp = GameUtil::GetCurrentTime().Ticks();
    userData.timeStamp = timeStamp;

    SaveResult saved;
    // A blocked write takes the same path as a failed one, so the player is told that progress is
    // not being stored.
    if (localWriteBlocked_)
        saved = {false, "the damaged save could not be moved aside, so it is not written over"};
    else
        saved = IOUtilities::SaveToBinary(Common::LOCAL_USER_DATA_FILE_PATH(), userData);
    if (!saved) {
        Log::Error("DataManager SaveLocalUserData failed: {}", saved.error);
        // Once per run of failures: an alert at every action would bury the game.
        if (!saveFailTold_) Alert(ALERT_SAVE_FAILED);
        saveFailTold_ = true;
    } else {
        // A success ends the run of failures, so the next failure alerts again.
        saveFailTold_ = false;
    }

    // Observers are told even when the write failed, since they follow the data in memory and not
    // the file.
    if (noticeDataChange) UserDataChangeListeners::Notify();
}

void DataManager::PreInit() {
    // Every observer registered so far is dropped, so observers must be added after this step.
    UserDataChangeListeners::Clear();
    LoadLocalUserData();
}

void DataManager::SetLocalAside(const char* why) {
    const std::string path = Common::LOCAL_USER_DATA_FILE_PATH();
    // With no file there is nothing to protect, and writing stays allowed.
    if (!std::filesystem::exists(path)) return;
    if (auto where = platform::SecureFile::SetAside(path, platform::Folders::Current().Damaged())) {
        Log::Warning("DataManager set the local save aside ({}): {}", why, where->string());
    } else {
        Log::Error("DataManager could not set the local save aside ({}): {}", why, path);
        // From here SaveLocalUserData refuses to write, so the file left in place keeps its
        // content. The next LoadLocalUserData lifts the block.
        localWriteBlocked_ = true;
    }
}

void DataManager::LoadLocalUserData() {
    const std::string path = Common::LOCAL_USER_DATA_FILE_PATH();
    localDamaged_ = false;
    localWriteBlocked_ = false;
    try {
        // Assigned only when the whole file could be read; a StoreError leads to the recovery
        // below.
        userData = IOUtilities::LoadFromBinary(path, UserData());
        return;
    } catch (const StoreError& e) {
        Log::Error("DataManager LoadLocalUserData: the save cannot be read: {}", e.what());
    }
    localDamaged_ = true;
    isDataError = true;
    // Must come before the new save is written to the same path, or the damaged file would be
    // lost. The fresh save is written only if the move did not fail.
    SetLocalAside("unreadable");
    userData = UserData();
    if (!localWriteBlocked_) {
        const SaveResult saved = IOUtilities::SaveToBinary(path, userData);
        if (!saved) Log::Error("DataManager could not start a new save: {}", saved.error);
    }
    Alert(ALERT_SAVE_DAMAGED);
}

void DataManager::RemoveAllLocalGameData() {
    try {
        platform::Folders::Current().EmptyAppData();
    } catch (const std::filesystem::filesystem_error& e) {
        Log::Error("RemoveAllLocalGameData: {}", e.what());
    }
}

void DataManager::RemoveAll() {
    // The error code keeps a missing or locked file from throwing. The save in memory is
    // untouched, so the next local save creates the file again.
    std::error_code ec;
    std::filesystem::remove(Common::LOCAL_USER_DATA_FILE_PATH(), ec);
    std::filesystem::remove(Common::LOCAL_GAME_DATA_FILE_PATH(), ec);
}

// ---- cloud

void DataManager::LoadCloudData(std::function<void(UserData, UserExtraData)> onSuccess, Callback onFail) {
    BackendManager* backend = BackendManager::Instance().Get();
    if (!backend) {
        // onFail runs within this call here, so a caller must have its state ready before calling.
        Log::Warning("LoadCloudData: no backend manager");
        if (onFail) onFail();
        return;
    }
    backend->GetUserData({UserDataBackendKey, UserExtraDataKey}, std::move(onSuccess), std::move(onFail));
}

void DataManager::SaveCloudUserData(Callback onComplete) {
    Log::Info("SaveCloudUserData");
    userData.timeStamp = GameUtil::GetCurrentTime().Ticks();
    BackendManager* backend = BackendManager::Instance().Get();
    if (!backend) {
        Log::Warning("SaveCloudUserData Fail: no backend manager");
        return;
    }
    // The save is turned into text now, so changes made while the upload is under way are not part
    // of it.
    const std::map<std::string, std::string> datas = {{UserDataBackendKey, RecordToText(userData)}};
    backend->SaveUserData(datas, std::move(onComplete));
}

void DataManager::SyncLocalCloudData(bool noticeDataChange) {
    // Read before the upload takes its own, later stamp. With 100 here and 105 there, the next
    // boot finds that 105 is not below 100 and takes the cloud copy.
    const int64_t ts = GameUtil::GetCurrentTime().Ticks();
    SaveCloudUserData([] {});
    // The file carries a moment no later than the upload's stamp, so the uploaded copy wins the
    // next boot's tie unless a later local save happens.
    SaveLocalUserData(ts, noticeDataChange);
}

void DataManager::ResetLocalAndCloud(Callback onComplete) {
    // Only memory and the cloud are reset here; the local file keeps its old content until the
    // next local save.
    userData = UserData();
    SaveCloudUserData(std::move(onComplete));
}

engine::Routine DataManager::CloudReadTimeout(int serial, Callback onFail) {
    auto wait = engine::WaitRealSeconds(kCloudReadTimeoutSeconds);
    co_await wait;
    // The serial keeps the timer of an earlier Init from failing a newer read that is still open.
    if (serial == cloudReadSerial_ && cloudReadOpen_) {
        Log::Warning("DataManager Init: the cloud copy did not arrive in time");
        onFail();
    }
}

// Starts one cloud read that can end only once: by the answer, by a failure or by the timeout. A
// late answer is ignored, so it cannot replace the save of a game that has already moved on.
void DataManager::Init(Callback onComplete, Callback onCloudReadFail) {
    Log::Info("DataManager Init");
    const int serial = ++cloudReadSerial_;
    cloudReadOpen_ = true;
    Callback fail = [serial, onCloudReadFail] {
        if (serial != cloudReadSerial_ || !cloudReadOpen_) return;
        // Closed before the callback, so that a new Init started from there keeps its own read
        // open.
        cloudReadOpen_ = false;
        Log::Warning("DataManager Init: no cloud copy, nothing uploaded");
        if (onCloudReadFail) onCloudReadFail();
    };
    // The timeout needs an instance to run on; without one, only the backend's answer or failure
    // ends the read.
    if (DataManager* self = Instance().Get()) self->StartRoutine(self->CloudReadTimeout(serial, fail));
    LoadCloudData(
        [serial, onComplete](UserData cloud, UserExtraData) {
            if (serial != cloudReadSerial_ || !cloudReadOpen_) return;
            cloudReadOpen_ = false;
            ChooseCopy(std::move(cloud), onComplete);
        },
        fail);
}

void DataManager::ChooseCopy(UserData cloud, const Callback& onComplete) {
    Log::Info("DataManager Init (userData.timeStamp|userCloudData.timeStamp):{}|{}", userData.timeStamp,
              cloud.timeStamp);
    platform::Preferences preferences = platform::Preferences::Open(platform::Folders::Current());
    // Having run offline makes the local copy win even with an older stamp. Otherwise it must be
    // strictly newer: local 300 against cloud 200 stays local, while a tie goes to the cloud.
    const bool lastRanOffline = preferences.HasKey(Common::PLAYER_PREFER_OFFLINE);
    // A damaged file was replaced by a new save: whatever the cloud holds is the player's.
    bool useLocal = !localDamaged_ && (cloud.timeStamp < userData.timeStamp || lastRanOffline);
    // A save begun offline on a wiped or new device is another game than the cloud's; when the
    // cloud's has got further it is the one the player means to keep.
    if (useLocal && cloud.gameStatistic.startPlayTime != userData.gameStatistic.startPlayTime &&
        cloud.progressData.bestLevel > userData.progressData.bestLevel) {
        Log::Info("DataManager Init the local copy is another save with less progress");
        // The cloud copy is about to be saved to the same path, so the other game is moved away
        // first. If that fails, the write block keeps its file from being overwritten. Example:
        // different start times, local best level 3 and cloud 12 lead here; with equal start times
        // the local copy stays in use.
        SetLocalAside("another save");
        useLocal = false;
    }

    if (useLocal) {
        Log::Info("DataManager Init use local");
        // No notice is needed, because the data in memory is what the observers already had.
        SyncLocalCloudData(false);
    } else {
        Log::Info("DataManager Init use cloud");
        userData = std::move(cloud);
        userData.timeStamp = GameUtil::GetCurrentTime().Ticks();
        // The whole save was exchanged, so observers are told. Nothing is uploaded, as the cloud
        // already holds this copy.
        SaveLocalUserData(0, true);
    }

    if (onComplete) onComplete();
    if (Setup().setOfflineMode) {
        Setup().setOfflineMode(false);
    } else if (lastRanOffline) {
        // Without a hook the key is removed here; left in place, it would make the local copy win
        // again at the next boot.
        preferences.DeleteKey(Common::PLAYER_PREFER_OFFLINE);
        preferences.Save();
    }
}

// ---- observers

void DataManager::AddUserDataChangeListener(UserDataChangeObserver& listener) {
    UserDataChangeListeners::Add(listener);
}

void DataManager::RemoveUserDataChangeListener(UserDataChangeObserver& listener) {
    UserDataChangeListeners::Remove(listener);
}

void RegisterDataComponents() {
    engine::ComponentTypes::Register<DataManager>("DataManager");
    engine::ComponentTypes::Register<ConfigManager>("ConfigManager");

    DataManagerSetup data;
    data.showAlert = [](const std::string& key) {
        auto owner = DataManager::Instance();
        // Without a DataManager there is nothing to run the waiting routine on, so the alert is
        // tried at once.
        if (AlertCanBeSeen() || !singleton::Exists(owner))
            ShowAlertNow(key);
        else
            owner->StartRoutine(AlertWhenSeen(key));
    };
    data.setOfflineMode = [](bool offline) {
        if (auto controller = GameController::Instance()) controller->SetOfflineMode(offline);
    };
    DataManager::Configure(std::move(data));

    // The settings toggles and the chosen language live in the save: without these the switches
    // would change nothing and a language change would reload the old language.
    GameUtil::SetUserDataAccess([] { return &DataManager::userData; }, [] { DataManager::SaveLocalUserData(0, true); });
    // The setter changes only the save in memory; the choice reaches the file with the next local
    // save.
    Localization::SetLanguageSetting({[] { return DataManager::userData.settingData.languageIndex; },
                                      [](int id) { DataManager::userData.settingData.languageIndex = id; }});

    ConfigManagerSetup config;
    config.showUpdatePopup = [](const std::string& title, const std::string& text, std::function<void()> accept) {
        if (auto popup = ConfirmPopup::Instance()) popup->Show(title, text, std::move(accept), false, false);
    };
    // This replaces the whole setup, so it must come before the steps below, which write the game
    // version and the update flag into it.
    ConfigManager::Configure(std::move(config));

    GameLoadManager::Steps& s = GameLoadManager::GetSteps();
    s.dataPreInit = [] { DataManager::PreInit(); };
    s.takeConfigSource = [] {
        auto controller = GameController::Instance();
        auto manager = ConfigManager::Instance();
        // Both must exist. The step has to run before the local configuration is processed, which
        // reads the source and type copied here.
        if (!controller || !manager) return;
        manager->configSource = controller->configSource;
        manager->configType = controller->configType;
        ConfigManager::Setup().gameVersion = controller->GamerVer;
    };
    s.processLocalConfig = [] {
        // Copied first, because ProcessLocalConfig reads the flag to decide whether the cache may
        // be used.
        ConfigManager::Setup().gameVersionUp = GameLoadManager::gameVersionUp;
        if (auto manager = ConfigManager::Instance()) manager->ProcessLocalConfig();
    };
    s.dataInit = [](GameLoadManager::Action onDone) {
        // On a failed read onDone is not called; the boot shows its connection popup instead.
        DataManager::Init(std::move(onDone), [] {
            if (auto boot = GameLoadManager::Instance()) boot->CannotConnectPopup();
        });
    };
    s.configInit = [](GameLoadManager::Action onDone) {
        // The data step may have just found that the game was updated.
        ConfigManager::Setup().gameVersionUp = GameLoadManager::gameVersionUp;
        // Without a manager the step counts as done, so the boot does not wait for a completion
        // that nobody would send.
        if (auto manager = ConfigManager::Instance())
            manager->Init(std::move(onDone));
        else if (onDone)
            onDone();
    };
    // These read the save at each call, so they follow a load or a switch to the cloud copy.
    s.openGameCount = [] { return static_cast<int>(DataManager::userData.gameStatistic.openGameCount); };
    s.saveGameVer = [] { return DataManager::userData.gameVer; };
    s.saveLanguageIndex = [] { return DataManager::userData.settingData.languageIndex; };
}
