/*
 * Makes the account, profile and leaderboard components known by name and connects the popups to
 * the home screen and the backend. Registration only fills the type table; the second step stores
 * callbacks that look the popup up when they run, so no popup has to exist while they are set.
 * Each callback does nothing if its popup is missing.
 */
#include "screens/AccountPopups.h"

#include "engine/core/ComponentTypes.h"
#include "screens/BackendRegisterPopup.h"
#include "screens/EditProfilePopup.h"
#include "screens/HomeScreen.h"
#include "screens/LeaderBoardPopup.h"
#include "screens/ProfilePopup.h"
#include "services/BackendManager.h"

void RegisterAccountComponents() {
    using engine::ComponentTypes;
    ComponentTypes::Register<PlayerAvatar>("PlayerAvatar");
    ComponentTypes::Register<GameStatisticItem>("GameStatisticItem");
    ComponentTypes::Register<ProductOwnedItem>("ProductOwnedItem");
    ComponentTypes::Register<ProfilePopup>("ProfilePopup");
    ComponentTypes::Register<EditProfilePopup>("EditProfilePopup");
    ComponentTypes::Register<BackendRegisterPopup>("BackendRegisterPopup");
    ComponentTypes::Register<LeaderBoardItem>("LeaderBoardItem");
    ComponentTypes::Register<LeaderBoardUI>("LeaderBoardUI");
    ComponentTypes::Register<LeaderBoardPopup>("LeaderBoardPopup");
}

void UseAccountSteps() {
    HomeScreen::Features& home = HomeScreen::GetFeatures();
    home.showProfile = [] {
        if (auto popup = ProfilePopup::Instance()) popup->Show();
    };
    home.showLeaderBoard = [] {
        if (auto popup = LeaderBoardPopup::Instance()) popup->Show();
    };
    // New account information also refreshes the profile's login group.
    BackendSetup& setup = BackendManager::Setup();
    // The hook already bound is captured by value and runs first, so the login group is refreshed
    // after it has handled the account. Calling UseAccountSteps twice would wrap the hook in
    // itself and refresh twice.
    setup.onAccountInfo = [before = setup.onAccountInfo](const platform::BackendAccount& account) {
        if (before) before(account);
        if (auto popup = ProfilePopup::Instance()) popup->UpdateLoginGroup();
    };
}
