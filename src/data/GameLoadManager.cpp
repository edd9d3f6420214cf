/*
 * Runs the boot as a chain of hooks held in steps_: local preparation, login, time check, user
 * data, configuration, then the managers. Each stage adds its weight to the progress and observers
 * hear of the start, the configuration and the end. Answers arrive through callbacks that check
 * that this manager still lives and that run_ has not moved on. A failed login leads to an offline
 * start, which passes the same later stages without waiting for answers; a failed time check
 * offers a retry of the whole boot.
 */
#include "data/GameLoadManager.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"

// Class-level, so it outlives a single manager; AfterDataTask only ever sets it to true.
bool GameLoadManager::gameVersionUp = false;

namespace {
template <class F, class... A>
void Call(const F& f, A&&... a) {
    // An unset hook is skipped, so the boot goes on without that step.
    if (f) f(std::forward<A>(a)...);
}
}  // namespace

int GameLoadManager::SubscribeLoadEvent(LoadDelegate observer) {
    // The id is the handle for UnsubscribeLoadEvent, needed because std::function objects cannot
    // be compared with each other.
    const int id = nextObserverId_++;
    LoadEvent.emplace_back(id, std::move(observer));
    return id;
}

void GameLoadManager::UnsubscribeLoadEvent(int id) {
    std::erase_if(LoadEvent, [id](const auto& entry) { return entry.first == id; });
}

void GameLoadManager::Raise(LoadEventType type) {
    // Iterates over a copy so that an observer may subscribe or unsubscribe during the call. One
    // removed meanwhile still gets this event, and one added waits for the next.
    const auto observers = LoadEvent;
    const LoadEventArgs args(type);
    for (const auto& [id, observer] : observers)
        if (observer) observer(args);
}

int GameLoadManager::ProgessDone(int value) {
    // Below 100 the weight is added, from 100 on the count starts afresh: 40 plus 20 gives 60, but
    // 20 after 100 gives 20. The sum is not capped, hence the >= test below.
    LoadProgess = LoadProgess < 100 ? LoadProgess + value : value;
    Call(steps_.setProgress, LoadProgess);
    if (LoadProgess >= 100) Raise(LoadEventType::LOAD_DONE);
    return LoadProgess;
}

void GameLoadManager::LoadGame() {
    // Makes callbacks of an earlier boot stale: one that captured run 1 does nothing once run_ is
    // 2.
    ++run_;
    LoadProgess = 0;
    Raise(LoadEventType::START);
    Call(steps_.dataPreInit);
    Call(steps_.takeConfigSource);
    Call(steps_.uiInit);
    Call(steps_.showSplash);
    Call(steps_.processLocalConfig);
    Call(steps_.localizationInit);
    Call(steps_.adsInit);
    ProgessDone(INTERNET_TIME_SYNC_WEIGHT);

    const LOGIN_TYPE type =
        steps_.hasStoredEmail && steps_.hasStoredEmail() ? LOGIN_TYPE::EMAIL : LOGIN_TYPE::DEVICE_ID;
    if (!steps_.login) {
        // No backend at all: the same as an unreachable one.
        OnLoginError(BACKEND_ERROR::COMMON);
        return;
    }
    // The answers come later; they reach this manager only while it lives and this run is current.
    engine::Ref<GameLoadManager> self(this);
    const int run = run_;
    // The login may answer at once or later; both callbacks make the same check before touching
    // the manager.
    steps_.login(
        type,
        [self, run] {
            if (self && self->run_ == run) self->OnLoginSuccess();
        },
        [self, run](BACKEND_ERROR error) {
            if (self && self->run_ == run) self->OnLoginError(error);
        });
}

void GameLoadManager::OnLoginSuccess() {
    ProgessDone(LOGIN_SERVER_WEIGHT);
    AfterLoginTask();
    // Called once the chain has been started; no stage waits for it.
    Call(steps_.getAccountInfo);
}

void GameLoadManager::AfterLoginTask() {
    engine::Ref<GameLoadManager> self(this);
    const int run = run_;
    // Checked again at the start of each continuation, since a retry or the manager's end can come
    // between any two answers.
    auto current = [self, run] { return self && self->run_ == run; };
    // The continuations are written last to first because each captures the one that follows it.
    // They run as timeKnown, dataKnown, configKnown.
    auto configKnown = [self, current] {
        if (!current()) return;
        self->ProgessDone(LOAD_CONFIG_WEIGHT);
        self->FinishBoot();
    };
    auto dataKnown = [self, current, configKnown] {
        if (!current()) return;
        // Runs before the configuration is requested, so the version and language checks see the
        // user data as dataInit left it.
        self->AfterDataTask();
        if (steps_.configInit)
            steps_.configInit(configKnown);
        else
            configKnown();
    };
    auto timeKnown = [self, current, dataKnown] {
        if (!current()) return;
        if (steps_.dataInit)
            steps_.dataInit(dataKnown);
        else
            dataKnown();
    };
    // Ends this run's chain: no user data is read until the player retries.
    auto timeFailed = [self, current] {
        if (current()) self->CannotConnectPopup();
    };
    if (steps_.checkLocalTimeOffset)
        steps_.checkLocalTimeOffset(timeKnown, timeFailed);
    else
        timeKnown();
}

void GameLoadManager::AfterDataTask() {
    ProgessDone(LOAD_USER_DATA_WEIGHT);
    const int openCount = steps_.openGameCount ? steps_.openGameCount() : 0;
    // A count of 0 skips the version check. Otherwise an empty saved version counts as an upgrade,
    // as does "1.0" saved with "1.1" running.
    if (openCount != 0) {
        const std::string saved = steps_.saveGameVer ? steps_.saveGameVer() : std::string();
        const std::string running = steps_.gamerVer ? steps_.gamerVer() : std::string();
        if (saved.empty() || saved != running) gameVersionUp = true;
    }
    // A cloud copy may bring another language than the one loaded at the start.
    const int language = steps_.saveLanguageIndex ? steps_.saveLanguageIndex() : 0;
    const int loaded = steps_.loadedLanguage ? steps_.loadedLanguage() : 0;
    // Index 0 never causes a reload; a saved 2 with 1 loaded does.
    if (language != 0 && language != loaded) Call(steps_.reloadLanguage);
    ProgessDone(LOAD_LOCALIZATION_WEIGHT);
}

void GameLoadManager::FinishBoot() {
    // Raised before the managers start, so observers can act on the configuration first.
    Raise(LoadEventType::CONFIG_DONE);
    InitManager();
    ProgessDone(INIT_MANAGER_WEIGHT);
}

void GameLoadManager::AfterConfigTask() {
    // The same ending as FinishBoot without the CONFIG_DONE event.
    InitManager();
    ProgessDone(INIT_MANAGER_WEIGHT);
}

void GameLoadManager::InitManager() {
    Call(steps_.notificationInit);
    Call(steps_.loadSound);
    Call(steps_.resourceInit);
    // An unset hasInternet hook counts as no connection, which leaves out both steps below.
    if (steps_.hasInternet && steps_.hasInternet()) {
        Call(steps_.gameServicesInit);
        Call(steps_.logInit);
    }
}

void GameLoadManager::OnLoginError(BACKEND_ERROR error) {
    engine::Ref<GameLoadManager> self(this);
    const int run = run_;
    // Without the popup hook a wrong password is handled like other errors. Closing the popup
    // comes back with COMMON, which cannot enter this branch again.
    if (error == BACKEND_ERROR::WRONG_PASS && steps_.showEmailLogin) {
        // The e-mail login popup takes over; a good login there reloads the scene and boots again.
        // Closed without one, the game can still start offline on this device's data.
        steps_.showEmailLogin([self, run] {
            if (self && self->run_ == run) self->OnLoginError(BACKEND_ERROR::COMMON);
        });
        return;
    }
    // With no offline popup to show, this runs at once and the boot goes on without asking.
    auto accept = [self, run] {
        if (self && self->run_ == run) self->OnOfflineStart();
    };
    if (steps_.showOffline)
        steps_.showOffline(accept);
    else
        accept();
}

void GameLoadManager::OnOfflineStart() {
    // Set first, so that the later steps already run in offline mode. dataInit and configInit are
    // not called on this path, but their weights are still added so the progress gets the same
    // total.
    Call(steps_.setOfflineMode);
    ProgessDone(LOGIN_SERVER_WEIGHT);
    AfterDataTask();
    ProgessDone(LOAD_CONFIG_WEIGHT);
    FinishBoot();
}

void GameLoadManager::CannotConnectPopup() {
    engine::Ref<GameLoadManager> self(this);
    // Needs no run check of its own: LoadGame opens a new run and resets the progress.
    auto retry = [self] {
        if (self) self->LoadGame();
    };
    if (steps_.showConfirm)
        steps_.showConfirm("CONFIRM_NO_INTERNET_TITLE", "CONFIRM_LOGIN_NO_INTERNET", retry);
    else
        engine::Log::Error("No way to offer a retry of the boot");
}

void RegisterBootComponents() {
    engine::ComponentTypes::Register<GameLoadManager>("GameLoadManager");
    engine::ComponentTypes::Register<LevelManager>("LevelManager");
}
