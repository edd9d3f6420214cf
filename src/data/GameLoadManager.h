#pragma once
// The boot of the main scene: local player data, the interface, the splash, the local
// configuration, languages and adverts; then the backend login, the server time, the choice of
// player data, the configuration check and the remaining services. Progress grows by fixed weights
// to 100, shown on the splash; reaching 100 raises LOAD_DONE, on which the game starts.
//
// The boot only orders the work. Each step it calls is a hook in `Steps`, so that the managers
// doing the work stay free to change and a test can play every branch; the application fills the
// hooks with the real managers (see BootWiring).
#include <functional>
#include <string>
#include <vector>

#include "data/LoginTypes.h"
#include "data/ProgressTypes.h"
#include "engine/core/Fields.h"
#include "foundation/MonoSingleton.h"

struct LoadEventArgs {
    explicit LoadEventArgs(LoadEventType type) : type(type) {}
    LoadEventType type;
};

using LoadDelegate = std::function<void(const LoadEventArgs&)>;

class GameLoadManager : public MonoSingleton<GameLoadManager> {
public:
    static constexpr int INTERNET_TIME_SYNC_WEIGHT = 15;
    static constexpr int LOGIN_SERVER_WEIGHT = 20;
    static constexpr int LOAD_USER_DATA_WEIGHT = 20;
    static constexpr int LOAD_LOCALIZATION_WEIGHT = 10;
    static constexpr int LOAD_CONFIG_WEIGHT = 20;
    static constexpr int INIT_MANAGER_WEIGHT = 15;

    using Action = std::function<void()>;

    // The work the boot asks of other managers, in the order it asks. An empty hook is skipped.
    struct Steps {
        Action dataPreInit;       // observers emptied, local player data loaded or made
        Action takeConfigSource;  // the configuration loader reads source and variant
        Action uiInit;            // the interface manager builds every view (first call only)
        Action showSplash;
        Action processLocalConfig;  // the shipped or cached configuration
        Action localizationInit;
        Action adsInit;
        std::function<bool()> hasStoredEmail;
        std::function<void(LOGIN_TYPE, Action onSuccess, std::function<void(BACKEND_ERROR)> onError)> login;
        Action getAccountInfo;
        std::function<void(Action onComplete, Action onFail)> checkLocalTimeOffset;
        std::function<void(Action onDone)> dataInit;    // local or cloud copy
        std::function<void(Action onDone)> configInit;  // the backend configuration check
        std::function<void(int)> setProgress;           // the splash's bar
        // The e-mail login popup, and what closing it without a login does.
        std::function<void(Action onClosed)> showEmailLogin;
        std::function<void(Action onAccept)> showOffline;
        // Title key, text key, accept: a confirmation without a cancel button.
        std::function<void(const std::string&, const std::string&, Action)> showConfirm;
        Action setOfflineMode;  // the game controller goes offline, the preference is stored
        // What the data step needs to know of the save.
        std::function<int()> openGameCount;
        std::function<std::string()> saveGameVer;
        std::function<std::string()> gamerVer;
        std::function<int()> saveLanguageIndex;
        std::function<int()> loadedLanguage;
        Action reloadLanguage;  // empty the texts and load the tables again
        // The services started last.
        Action notificationInit;
        Action loadSound;
        Action resourceInit;
        std::function<bool()> hasInternet;
        Action gameServicesInit;
        Action logInit;
    };

    // The application's hooks; a test gives its own before the boot starts.
    static void SetSteps(Steps steps) { steps_ = std::move(steps); }
    static Steps& GetSteps() { return steps_; }

    void LoadGame();
    int ProgessDone(int value);
    void AfterLoginTask();
    void AfterDataTask();
    void AfterConfigTask();
    void InitManager();
    void CannotConnectPopup();

    int GetLoadProgess() const { return LoadProgess; }
    void SetLoadProgess(int value) { LoadProgess = value; }

    // Observers are told in subscription order; the list is copied first, so one that subscribes
    // or leaves while being told takes effect from the next event.
    int SubscribeLoadEvent(LoadDelegate observer);
    void UnsubscribeLoadEvent(int id);

    // The save was last started by another game version: the configuration loader then skips its
    // cache. Class-level and never cleared while the process runs.
    static bool gameVersionUp;

    static void Describe(engine::Fields<GameLoadManager>&) {}

private:
    void Raise(LoadEventType type);
    void OnLoginSuccess();
    void OnLoginError(BACKEND_ERROR error);
    void OnOfflineStart();
    void FinishBoot();

    int LoadProgess = 0;
    std::vector<std::pair<int, LoadDelegate>> LoadEvent;
    int nextObserverId_ = 1;
    // Each run of the boot has a number, so the answers of an abandoned run are ignored.
    int run_ = 0;

    static inline Steps steps_;
};

// A manager the scene carries that nothing uses yet.
class LevelManager : public MonoSingleton<LevelManager> {
public:
    void Init() {}
    static void Describe(engine::Fields<LevelManager>&) {}
};

void RegisterBootComponents();
// Binds the boot's hooks to the interface, splash, popups and services of the main scene.
void UseSceneBootSteps();
