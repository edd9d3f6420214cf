/*
 * Sends the game's account, player-data, leaderboard and account-link requests to the backend
 * client and hands the answers to the callers' callbacks. A public method first stores its
 * callbacks in fields, then passes a send lambda to Request, and the answer reads the fields when
 * it arrives; a new call of the same kind therefore replaces callbacks still waiting. Failures
 * come as a BackendError and go to a failure callback, the log or both. GetAccountInfo fills
 * accountInfo, which the e-mail, social-link and leaderboard-row code reads.
 * RegisterBackendComponents ties the manager to the boot steps and the server-time source.
 */
#include "services/BackendManager.h"

#include "backend/Errors.h"
#include "data/Common.h"
#include "data/DataManager.h"
#include "data/GameLoadManager.h"
#include "data/GameUtil.h"
#include "data/IOUtilities.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/DetailInfoPopup.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "rules/GameController.h"

namespace Log = engine::Log;
using engine::Ref;

namespace {

constexpr int kInvalidEmailOrPassword = 1142;
constexpr int kAccountAlreadyLinked = 1011;
constexpr int kLinkedAccountAlreadyClaimed = 1012;

// A failure that only the log hears of: what an absent client answers with.
BackendError NoClient() { return backend::MakeError(backend::ErrorCode::ServiceUnavailable, "no backend client"); }

// Cuts blanks, tabs and line ends from both ends and keeps those inside. In a text of two spaces,
// "Tank 7" and a line feed, begin is 2 and end is 7, so 7 - 2 + 1 = 6 characters stay. A text of
// nothing but such characters returns early, since npos is no usable position for substr.
std::string Trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

const char* LoginTypeName(LOGIN_TYPE type) {
    switch (type) {
        case LOGIN_TYPE::DEVICE_ID:
            return "DEVICE_ID";
        case LOGIN_TYPE::SOCIAL:
            return "SOCIAL";
        case LOGIN_TYPE::EMAIL:
            return "EMAIL";
    }
    return "";
}

std::string FullText(const BackendError& error) {
    return fmt::format("{} {}: {}", error.code, error.name, error.message);
}

}  // namespace

// Kept in a static so that the client, the device id and the hooks stay the same when a scene
// makes a new manager.
BackendSetup& BackendManager::Setup() {
    static BackendSetup setup;
    return setup;
}

platform::BackendClient* BackendManager::Client() { return Setup().client; }

// The name must match the statistic on the backend, for sending and reading alike. A board with no
// case here gives an empty name.
std::string BackendManager::StatisticName(LEADER_BOARD type) {
    switch (type) {
        case LEADER_BOARD::ZOMBIE_KILL:
            return LD_ZOMBIE_KILL;
        case LEADER_BOARD::POWER:
            return LD_POWER;
        default:
            return "";
    }
}

// TimeSpan counts ticks of 100 nanoseconds, so a millisecond is 10'000 of them: 86'400'000 ms
// become 864'000'000'000 ticks, one day, and the result is 2 January 1970.
DateTime BackendManager::FromUnixMs(int64_t ms) {
    static const DateTime epoch = DateTime::FromDate(1970, 1, 1);
    return epoch + TimeSpan(ms * 10'000);
}

void BackendManager::OnError(const BackendError& error) { Log::Warning("{}", FullText(error)); }

// The common path of the requests. send receives the client and the two answer functions and runs
// before Request returns, which is why callers may capture their arguments by reference in it.
// onDone and onFail may run later and must capture by value; they get the manager passed in rather
// than holding this.
template <class Send, class OnDone, class OnFail>
void BackendManager::Request(Send send, OnDone onDone, OnFail onFail) {
    // An answer can come after a scene reload has destroyed the manager; it is then dropped
    // without a callback.
    Ref<BackendManager> self(this);
    auto fail = [self, onFail](const BackendError& error) {
        if (BackendManager* manager = self.Get()) onFail(*manager, error);
    };
    platform::BackendClient* client = Client();
    // A missing client fails at once, inside the caller's own call, so the callback fields must be
    // set before Request is reached.
    if (!client) return fail(NoClient());
    // The pack fits answers with no value, such as a finished save, as well as those with one,
    // such as a login.
    auto done = [self, onDone](const auto&... answer) {
        if (BackendManager* manager = self.Get()) onDone(*manager, answer...);
    };
    send(*client, done, fail);
}

// For requests whose failure the caller does not hear of: the error only goes to OnError.
template <class Send, class OnDone>
void BackendManager::Request(Send send, OnDone onDone) {
    Request(std::move(send), std::move(onDone),
            [](BackendManager& manager, const BackendError& error) { manager.OnError(error); });
}

// ---- logins and account

void BackendManager::Login(LOGIN_TYPE type, std::function<void(bool)> onBackendLoginSuccess,
                           std::function<void(BACKEND_ERROR)> onError) {
    Log::Info("Login Type: {}", LoginTypeName(type));
    onLoginSuccess = std::move(onBackendLoginSuccess);
    onLoginError = std::move(onError);
    if (type == LOGIN_TYPE::SOCIAL) return;  // no social sign-in on this platform: nothing answers

    Request(
        [type](platform::BackendClient& client, auto done, auto fail) {
            const BackendSetup& setup = Setup();
            if (type == LOGIN_TYPE::EMAIL) {
                // The address comes from the stored preferences and the password from the
                // readPassword hook; without the hook an empty password is sent.
                const std::string email =
                    platform::Preferences::Open(platform::Folders::Current()).GetString(Common::PLAYER_PREFER_EMAIL);
                const std::string password = setup.readPassword ? setup.readPassword() : std::string();
                client.LoginWithEmail(email, password, true, done, fail);
            } else {
                client.LoginWithCustomId(setup.deviceId, true, done, fail);
            }
        },
        [](BackendManager& manager, const platform::BackendLogin& login) {
            Log::Info("Successful login/account create");
            if (manager.onLoginSuccess) manager.onLoginSuccess(login.newlyCreated);
        },
        [](BackendManager& manager, const BackendError& error) {
            // Not sent through OnError: the log gets the name here, and the caller gets one of two
            // values. Code 1142 becomes WRONG_PASS, and any other code becomes COMMON.
            Log::Info("Backend login error: {}", error.name);
            if (manager.onLoginError)
                manager.onLoginError(error.code == kInvalidEmailOrPassword ? BACKEND_ERROR::WRONG_PASS
                                                                           : BACKEND_ERROR::COMMON);
        });
}

void BackendManager::GetServerTime(std::function<void(DateTime)> onDone, Callback onFail) {
    onGetTimeDone = std::move(onDone);
    onGetTimeFail = std::move(onFail);
    Request([](platform::BackendClient& client, auto done, auto fail) { client.GetServerTime(done, fail); },
            [](BackendManager& manager, const int64_t& ms) {
                if (manager.onGetTimeDone) manager.onGetTimeDone(FromUnixMs(ms));
            },
            [](BackendManager& manager, const BackendError&) {
                if (manager.onGetTimeFail) manager.onGetTimeFail();
            });
}

void BackendManager::GetAccountInfo() {
    Request([](platform::BackendClient& client, auto done, auto fail) { client.GetAccountInfo(done, fail); },
            [](BackendManager& manager, const platform::BackendAccount& account) {
                // Kept for later: GetPlayerEmail, IsSocialLinked and the own-row mark of BuildRows
                // have nothing to go by until this is set.
                manager.accountInfo = account;
                const BackendSetup& setup = Setup();
                platform::Preferences preferences = platform::Preferences::Open(platform::Folders::Current());
                // The id is also stored in the preferences, where it outlasts this manager; the
                // hook then passes the account on to the game.
                preferences.SetString(Common::PLAYER_PREFER_BACKEND_ID, account.accountId);
                preferences.Save();
                if (setup.onAccountInfo) setup.onAccountInfo(account);
            });
}

// Empty until GetAccountInfo has been answered; afterwards whatever e-mail the account holds.
std::optional<std::string> BackendManager::GetPlayerEmail() const {
    if (!accountInfo) return std::nullopt;
    return accountInfo->email;
}

bool BackendManager::IsSocialLinked() const { return accountInfo && !accountInfo->socialId.empty(); }

// ---- player data and title data

void BackendManager::GetUserData(const std::vector<std::string>& keys,
                                 std::function<void(UserData, UserExtraData)> onSuccess, Callback onFail) {
    onGetUserDataSuccess = std::move(onSuccess);
    onGetUserDataFail_ = std::move(onFail);
    Request(
        [&keys](platform::BackendClient& client, auto done, auto fail) { client.GetUserData(keys, done, fail); },
        [](BackendManager& manager, const platform::BackendRecords& records) { manager.OnGetUserDataResult(records); },
        [](BackendManager& manager, const BackendError& error) {
            manager.OnError(error);
            if (manager.onGetUserDataFail_) manager.onGetUserDataFail_();
        });
}

// Each record is decoded on its own, so a broken one does not spoil the other. A key the backend
// does not hold leaves a default record, and so does a text that throws StoreError, after showFail
// has reported it. onGetUserDataSuccess therefore runs in each of these cases, and the caller may
// receive fresh defaults.
void BackendManager::OnGetUserDataResult(const platform::BackendRecords& records) {
    Log::Info("Succesful receive data");
    UserData userData;
    UserExtraData extraData;
    auto showFail = [](const std::string& text) {
        if (Setup().showDetail)
            Setup().showDetail("User Data Fail", text);
        else
            Log::Error("User Data Fail: {}", text);
    };
    if (auto it = records.find(DataManager::UserDataBackendKey); it != records.end()) {
        try {
            userData = RecordFromText<UserData>(it->second.value);
        } catch (const StoreError& e) {
            showFail(e.what());
            userData = UserData();
        }
    }
    // An extra record that is present but empty counts as absent; it would otherwise go to the
    // decoder.
    if (auto it = records.find(DataManager::UserExtraDataKey); it != records.end() && !it->second.value.empty()) {
        try {
            extraData = RecordFromText<UserExtraData>(it->second.value);
        } catch (const StoreError& e) {
            showFail(e.what());
            extraData = UserExtraData();
        }
    }
    if (onGetUserDataSuccess) onGetUserDataSuccess(std::move(userData), std::move(extraData));
}

// datas maps a backend key to its record's text. A failure reaches only the log, so a caller that
// must know of the save has to wait for onSuccess.
void BackendManager::SaveUserData(const std::map<std::string, std::string>& datas, Callback onSuccess) {
    onPushUserDataSuccess = std::move(onSuccess);
    Request([&datas](platform::BackendClient& client, auto done,
                     auto fail) { client.UpdateUserData(datas, true, done, fail); },
            [](BackendManager& manager) {
                Log::Info("Successful user data send!");
                if (manager.onPushUserDataSuccess) manager.onPushUserDataSuccess();
            });
}

void BackendManager::GetTitleData(const std::vector<std::string>& keys,
                                  std::function<void(std::map<std::string, std::string>)> onSuccess, Callback onFail) {
    onGetTitleDataSuccess = std::move(onSuccess);
    onGetTitleDataFail_ = std::move(onFail);
    Request([&keys](platform::BackendClient& client, auto done, auto fail) { client.GetTitleData(keys, done, fail); },
            [](BackendManager& manager, const platform::TitleData& data) {
                Log::Info("OnGetTitleDataSuccess");
                if (manager.onGetTitleDataSuccess) manager.onGetTitleDataSuccess(data);
            },
            [](BackendManager& manager, const BackendError& error) {
                manager.OnError(error);
                if (manager.onGetTitleDataFail_) manager.onGetTitleDataFail_();
            });
}

// ---- e-mail account

void BackendManager::OnEmailAnswered(int serial, const BackendError* error) {
    // The callbacks held now are those of the newest request; its own answer clears them.
    Callback success = onEmailSuccess;
    // Copies, so that the fields can be emptied before a callback runs; a callback may start
    // another e-mail request, and its new callbacks must not be cleared afterwards.
    std::function<void(BackendError)> failure = onEmailError;
    // With requests 1 and 2 under way emailSerial_ is 2. An answer to 1 runs the callbacks held,
    // which are those of 2, and leaves them in place; the answer to 2 runs them and clears them.
    // If 2 is answered first, 1 finds nothing to call.
    if (serial == emailSerial_) {
        onEmailSuccess = {};
        onEmailError = {};
    }
    if (error) {
        if (failure) failure(*error);
        OnError(*error);
    } else if (success) {
        success();
    }
}

// The path of LoginEmail and AddEmail, which share one pair of callback fields. The number is
// raised before the request goes out, so that an answer given at once already matches, and each
// answer carries its own copy.
template <class Send>
void BackendManager::EmailRequest(Callback onSuccess, std::function<void(BackendError)> onError, Send send) {
    onEmailSuccess = std::move(onSuccess);
    onEmailError = std::move(onError);
    const int serial = ++emailSerial_;
    Request(
        std::move(send),
        [serial](BackendManager& manager, const auto&...) { manager.OnEmailAnswered(serial, nullptr); },
        [serial](BackendManager& manager, const BackendError& error) { manager.OnEmailAnswered(serial, &error); });
}

// Unlike Login it takes the address and password from the caller and leaves the stored ones alone.
// The lambda's references are good because send is finished before this method returns.
void BackendManager::LoginEmail(const std::string& email, const std::string& password, Callback onSuccess,
                                std::function<void(BackendError)> onError) {
    EmailRequest(std::move(onSuccess), std::move(onError), [&](platform::BackendClient& client, auto done, auto fail) {
        client.LoginWithEmail(email, password, false, done, fail);
    });
}

void BackendManager::AddEmail(const std::string& email, const std::string& password, Callback onSuccess,
                              std::function<void(BackendError)> onError) {
    EmailRequest(std::move(onSuccess), std::move(onError), [&](platform::BackendClient& client, auto done, auto fail) {
        // The account's user name is the player's display name without blanks at its ends;
        // AddUsernamePassword gets it together with the address.
        const std::string username = Trim(DataManager::userData.profile.displayName);
        client.AddUsernamePassword(username, email, password, done, fail);
    });
}

void BackendManager::EmailResetPassword(const std::string& email, Callback onSuccess,
                                        std::function<void(BackendError)> onFail) {
    onRecoveryAccountSuccess = std::move(onSuccess);
    onRecoveryAccountFail_ = std::move(onFail);
    Request([&email](platform::BackendClient& client, auto done,
                     auto fail) { client.SendAccountRecoveryEmail(email, Setup().titleId, done, fail); },
            [](BackendManager& manager) {
                if (manager.onRecoveryAccountSuccess) manager.onRecoveryAccountSuccess();
            },
            [](BackendManager& manager, const BackendError& error) {
                manager.OnError(error);
                if (manager.onRecoveryAccountFail_) manager.onRecoveryAccountFail_(error);
            });
}

// onError receives the bare backend code, so the caller chooses what to make of it; nothing is
// logged here. The name the backend returns is ignored.
void BackendManager::UpdateDisplayName(const std::string& displayName, Callback onComplete,
                                       std::function<void(int)> onError) {
    onUpdateDisplayNameSucess = std::move(onComplete);
    onUpdateDisplayNameError = std::move(onError);
    Request([&displayName](platform::BackendClient& client, auto done,
                           auto fail) { client.UpdateDisplayName(displayName, done, fail); },
            [](BackendManager& manager, const std::string&) {
                if (manager.onUpdateDisplayNameSucess) manager.onUpdateDisplayNameSucess();
            },
            [](BackendManager& manager, const BackendError& error) {
                if (manager.onUpdateDisplayNameError) manager.onUpdateDisplayNameError(error.code);
            });
}

void BackendManager::AddErrorListener(std::function<void(int)> onError) {
    onBackendError.push_back(std::move(onError));
}

// ---- statistics and leaderboards

void BackendManager::SendLeaderBoard(LEADER_BOARD leaderBoard, int value, Callback onComplete) {
    onPushLeaderBoardSuccess = std::move(onComplete);
    Request(
        [&](platform::BackendClient& client, auto done, auto fail) {
            platform::BackendStatistic statistic;
            statistic.name = StatisticName(leaderBoard);
            statistic.value = value;
            client.UpdatePlayerStatistics({statistic}, done, fail);
        },
        [](BackendManager& manager) {
            if (manager.onPushLeaderBoardSuccess) manager.onPushLeaderBoardSuccess();
            Log::Info("Successfull Update leaderboard");
        });
}

std::vector<LeaderBoardItemData> BackendManager::BuildRows(const platform::Leaderboard& board) const {
    std::vector<LeaderBoardItemData> rows;
    rows.reserve(board.entries.size());
    for (const platform::LeaderboardEntry& entry : board.entries) {
        LeaderBoardItemData row;
        // The backend counts positions from 0 and the rows from 1, so entry 0 becomes place 1.
        row.pos = entry.position + 1;
        row.backendId = entry.accountId;
        // A player who has set no name is listed by account id, so the row still shows who it is.
        row.displayName = entry.displayName.empty() ? entry.accountId : entry.displayName;
        row.value = entry.value;
        // Until GetAccountInfo has been answered no row is marked as the player's own.
        row.isItMe = accountInfo && entry.accountId == accountInfo->accountId;
        rows.push_back(std::move(row));
    }
    return rows;
}

void BackendManager::GetLeaderBoard(LEADER_BOARD type,
                                    std::function<void(std::vector<LeaderBoardItemData>, int, DateTime)> onComplete,
                                    int ver, Callback onFail) {
    onGetLeaderBoardSuccess = std::move(onComplete);
    onGetLeaderBoardFail_ = std::move(onFail);
    Request(
        [&](platform::BackendClient& client, auto done, auto fail) {
            platform::LeaderboardQuery query;
            query.statistic = StatisticName(type);
            query.startPosition = 0;
            query.maxCount = 10;
            // -1 stands for no version given; query.version then stays unset. Another number, such
            // as 4, asks for that version of the board.
            if (ver != -1) query.version = ver;
            query.profile = {true, false};
            client.GetLeaderboard(query, done, fail);
        },
        [](BackendManager& manager, const platform::Leaderboard& board) {
            if (!manager.onGetLeaderBoardSuccess) return;
            // A board without a reset time passes a default DateTime, which the caller has to
            // recognise as none.
            const DateTime nextReset = board.nextResetMs ? FromUnixMs(*board.nextResetMs) : DateTime();
            manager.onGetLeaderBoardSuccess(manager.BuildRows(board), board.version, nextReset);
        },
        [](BackendManager& manager, const BackendError& error) {
            manager.OnError(error);
            if (manager.onGetLeaderBoardFail_) manager.onGetLeaderBoardFail_();
        });
}

void BackendManager::GetLeaderBoardAroundPlayer(LEADER_BOARD type,
                                                std::function<void(std::vector<LeaderBoardItemData>)> onComplete,
                                                Callback onFail) {
    onGetLeaderBoardAroundPlayerSuccess = std::move(onComplete);
    onGetLeaderBoardAroundPlayerFail_ = std::move(onFail);
    Request(
        [type](platform::BackendClient& client, auto done, auto fail) {
            platform::LeaderboardQuery query;
            query.statistic = StatisticName(type);
            // Asks for a single entry, so the list given to onComplete is meant for the player's
            // own place rather than the neighbours.
            query.maxCount = 1;
            query.profile = {true, false};
            client.GetLeaderboardAroundPlayer(query, done, fail);
        },
        [](BackendManager& manager, const platform::Leaderboard& board) {
            if (manager.onGetLeaderBoardAroundPlayerSuccess)
                manager.onGetLeaderBoardAroundPlayerSuccess(manager.BuildRows(board));
        },
        [](BackendManager& manager, const BackendError& error) {
            manager.OnError(error);
            if (manager.onGetLeaderBoardAroundPlayerFail_) manager.onGetLeaderBoardAroundPlayerFail_();
        });
}

// ---- account links

void BackendManager::LinkWithSocial(const std::string& socialAccessToken, Callback onSuccess,
                                    std::function<void(SOCIAL_LINK_ERROR)> onFail) {
    CurrentSocialAccesstoken = socialAccessToken;
    onSocialLinkSuccess = std::move(onSuccess);
    onSocialLinkFail = std::move(onFail);
    Request([&socialAccessToken](platform::BackendClient& client, auto done,
                                 auto fail) { client.LinkSocialAccount(socialAccessToken, false, done, fail); },
            [](BackendManager& manager) {
                Log::Info("Link social successful");
                if (manager.onSocialLinkSuccess) manager.onSocialLinkSuccess();
            },
            [](BackendManager& manager, const BackendError& error) {
                Log::Info("Link error code: {}", error.name);
                Log::Info("Link social error: {}", error.message);
                if (!manager.onSocialLinkFail) return;
                // Two codes are told apart: 1011 gives ALREADY_LINKED and 1012 ALREADY_CLAIM.
                // Other codes stay in the log lines above and do not reach onFail.
                if (error.code == kAccountAlreadyLinked)
                    manager.onSocialLinkFail(SOCIAL_LINK_ERROR::ALREADY_LINKED);
                else if (error.code == kLinkedAccountAlreadyClaimed)
                    manager.onSocialLinkFail(SOCIAL_LINK_ERROR::ALREADY_CLAIM);
            });
}

// Takes pointers to the callback fields instead of the callbacks themselves, so the answer reads
// what the field holds when it arrives, as the other requests do. doneText may be null, which
// leaves out the success line.
template <class Send>
void BackendManager::LinkRequest(Send send, Callback BackendManager::*onSuccess, Callback BackendManager::*onFail,
                                 const char* doneText) {
    Request(
        std::move(send),
        [onSuccess, doneText](BackendManager& manager) {
            if (doneText) Log::Info("{}", doneText);
            if (manager.*onSuccess) (manager.*onSuccess)();
        },
        [onFail](BackendManager& manager, const BackendError& error) {
            Log::Info("{}", error.name);
            if (manager.*onFail) (manager.*onFail)();
        });
}

void BackendManager::UnlinkSocial(Callback onSuccess, Callback onFail) {
    onSocialUnlinkSuccess = std::move(onSuccess);
    onSocialUnlinkFail = std::move(onFail);
    LinkRequest([](platform::BackendClient& client, auto done, auto fail) { client.UnlinkSocialAccount(done, fail); },
                &BackendManager::onSocialUnlinkSuccess, &BackendManager::onSocialUnlinkFail, nullptr);
}

// Links the setup's device id, the same one that Login sends for DEVICE_ID, to the account now
// logged in.
void BackendManager::LinkCustomID(Callback onSucess, Callback onFail) {
    onLinkCustonIDSuccess = std::move(onSucess);
    onLinkCustomIDFail = std::move(onFail);
    LinkRequest([](platform::BackendClient& client, auto done,
                   auto fail) { client.LinkCustomId(Setup().deviceId, false, done, fail); },
                &BackendManager::onLinkCustonIDSuccess, &BackendManager::onLinkCustomIDFail, "OnLinkCustomIDSuccess");
}

void BackendManager::UnlinkCustomID(Callback onSuccess, Callback onFail) {
    onUnlinkDeviceIDSuccess = std::move(onSuccess);
    onUnlinkDeviceIdFail = std::move(onFail);
    LinkRequest([](platform::BackendClient& client, auto done,
                   auto fail) { client.UnlinkCustomId(Setup().deviceId, done, fail); },
                &BackendManager::onUnlinkDeviceIDSuccess, &BackendManager::onUnlinkDeviceIdFail,
                "OnUnlinkCustomIDSucess");
}

// Binds other parts of the game to the manager through hooks. Each hook looks its instance up when
// it is called, since the manager belongs to a scene and may not exist yet or may have been
// replaced.
void RegisterBackendComponents() {
    engine::ComponentTypes::Register<BackendManager>("BackendManager");

    BackendSetup& setup = BackendManager::Setup();
    setup.showDetail = [](const std::string& title, const std::string& content) {
        if (auto popup = DetailInfoPopup::Instance()) popup->Show(title, content);
    };
    setup.onAccountInfo = [](const platform::BackendAccount& account) {
        if (auto controller = GameController::Instance()) controller->SetBackendID(account.accountId);
    };

    // A missing manager is answered as a failure at once, so the time check does not wait for an
    // answer that cannot come.
    GameUtil::SetServerTimeSource([](GameUtil::ServerTimeAnswer onTime, std::function<void()> onFail) {
        auto backend = BackendManager::Instance();
        if (!backend) {
            if (onFail) onFail();
            return;
        }
        backend->GetServerTime(std::move(onTime), std::move(onFail));
    });

    GameLoadManager::Steps& s = GameLoadManager::GetSteps();
    s.hasStoredEmail = [] {
        return platform::Preferences::Open(platform::Folders::Current()).HasKey(Common::PLAYER_PREFER_EMAIL);
    };
    // A missing manager is reported as COMMON. The boot step has no use for whether the account is
    // new, so Login's flag is dropped on the way to onSuccess.
    s.login = [](LOGIN_TYPE type, GameLoadManager::Action onSuccess, std::function<void(BACKEND_ERROR)> onError) {
        auto backend = BackendManager::Instance();
        if (!backend) {
            if (onError) onError(BACKEND_ERROR::COMMON);
            return;
        }
        backend->Login(
            type,
            [onSuccess](bool) {
                if (onSuccess) onSuccess();
            },
            std::move(onError));
    };
    s.getAccountInfo = [] {
        if (auto backend = BackendManager::Instance()) backend->GetAccountInfo();
    };
    s.checkLocalTimeOffset = [](GameLoadManager::Action onComplete, GameLoadManager::Action onFail) {
        GameUtil::CheckLocalTimeOffset(std::move(onComplete), std::move(onFail));
    };
}
