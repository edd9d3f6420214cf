/*
 * Checks where the platform layer puts its folders and what it may delete there. The first test
 * feeds Folders a fake environment, so the machine's real HOME and XDG variables play no part, and
 * compares the resulting paths with expected ones. The second places the folders under one root
 * and swaps the process-wide current set. The last fills the app data folder with files and
 * symbolic links, empties it, and looks at what is left on both sides of the links. Each test
 * works inside its own TempFolder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "TempFolder.h"
#include "platform/Folders.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Builds an environment lookup from a map. The lambda holds its own copy of the map, so it may
// outlive the argument. An empty value is answered with nullopt, just like a name that is not in
// the map.
Environment Env(std::map<std::string, std::string> values) {
    return [values](std::string_view name) -> std::optional<std::string> {
        auto it = values.find(std::string(name));
        if (it == values.end() || it->second.empty()) return std::nullopt;
        return it->second;
    };
}

void Touch(const fs::path& file) { std::ofstream(file) << "x"; }

}  // namespace

TEST(Folders, FollowXdgVariablesAndFallBackUnderHome) {
    TempFolder tmp;
    const fs::path home = tmp.Path();
    struct Case {
        std::map<std::string, std::string> env;
        fs::path save, backend, config, state;
    } cases[] = {
        {{{"HOME", home}},
         home / ".local/share/tilvaro/save",
         home / ".local/share/tilvaro/backend",
         home / ".config/tilvaro",
         home / ".local/state/tilvaro"},
        {{{"HOME", home},
          {"XDG_DATA_HOME", home / "d"},
          {"XDG_CONFIG_HOME", home / "c"},
          {"XDG_STATE_HOME", home / "s"}},
         home / "d/tilvaro/save",
         home / "d/tilvaro/backend",
         home / "c/tilvaro",
         home / "s/tilvaro"},
        // Relative and empty values are not valid XDG folders and are ignored.
        {{{"HOME", home}, {"XDG_DATA_HOME", "relative/data"}, {"XDG_CONFIG_HOME", ""}},
         home / ".local/share/tilvaro/save",
         home / ".local/share/tilvaro/backend",
         home / ".config/tilvaro",
         home / ".local/state/tilvaro"},
    };
    // Save and backend follow the data variable, while config and state each follow their own, so
    // one case can mix set and unset variables.
    for (const auto& c : cases) {
        Folders f = Folders::FromEnvironment(Env(c.env));
        EXPECT_EQ(f.AppData(), c.save);
        EXPECT_EQ(f.Backend(), c.backend);
        EXPECT_EQ(f.Config(), c.config);
        EXPECT_EQ(f.State(), c.state);
        EXPECT_EQ(f.Damaged(), c.state / "damaged");
        // The paths must also exist on disk by now, since callers write into them without creating
        // them first.
        EXPECT_TRUE(fs::is_directory(c.save) && fs::is_directory(c.config) && fs::is_directory(c.state / "damaged"));
    }
}

TEST(Folders, OneRootReplacesEverything) {
    TempFolder tmp;
    Folders f = Folders::UnderRoot(tmp.Path());
    EXPECT_EQ(f.AppData(), tmp / "save");
    EXPECT_EQ(f.Backend(), tmp / "backend");
    EXPECT_EQ(f.Config(), tmp / "config");
    EXPECT_EQ(f.State(), tmp / "state");

    Folders::Use(f);
    EXPECT_EQ(Folders::Current().Config(), tmp / "config");
    // Use replaces the set chosen before it, so a second call must win. The choice is static state
    // that outlives this test.
    Folders::Use(Folders::UnderRoot(tmp / "other"));
    EXPECT_EQ(Folders::Current().Config(), tmp / "other/config");
}

TEST(Folders, EmptyingAppDataFollowsNoLinkOut) {
    TempFolder tmp;
    Folders f = Folders::UnderRoot(tmp / "root");
    const fs::path outside = tmp / "outside";
    fs::create_directories(outside / "deep");
    Touch(outside / "keep.txt");
    Touch(outside / "deep/keep.txt");

    const fs::path save = f.AppData();
    Touch(save / "userData.dat");
    fs::create_directories(save / "sub/inner");
    Touch(save / "sub/inner/cache.dat");
    // The links cover a folder at the top level, a folder further down, a single file and a target
    // that does not exist. Emptying has to remove each link itself; following one would delete the
    // files under outside.
    fs::create_directory_symlink(outside, save / "link-to-folder");
    fs::create_directory_symlink(outside, save / "sub/nested-link");
    fs::create_symlink(outside / "keep.txt", save / "link-to-file");
    fs::create_symlink(tmp / "nowhere", save / "dangling");

    f.EmptyAppData();
    // The folder itself stays, so later writes to save need no new directory.
    EXPECT_TRUE(fs::is_directory(save));
    EXPECT_TRUE(fs::is_empty(save));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_TRUE(fs::exists(outside / "deep/keep.txt"));
    // Other folders are not the app data folder's to empty.
    Touch(f.Config() / "preferences.json");
    f.EmptyAppData();
    EXPECT_TRUE(fs::exists(f.Config() / "preferences.json"));
}
