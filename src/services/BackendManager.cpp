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

BackendSetup& BackendManager::Setup() {
    static BackendSetup setup;
    return setup;
}

platform::BackendClient* BackendManager::Client() { return Setup().client; }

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

DateTime BackendManager::FromUnixMs(int64_t ms) {
    static const DateTime epoch = DateTime::FromDate(1970, 1, 1);
    return epoch + TimeSpan(ms * 10'000);
}

void BackendManager::OnError(const BackendError& error) { Log::Warning("{}", FullText(error)); }

// ---- logins and account

void BackendManager::Login(LOGIN_TYPE type, std::function<void(bool)> onBackendLoginSuccess,
                           std::function<void(BACKEND_ERROR)> onError) {
    Log::Info("Login Type: {}", LoginTypeName(type));
    onLoginSuccess = std::move(onBackendLoginSuccess);
    onLoginError = std::move(onError);
    if (type == LOGIN_TYPE::SOCIAL) return;  // no social sign-in on this platform: nothing answers

    Ref<BackendManager> self(this);
    auto done = [self](const platform::BackendLogin& login) {
        if (!self) return;
        Log::Info("Successful login/account create");
        if (self->onLoginSuccess) self->onLoginSuccess(login.newlyCreated);
    };
    auto fail = [self](const BackendError& error) {
        if (!self) return;
        Log::Info("Backend login error: {}", error.name);
        if (self->onLoginError)
            self->onLoginError(error.code == kInvalidEmailOrPassword ? BACKEND_ERROR::WRONG_PASS
                                                                     : BACKEND_ERROR::COMMON);
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());

    const BackendSetup& setup = Setup();
    if (type == LOGIN_TYPE::EMAIL) {
        const std::string email =
            platform::Preferences::Open(platform::Folders::Current()).GetString(Common::PLAYER_PREFER_EMAIL);
        const std::string password = setup.readPassword ? setup.readPassword() : std::string();
        client->LoginWithEmail(email, password, true, done, fail);
    } else {
        client->LoginWithCustomId(setup.deviceId, true, done, fail);
    }
}

void BackendManager::GetServerTime(std::function<void(DateTime)> onDone, Callback onFail) {
    onGetTimeDone = std::move(onDone);
    onGetTimeFail = std::move(onFail);
    Ref<BackendManager> self(this);
    auto fail = [self](const BackendError&) {
        if (self && self->onGetTimeFail) self->onGetTimeFail();
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    client->GetServerTime(
        [self](const int64_t& ms) {
            if (self && self->onGetTimeDone) self->onGetTimeDone(FromUnixMs(ms));
        },
        fail);
}

void BackendManager::GetAccountInfo() {
    Ref<BackendManager> self(this);
    auto fail = [self](const BackendError& error) {
        if (self) self->OnError(error);
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    client->GetAccountInfo(
        [self](const platform::BackendAccount& account) {
            if (!self) return;
            self->accountInfo = account;
            const BackendSetup& setup = Setup();
            platform::Preferences preferences = platform::Preferences::Open(platform::Folders::Current());
            preferences.SetString(Common::PLAYER_PREFER_BACKEND_ID, account.accountId);
            preferences.Save();
            if (setup.onAccountInfo) setup.onAccountInfo(account);
        },
        fail);
}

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
    Ref<BackendManager> self(this);
    auto fail = [self](const BackendError& error) {
        if (!self) return;
        self->OnError(error);
        if (self->onGetUserDataFail_) self->onGetUserDataFail_();
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    client->GetUserData(
        keys,
        [self](const platform::BackendRecords& records) {
            if (self) self->OnGetUserDataResult(records);
        },
        fail);
}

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

void BackendManager::SaveUserData(const std::map<std::string, std::string>& datas, Callback onSuccess) {
    onPushUserDataSuccess = std::move(onSuccess);
    Ref<BackendManager> self(this);
    auto fail = [self](const BackendError& error) {
        if (self) self->OnError(error);
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    client->UpdateUserData(
        datas, true,
        [self] {
            if (!self) return;
            Log::Info("Successful user data send!");
            if (self->onPushUserDataSuccess) self->onPushUserDataSuccess();
        },
        fail);
}

void BackendManager::GetTitleData(const std::vector<std::string>& keys,
                                  std::function<void(std::map<std::string, std::string>)> onSuccess, Callback onFail) {
    onGetTitleDataSuccess = std::move(onSuccess);
    onGetTitleDataFail_ = std::move(onFail);
    Ref<BackendManager> self(this);
    auto fail = [self](const BackendError& error) {
        if (!self) return;
        self->OnError(error);
        if (self->onGetTitleDataFail_) self->onGetTitleDataFail_();
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    client->GetTitleData(
        keys,
        [self](const platform::TitleData& data) {
            if (!self) return;
            Log::Info("OnGetTitleDataSuccess");
            if (self->onGetTitleDataSuccess) self->onGetTitleDataSuccess(data);
        },
        fail);
}

// ---- e-mail account

void BackendManager::OnEmailAnswered(int serial, const BackendError* error) {
    // The callbacks held now are those of the newest request; its own answer clears them.
    Callback success = onEmailSuccess;
    std::function<void(BackendError)> failure = onEmailError;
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

void BackendManager::LoginEmail(const std::string& email, const std::string& password, Callback onSuccess,
                                std::function<void(BackendError)> onError) {
    onEmailSuccess = std::move(onSuccess);
    onEmailError = std::move(onError);
    const int serial = ++emailSerial_;
    Ref<BackendManager> self(this);
    auto fail = [self, serial](const BackendError& error) {
        if (self) self->OnEmailAnswered(serial, &error);
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    client->LoginWithEmail(
        email, password, false,
        [self, serial](const platform::BackendLogin&) {
            if (self) self->OnEmailAnswered(serial, nullptr);
        },
        fail);
}

void BackendManager::AddEmail(const std::string& email, const std::string& password, Callback onSuccess,
                              std::function<void(BackendError)> onError) {
    onEmailSuccess = std::move(onSuccess);
    onEmailError = std::move(onError);
    const int serial = ++emailSerial_;
    Ref<BackendManager> self(this);
    auto fail = [self, serial](const BackendError& error) {
        if (self) self->OnEmailAnswered(serial, &error);
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    const std::string username = Trim(DataManager::userData.profile.displayName);
    client->AddUsernamePassword(
        username, email, password,
        [self, serial] {
            if (self) self->OnEmailAnswered(serial, nullptr);
        },
        fail);
}

void BackendManager::EmailResetPassword(const std::string& email, Callback onSuccess) {
    onRecoveryAccountSuccess = std::move(onSuccess);
    Ref<BackendManager> self(this);
    auto fail = [self](const BackendError& error) {
        if (self) self->OnError(error);
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    client->SendAccountRecoveryEmail(
        email, Setup().titleId,
        [self] {
            if (self && self->onRecoveryAccountSuccess) self->onRecoveryAccountSuccess();
        },
        fail);
}

void BackendManager::UpdateDisplayName(const std::string& displayName, Callback onComplete,
                                       std::function<void(int)> onError) {
    onUpdateDisplayNameSucess = std::move(onComplete);
    onUpdateDisplayNameError = std::move(onError);
    Ref<BackendManager> self(this);
    auto fail = [self](const BackendError& error) {
        if (self && self->onUpdateDisplayNameError) self->onUpdateDisplayNameError(error.code);
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    client->UpdateDisplayName(
        displayName,
        [self](const std::string&) {
            if (self && self->onUpdateDisplayNameSucess) self->onUpdateDisplayNameSucess();
        },
        fail);
}

void BackendManager::AddErrorListener(std::function<void(int)> onError) {
    onBackendError.push_back(std::move(onError));
}

// ---- statistics and leaderboards

void BackendManager::SendLeaderBoard(LEADER_BOARD leaderBoard, int value, Callback onComplete) {
    onPushLeaderBoardSuccess = std::move(onComplete);
    Ref<BackendManager> self(this);
    auto fail = [self](const BackendError& error) {
        if (self) self->OnError(error);
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    platform::BackendStatistic statistic;
    statistic.name = StatisticName(leaderBoard);
    statistic.value = value;
    client->UpdatePlayerStatistics(
        {statistic},
        [self] {
            if (!self) return;
            if (self->onPushLeaderBoardSuccess) self->onPushLeaderBoardSuccess();
            Log::Info("Successfull Update leaderboard");
        },
        fail);
}

std::vector<LeaderBoardItemData> BackendManager::BuildRows(const platform::Leaderboard& board) const {
    std::vector<LeaderBoardItemData> rows;
    rows.reserve(board.entries.size());
    for (const platform::LeaderboardEntry& entry : board.entries) {
        LeaderBoardItemData row;
        row.pos = entry.position + 1;
        row.backendId = entry.accountId;
        row.displayName = entry.displayName.empty() ? entry.accountId : entry.displayName;
        row.value = entry.value;
        row.isItMe = accountInfo && entry.accountId == accountInfo->accountId;
        rows.push_back(std::move(row));
    }
    return rows;
}

void BackendManager::GetLeaderBoard(LEADER_BOARD type,
                                    std::function<void(std::vector<LeaderBoardItemData>, int, DateTime)> onComplete,
                                    int ver) {
    onGetLeaderBoardSuccess = std::move(onComplete);
    Ref<BackendManager> self(this);
    auto fail = [self](const BackendError& error) {
        if (self) self->OnError(error);
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    platform::LeaderboardQuery query;
    query.statistic = StatisticName(type);
    query.startPosition = 0;
    query.maxCount = 10;
    if (ver != -1) query.version = ver;
    query.profile = {true, false};
    client->GetLeaderboard(
        query,
        [self](const platform::Leaderboard& board) {
            if (!self || !self->onGetLeaderBoardSuccess) return;
            const DateTime nextReset = board.nextResetMs ? FromUnixMs(*board.nextResetMs) : DateTime();
            self->onGetLeaderBoardSuccess(self->BuildRows(board), board.version, nextReset);
        },
        fail);
}

void BackendManager::GetLeaderBoardAroundPlayer(LEADER_BOARD type,
                                                std::function<void(std::vector<LeaderBoardItemData>)> onComplete) {
    onGetLeaderBoardAroundPlayerSuccess = std::move(onComplete);
    Ref<BackendManager> self(this);
    auto fail = [self](const BackendError& error) {
        if (self) self->OnError(error);
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    platform::LeaderboardQuery query;
    query.statistic = StatisticName(type);
    query.maxCount = 1;
    query.profile = {true, false};
    client->GetLeaderboardAroundPlayer(
        query,
        [self](const platform::Leaderboard& board) {
            if (self && self->onGetLeaderBoardAroundPlayerSuccess)
                self->onGetLeaderBoardAroundPlayerSuccess(self->BuildRows(board));
        },
        fail);
}

// ---- account links

void BackendManager::LinkWithSocial(const std::string& socialAccessToken, Callback onSuccess,
                                    std::function<void(SOCIAL_LINK_ERROR)> onFail) {
    CurrentSocialAccesstoken = socialAccessToken;
    onSocialLinkSuccess = std::move(onSuccess);
    onSocialLinkFail = std::move(onFail);
    Ref<BackendManager> self(this);
    auto fail = [self](const BackendError& error) {
        if (!self) return;
        Log::Info("Link error code: {}", error.name);
        Log::Info("Link social error: {}", error.message);
        if (!self->onSocialLinkFail) return;
        if (error.code == kAccountAlreadyLinked)
            self->onSocialLinkFail(SOCIAL_LINK_ERROR::ALREADY_LINKED);
        else if (error.code == kLinkedAccountAlreadyClaimed)
            self->onSocialLinkFail(SOCIAL_LINK_ERROR::ALREADY_CLAIM);
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    client->LinkSocialAccount(
        socialAccessToken, false,
        [self] {
            if (!self) return;
            Log::Info("Link social successful");
            if (self->onSocialLinkSuccess) self->onSocialLinkSuccess();
        },
        fail);
}

void BackendManager::UnlinkSocial(Callback onSuccess, Callback onFail) {
    onSocialUnlinkSuccess = std::move(onSuccess);
    onSocialUnlinkFail = std::move(onFail);
    Ref<BackendManager> self(this);
    auto fail = [self](const BackendError& error) {
        if (!self) return;
        Log::Info("{}", error.name);
        if (self->onSocialUnlinkFail) self->onSocialUnlinkFail();
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    client->UnlinkSocialAccount(
        [self] {
            if (self && self->onSocialUnlinkSuccess) self->onSocialUnlinkSuccess();
        },
        fail);
}

void BackendManager::LinkCustomID(Callback onSucess, Callback onFail) {
    onLinkCustonIDSuccess = std::move(onSucess);
    onLinkCustomIDFail = std::move(onFail);
    Ref<BackendManager> self(this);
    auto fail = [self](const BackendError& error) {
        if (!self) return;
        Log::Info("{}", error.name);
        if (self->onLinkCustomIDFail) self->onLinkCustomIDFail();
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    client->LinkCustomId(
        Setup().deviceId, false,
        [self] {
            if (!self) return;
            Log::Info("OnLinkCustomIDSuccess");
            if (self->onLinkCustonIDSuccess) self->onLinkCustonIDSuccess();
        },
        fail);
}

void BackendManager::UnlinkCustomID(Callback onSuccess, Callback onFail) {
    onUnlinkDeviceIDSuccess = std::move(onSuccess);
    onUnlinkDeviceIdFail = std::move(onFail);
    Ref<BackendManager> self(this);
    auto fail = [self](const BackendError& error) {
        if (!self) return;
        Log::Info("{}", error.name);
        if (self->onUnlinkDeviceIdFail) self->onUnlinkDeviceIdFail();
    };
    platform::BackendClient* client = Client();
    if (!client) return fail(NoClient());
    client->UnlinkCustomId(
        Setup().deviceId,
        [self] {
            if (!self) return;
            Log::Info("OnUnlinkCustomIDSucess");
            if (self->onUnlinkDeviceIDSuccess) self->onUnlinkDeviceIDSuccess();
        },
        fail);
}

void RegisterBackendComponents() {
    engine::ComponentTypes::Register<BackendManager>("BackendManager");

    BackendSetup& setup = BackendManager::Setup();
    setup.showDetail = [](const std::string& title, const std::string& content) {
        if (auto popup = DetailInfoPopup::Instance()) popup->Show(title, content);
    };
    setup.onAccountInfo = [](const platform::BackendAccount& account) {
        if (auto controller = GameController::Instance()) controller->SetBackendID(account.accountId);
    };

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
