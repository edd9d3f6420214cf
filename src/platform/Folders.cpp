#include "platform/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <mutex>
#include <optional>
#include <stdexcept>

namespace platform {
namespace fs = std::filesystem;

namespace {

std::mutex g_mutex;
std::optional<Folders> g_current;

fs::path Home(const Environment& env) {
    if (auto home = env("HOME")) return *home;
    // No HOME (a service account, a bare test runner): fall back to the password database.
    if (passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    throw std::runtime_error("no home folder: set HOME or pass --home");
}

// Removes what is inside folder without following links: a link is deleted as a link.
void EmptyFolder(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto status = entry.symlink_status();
        if (fs::is_directory(status)) EmptyFolder(entry.path());
        fs::remove(entry.path());
    }
}

}  // namespace

Folders Folders::FromEnvironment(const Environment& env) {
    std::optional<fs::path> home;
    auto homeFolder = [&] {
        if (!home) home = Home(env);
        return *home;
    };
    // An XDG variable counts only when it holds an absolute path; relative ones are to be ignored.
    auto pick = [&](std::string_view name, const char* fallback) {
        if (auto value = env(name); value && fs::path(*value).is_absolute()) return fs::path(*value);
        return homeFolder() / fallback;
    };
    Folders f;
    const fs::path data = pick("XDG_DATA_HOME", ".local/share") / "tilvaro";
    f.appData_ = data / "save";
    f.backend_ = data / "backend";
    f.config_ = pick("XDG_CONFIG_HOME", ".config") / "tilvaro";
    f.state_ = pick("XDG_STATE_HOME", ".local/state") / "tilvaro";
    return f;
}

Folders Folders::UnderRoot(const fs::path& root) {
    Folders f;
    const fs::path base = fs::absolute(root);
    f.appData_ = base / "save";
    f.backend_ = base / "backend";
    f.config_ = base / "config";
    f.state_ = base / "state";
    return f;
}

Folders Folders::Current() {
    std::lock_guard lock(g_mutex);
    if (!g_current) g_current = FromEnvironment();
    return *g_current;
}

void Folders::Use(Folders folders) {
    std::lock_guard lock(g_mutex);
    g_current = std::move(folders);
}

fs::path Folders::Made(const fs::path& folder) {
    fs::create_directories(folder);
    return folder;
}

void Folders::EmptyAppData() const { EmptyFolder(AppData()); }

}  // namespace platform
