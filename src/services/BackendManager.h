#pragma once
// The game's only door to its backend: logins, server time, the account record, the cloud copy of
// the save, the title data that carries the remote configuration, statistics and leaderboards.
// Each operation keeps the callbacks it was given (one pending set per kind of request, so a
// second call before the first answers takes both answers) and returns at once; the client
// answers on the main thread at the start of a later frame.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/BackendRecords.h"
#include "data/DateTime.h"
#include "data/LoginTypes.h"
#include "data/ProgressTypes.h"
#include "data/UserData.h"
#include "engine/core/Fields.h"
#include "foundation/MonoSingleton.h"
#include "platform/BackendClient.h"

enum class SOCIAL_LINK_ERROR { ALREADY_LINKED = 0, ALREADY_CLAIM = 1 };

using BackendError = platform::BackendError;

// What the manager needs from the app: the client, the device's identity, and the few places it
// tells the rest of the game about. Class-level, because the app sets it up before the
// main scene makes the manager, and a reload of the scene keeps it.
struct BackendSetup {
    platform::BackendClient* client = nullptr;  // owned by the app; outlives every scene
    std::string deviceId;                       // the custom identifier of the device login
    std::string titleId;                        // sent with the account-recovery e-mail
    // The e-mail login's password from the credential store; empty when there is none.
    std::function<std::string()> readPassword;
    // The detail popup, for records that do not decode.
    std::function<void(const std::string& title, const std::string& content)> showDetail;
    // A new account record: the game controller takes the id, the profile popup its login group.
    std::function<void(const platform::BackendAccount& account)> onAccountInfo;
};

class BackendManager : public MonoSingleton<BackendManager> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* LD_POWER = "PowerScaleNew";
    static constexpr const char* LD_ZOMBIE_KILL = "ZombieKill";
    // How long a boot read may stay unanswered before its caller gives up on it.
    static constexpr double kReadTimeoutSeconds = 10;

    static BackendSetup& Setup();
    static void Configure(BackendSetup setup) { Setup() = std::move(setup); }

    static void Describe(engine::Fields<BackendManager>&) {}

    void Login(LOGIN_TYPE type, std::function<void(bool)> onBackendLoginSuccess,
               std::function<void(BACKEND_ERROR)> onError);
    void GetServerTime(std::function<void(DateTime)> onDone, Callback onFail);
    void GetAccountInfo();
    std::optional<std::string> GetPlayerEmail() const;
    // onFail is told after the shared handler, so a boot step can take its fallback path; a late
    // answer after the caller gave up is the caller's to ignore.
    void GetUserData(const std::vector<std::string>& keys, std::function<void(UserData, UserExtraData)> onSuccess,
                     Callback onFail = {});
    void SaveUserData(const std::map<std::string, std::string>& datas, Callback onSuccess);
    void GetTitleData(const std::vector<std::string>& keys,
                      std::function<void(std::map<std::string, std::string>)> onSuccess, Callback onFail = {});
    // Checks the pair for the e-mail login popup; the login the game booted with stays in force.
    void LoginEmail(const std::string& email, const std::string& password, Callback onSuccess,
                    std::function<void(BackendError)> onError);
    void AddEmail(const std::string& email, const std::string& password, Callback onSuccess,
                  std::function<void(BackendError)> onError);
    // onFail is told after the shared handler, so that the popup can say why nothing was sent.
    void EmailResetPassword(const std::string& email, Callback onSuccess,
                            std::function<void(BackendError)> onFail = {});
    void UpdateDisplayName(const std::string& displayName, Callback onComplete, std::function<void(int)> onError);
    void SendLeaderBoard(LEADER_BOARD leaderBoard, int value, Callback onComplete);
    // The boards' onFail is told after the shared handler, so that a waiting view can give up.
    void GetLeaderBoard(LEADER_BOARD type,
                        std::function<void(std::vector<LeaderBoardItemData>, int, DateTime)> onComplete, int ver,
                        Callback onFail = {});
    void GetLeaderBoardAroundPlayer(LEADER_BOARD type, std::function<void(std::vector<LeaderBoardItemData>)> onComplete,
                                    Callback onFail = {});
    void AddErrorListener(std::function<void(int)> onError);

    void LinkWithSocial(const std::string& socialAccessToken, Callback onSuccess,
                        std::function<void(SOCIAL_LINK_ERROR)> onFail);
    void UnlinkSocial(Callback onSuccess, Callback onFail);
    void LinkCustomID(Callback onSucess, Callback onFail);
    void UnlinkCustomID(Callback onSuccess, Callback onFail);
    bool IsSocialLinked() const;

    static std::string StatisticName(LEADER_BOARD type);
    // Unix milliseconds (UTC) as the game's date-time.
    static DateTime FromUnixMs(int64_t ms);

    const std::optional<platform::BackendAccount>& AccountInfo() const { return accountInfo; }

    // Pending results; one set per kind of request.
    std::function<void(DateTime)> onGetTimeDone;
    Callback onGetTimeFail;
    std::function<void(bool)> onLoginSuccess;
    std::function<void(BACKEND_ERROR)> onLoginError;
    std::vector<std::function<void(int)>> onBackendError;
    std::function<void(UserData, UserExtraData)> onGetUserDataSuccess;
    Callback onPushUserDataSuccess;
    std::function<void(std::map<std::string, std::string>)> onGetTitleDataSuccess;
    std::string CurrentSocialAccesstoken;
    Callback onSocialLinkSuccess;
    std::function<void(SOCIAL_LINK_ERROR)> onSocialLinkFail;
    Callback onSocialUnlinkSuccess, onSocialUnlinkFail;
    Callback onLinkCustonIDSuccess, onLinkCustomIDFail;
    Callback onUnlinkDeviceIDSuccess, onUnlinkDeviceIdFail;
    Callback onPushLeaderBoardSuccess;
    std::function<void(std::vector<LeaderBoardItemData>, int, DateTime)> onGetLeaderBoardSuccess;
    std::function<void(std::vector<LeaderBoardItemData>)> onGetLeaderBoardAroundPlayerSuccess;
    Callback onUpdateDisplayNameSucess;
    std::function<void(int)> onUpdateDisplayNameError;
    Callback onEmailSuccess;
    std::function<void(BackendError)> onEmailError;
    Callback onRecoveryAccountSuccess;
    std::optional<platform::BackendAccount> accountInfo;

private:
    // The shared handler of the requests without an error callback of their own: a warning.
    void OnError(const BackendError& error);
    void OnGetUserDataResult(const platform::BackendRecords& records);
    // The e-mail callbacks belong to one request: its answer clears them, so a later failure of
    // something else never shows as a login error.
    void OnEmailAnswered(int serial, const BackendError* error);
    // An e-mail request: it takes the e-mail callbacks and a new serial, and its answer goes to
    // OnEmailAnswered.
    template <class Send>
    void EmailRequest(Callback onSuccess, std::function<void(BackendError)> onError, Send send);
    std::vector<LeaderBoardItemData> BuildRows(const platform::Leaderboard& board) const;
    platform::BackendClient* Client();
    // One request to the client: send(client, done, fail) makes the call, and its answers reach
    // onDone(manager, answer) or onFail(manager, error) only while the manager lives. Without a
    // client the failure is told at once. With no onFail the error is only logged.
    template <class Send, class OnDone, class OnFail>
    void Request(Send send, OnDone onDone, OnFail onFail);
    template <class Send, class OnDone>
    void Request(Send send, OnDone onDone);
    // The account-link requests: the success is logged (when doneText is given) and told through
    // the member onSuccess, the failure logged by its name and told through onFail.
    template <class Send>
    void LinkRequest(Send send, Callback BackendManager::*onSuccess, Callback BackendManager::*onFail,
                     const char* doneText);

    Callback onGetUserDataFail_;
    Callback onGetTitleDataFail_;
    Callback onGetLeaderBoardFail_;
    Callback onGetLeaderBoardAroundPlayerFail_;
    std::function<void(BackendError)> onRecoveryAccountFail_;
    int emailSerial_ = 0;
};

// Registers the backend manager and binds the boot's login, account and server-time steps and the
// popups it shows to it.
void RegisterBackendComponents();
