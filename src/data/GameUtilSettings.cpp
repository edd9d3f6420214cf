// The settings, link, scene and server-time operations of GameUtil.
#include <filesystem>

#include "data/Common.h"
#include "data/GameUtil.h"
#include "data/Localization.h"
#include "data/UserData.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/SoundMusicManager.h"
#include "platform/Folders.h"
#include "platform/Links.h"
#include "platform/SleepSwitch.h"

namespace {
engine::Ref<SoundMusicManager> Sound() { return SoundMusicManager::Instance(); }
}  // namespace

void GameUtil::CheckLocalTimeOffset(std::function<void()> onComplete, std::function<void()> onFail) {
    // With no source set, onFail runs before this call returns, so a caller must be ready for an
    // immediate answer.
    if (!serverTimeSource_) {
        if (onFail) onFail();
        return;
    }
    // Both callbacks are captured by value because the answer may come after this function has
    // returned and its parameters are gone.
    serverTimeSource_(
        [onComplete](DateTime serverUtc) {
            // The offset is set before onComplete, so whatever that starts already reads the
            // corrected clock.
            SetLocalTimeOffsetFromServer(serverUtc);
            if (onComplete) onComplete();
        },
        [onFail] {
            if (onFail) onFail();
        });
}

namespace {
// Flips one flag of the settings and saves with notice; false when there is no player data yet.
template <class Apply>
bool FlipSetting(UserData* user, bool UserSettingData::*flag, const std::function<void()>& save, Apply apply) {
    // The false returned here looks the same as a setting just switched off; only the log tells
    // them apart.
    if (!user) {
        engine::Log::Error("Settings changed before the player data was loaded");
        return false;
    }
    // A reference into the player data, so the flip changes the record that the save then writes.
    bool& value = user->settingData.*flag;
    value = !value;
    // Applied before the save, so views refreshed by its notice find the service already in its
    // new state.
    apply(value);
    if (save) save();
    return value;
}
}  // namespace

bool GameUtil::ToggleMusic() {
    // The player data is asked for on each call and no pointer is kept; an unset source counts as
    // no data.
    UserData* user = userDataSource_ ? userDataSource_() : nullptr;
    return FlipSetting(user, &UserSettingData::IsMusic, saveWithNotice_, [](bool on) {
        if (auto s = Sound()) s->SetOnOffMusic(on);
    });
}

bool GameUtil::ToggleSound() {
    UserData* user = userDataSource_ ? userDataSource_() : nullptr;
    return FlipSetting(user, &UserSettingData::IsSound, saveWithNotice_, [](bool on) {
        if (auto s = Sound()) s->isSoundOn = on;
    });
}

bool GameUtil::ToggleVibrate() {
    UserData* user = userDataSource_ ? userDataSource_() : nullptr;
    // Nothing to apply: the flag in the player data is the only thing changed here.
    return FlipSetting(user, &UserSettingData::IsVibrate, saveWithNotice_, [](bool) {});
}

bool GameUtil::ToggleFx() {
    UserData* user = userDataSource_ ? userDataSource_() : nullptr;
    return FlipSetting(user, &UserSettingData::IsFx, saveWithNotice_, [](bool) {});
}

void GameUtil::SetMuteSoundAndMusic(bool isMute) {
    auto sound = Sound();
    if (!sound) return;
    if (isMute) {
        // Muting leaves IsMusic alone, which is what lets the unmute below restore the player's
        // choice.
        sound->SetOnOffMusic(false);
        return;
    }
    UserData* user = userDataSource_ ? userDataSource_() : nullptr;
    // Without player data the music stays off.
    sound->SetOnOffMusic(user && user->settingData.IsMusic);
}

void GameUtil::ChangeLanguage(int index) {
    // The index is stored before the texts are emptied and loaded again. Without player data it is
    // dropped, but the reload still runs.
    if (UserData* user = userDataSource_ ? userDataSource_() : nullptr) user->settingData.languageIndex = index;
    if (auto loc = Localization::Instance()) {
        loc->Reset();
        loc->LoadLocalizeFiles();
    }
}

void GameUtil::PlaySound(const std::string& soundName, float delay, float volume, bool isForce) {
    if (auto s = Sound()) s->PlaySound(soundName, delay, volume, isForce);
}

bool GameUtil::OpenLink(const std::string& link) {
    if (platform::Links::IsWebAddress(link)) return platform::Links::Open(link);
    // Not a web address: a page shipped with the game, under the content folder.
    const auto* resources =
        engine::Engine::HasCurrent() ? engine::Engine::Current().FindService<engine::Resources>() : nullptr;
    // Null both when no engine runs and when the engine has no Resources service.
    if (!resources) {
        engine::Log::Warning("no content folder to find a shipped page in");
        return false;
    }
    return platform::Links::OpenPage(resources->ContentDir(), link);
}

// The result of OpenLink is dropped here and in the two below, so their callers never learn that a
// page failed to open.
void GameUtil::GoToStore() { OpenLink(Common::APP_STORE); }
void GameUtil::OpenPrivacy() { OpenLink(Common::APP_PRIVACY_PAGE); }
void GameUtil::OpenTOS() { OpenLink(Common::APP_TOS_PAGE); }

void GameUtil::ResetAllGame() {
    try {
        platform::Folders::Current().EmptyAppData();
    } catch (const std::filesystem::filesystem_error& e) {
        // A failed clean-up is only logged and the scene still reloads, so some files may remain
        // after a reset.
        engine::Log::Error("Could not empty the app data folder: {}", e.what());
    }
    ReloadGame();
}

void GameUtil::ReloadGame() {
    if (!engine::Engine::HasCurrent()) return;
    engine::Engine& e = engine::Engine::Current();
    // The name is copied first, so the string passed on does not depend on the scene being
    // replaced.
    const std::string name = e.ActiveScene().Name();
    e.ReloadScene(name);
}

void GameUtil::SetPreventScreenOff(bool isEnable) { platform::SleepSwitch::SetPreventSleep(isEnable); }
