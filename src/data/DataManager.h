#pragma once
// Owns the live player data and the battle records, and moves the save between memory, the
// encrypted local file and the backend's copy. At boot it loads the local file, then reads the
// cloud copy and keeps whichever is newer, writing the winner to the other side. The state is
// class-level so that a reload of the main scene keeps it; the component only gives the boot's
// timed read an owner.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/BackendRecords.h"
#include "data/GamePlayData.h"
#include "data/UserData.h"
#include "data/UserDataChangeObserver.h"
#include "engine/core/Fields.h"
#include "foundation/MonoSingleton.h"

// What the manager needs from the app. Unset hooks fall back to the log.
struct DataManagerSetup {
    // The short alert, by localisation key.
    std::function<void(const std::string& key)> showAlert;
    // The game controller's offline switch; unset, the manager drops the "offlinemode" key itself.
    std::function<void(bool offline)> setOfflineMode;
};

class DataManager : public MonoSingleton<DataManager> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* UserDataBackendKey = "UserData";
    static constexpr const char* UserExtraDataKey = "UserExtraData";
    static constexpr const char* UserPublicDataKey = "PublicUserData";
    // Alert keys of the local file's troubles.
    static constexpr const char* ALERT_SAVE_DAMAGED = "ALERT_SAVE_DAMAGED";
    static constexpr const char* ALERT_SAVE_FAILED = "ALERT_SAVE_FAILED";
    // How long the boot waits for the cloud copy before it offers a retry.
    static constexpr double kCloudReadTimeoutSeconds = 10;

    static inline int version = 1;
    static inline UserData userData;
    static inline std::optional<UserPublicData> userPublicData;
    static inline GamePlayData mainGame;
    static inline GamePlayData testGame;
    static inline bool isDataError = false;

    static DataManagerSetup& Setup();
    static void Configure(DataManagerSetup setup) { Setup() = std::move(setup); }

    static void Describe(engine::Fields<DataManager>&) {}

    // Stamps (0: now), writes the whole save in one atomic write, and with notice tells the
    // observers. A failed write keeps the previous file; the player hears of it once until a
    // write succeeds again.
    static void SaveLocalUserData(int64_t timeStamp, bool noticeDataChange);
    static void PreInit();
    // A file that cannot be read is set aside (never overwritten) and a new save stands in; the
    // cloud copy then takes over at Init.
    static void LoadLocalUserData();
    // Reads the cloud copy and keeps the better one. onCloudReadFail runs instead of onComplete
    // when the read fails or stays unanswered: nothing is uploaded and the boot may retry.
    static void Init(Callback onComplete, Callback onCloudReadFail = {});
    static void LoadCloudData(std::function<void(UserData, UserExtraData)> onSuccess, Callback onFail = {});
    static void SyncLocalCloudData(bool noticeDataChange);
    static void SaveCloudUserData(Callback onComplete);
    static void AddUserDataChangeListener(UserDataChangeObserver& listener);
    static void RemoveUserDataChangeListener(UserDataChangeObserver& listener);
    static void RemoveAllLocalGameData();
    static void RemoveAll();
    static void ResetLocalAndCloud(Callback onComplete);

    // Whether the last load found a damaged file (and set it aside).
    static bool LocalSaveWasDamaged() { return localDamaged_; }

private:
    // The choice between the copies once the cloud copy is in.
    static void ChooseCopy(UserData cloud, const Callback& onComplete);
    static void SetLocalAside(const char* why);
    static void Alert(const char* key);
    engine::Routine CloudReadTimeout(int serial, Callback onFail);

    static inline bool localDamaged_ = false;
    static inline bool saveFailTold_ = false;
    // Set when a damaged file could not be moved away: it is then never written over.
    static inline bool localWriteBlocked_ = false;
    // Answers to an older boot read (one that timed out) are dropped.
    static inline int cloudReadSerial_ = 0;
    static inline bool cloudReadOpen_ = false;
};

// Registers the data and configuration managers and binds the boot steps they own (local and
// cloud save, configuration source and check) and the alerts and popups they show.
void RegisterDataComponents();
