#pragma once
#include <filesystem>

#include "platform/Environment.h"

namespace platform {

// Where the game keeps its files on this machine. The desktop follows the XDG folders; one root
// given with --home replaces them all, so tests and the drive tool never touch the player's files.
// Each folder is created when first asked for.
class Folders {
public:
    // From XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_STATE_HOME, with their defaults under HOME.
    static Folders FromEnvironment(const Environment& env = SystemEnvironment);
    // Everything under one root: root/save, root/backend, root/config, root/state.
    static Folders UnderRoot(const std::filesystem::path& root);

    // The folders the process uses; FromEnvironment until Use is called.
    static Folders Current();
    static void Use(Folders folders);

    // The app data folder: the save and the configuration cache. The game may empty it, so
    // nothing else belongs here.
    std::filesystem::path AppData() const { return Made(appData_); }
    // The embedded backend's database and mail outbox.
    std::filesystem::path Backend() const { return Made(backend_); }
    // Preferences and the device identifier.
    std::filesystem::path Config() const { return Made(config_); }
    // Log, analytics, scheduled notices.
    std::filesystem::path State() const { return Made(state_); }
    // Files that could not be read, kept for a later look.
    std::filesystem::path Damaged() const { return Made(state_ / "damaged"); }

    // Deletes everything inside the app data folder. A link inside is removed, never followed.
    // Throws std::filesystem::filesystem_error when something cannot be removed.
    void EmptyAppData() const;

private:
    static std::filesystem::path Made(const std::filesystem::path& folder);

    std::filesystem::path appData_, backend_, config_, state_;
};

}  // namespace platform
