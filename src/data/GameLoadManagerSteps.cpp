// The boot's hooks bound to the managers of the main scene. The backend login and the choice of
// player data and configuration are bound by the managers that own them when they register.
#include "data/DataManager.h"
#include "data/GameLoadManager.h"
#include "data/Localization.h"
#include "foundation/ConfirmPopup.h"
#include "foundation/ResourceManager.h"
#include "foundation/SoundMusicManager.h"
#include "foundation/UIManager.h"
#include "foundation/UtilitesTask.h"
#include "rules/GameController.h"
#include "screens/BackendLoginPopup.h"
#include "screens/OfflinePopup.h"
#include "screens/SplashPopup.h"

void UseSceneBootSteps() {
    GameLoadManager::Steps& s = GameLoadManager::GetSteps();
    s.uiInit = [] {
        auto ui = UIManager::Instance();
        if (!ui) return;
        ui->Init();
        // The manager registers for save notices only at its first start, but each boot empties
        // the list first: a retried boot would otherwise leave the views stale after saves.
        DataManager::AddUserDataChangeListener(*ui);
    };
    s.showSplash = [] {
        if (auto splash = SplashPopup::Instance()) splash->Show();
    };
    s.setProgress = [](int value) {
        if (auto splash = SplashPopup::Instance()) splash->SetProgress(value);
    };
    s.localizationInit = [] {
        if (auto loc = Localization::Instance()) loc->Init();
    };
    s.loadedLanguage = [] {
        auto loc = Localization::Instance();
        return loc ? loc->LanguageID() : 0;
    };
    s.reloadLanguage = [] {
        if (auto loc = Localization::Instance()) {
            loc->Reset();
            loc->LoadLocalizeFiles();
        }
    };
    s.showEmailLogin = [](GameLoadManager::Action onClosed) {
        if (auto popup = BackendLoginPopup::Instance()) {
            popup->Show();
            popup->onClosedWithoutLogin = std::move(onClosed);
        }
    };
    s.showOffline = [](GameLoadManager::Action accept) {
        if (auto popup = OfflinePopup::Instance()) popup->Show(std::move(accept));
    };
    s.showConfirm = [](const std::string& title, const std::string& text, GameLoadManager::Action accept) {
        if (auto popup = ConfirmPopup::Instance())
            popup->Show(Localization::GetString(title), Localization::GetString(text), std::move(accept), true, false);
    };
    s.setOfflineMode = [] {
        if (auto controller = GameController::Instance()) controller->SetOfflineMode(true);
    };
    s.gamerVer = [] {
        auto controller = GameController::Instance();
        return controller ? controller->GamerVer : std::string();
    };
    s.loadSound = [] {
        if (auto sound = SoundMusicManager::Instance()) sound->LoadSound();
    };
    s.resourceInit = [] {
        if (auto resources = ResourceManager::Instance()) resources->Init();
    };
    s.hasInternet = [] { return UtilitesTask::IsHasInternet(); };

    GameController::StartSteps& g = GameController::GetStartSteps();
    g.hideSplash = [] {
        if (auto splash = SplashPopup::Instance()) splash->Hide();
    };
    g.showSplashBackendId = [](const std::string& id) {
        if (auto splash = SplashPopup::Instance(); splash && splash->IsShow()) splash->SetBackendID(id);
    };
}
