#pragma once
// What the game is started with. The command line of `tilvaro` fills it; the drive tool fills it
// for its runs.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
    // A root for every folder the game writes (save, backend, config, state), for tests and the
    // drive tool. Empty: the usual XDG folders.
    std::filesystem::path home;
    int width = 540, height = 960;  // window size in pixels
    bool fullscreen = false;
    std::string language;          // empty: the system's
    std::optional<uint64_t> seed;  // empty: from the clock
    std::string scene;             // first scene; empty: the game's own start
    bool backendDown = false;      // the built-in game service answers nothing (tests of the offline paths)
    // A backend server to use instead of the built-in one; plain http only to this machine.
    std::string backendUrl;
    std::filesystem::path backendCa;  // certificates that server's must chain to; empty: the system's
    std::filesystem::path contentDir;
    std::filesystem::path bakedDir;
};

}  // namespace app
