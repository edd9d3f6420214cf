// tilvaro: the game.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <iostream>

#include "BuildPaths.h"
#include "app/Application.h"

namespace {
// A signal handler may portably do little more than write a volatile sig_atomic_t, so it only
// raises this flag and the main loop does the rest.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

// Both numbers are written before their range is checked, so width and height may have changed
// even when this returns false; main exits in that case.
bool ParseSize(const std::string& text, int& width, int& height) {
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width >= 200 && height >= 200 && width <= 8192 &&
           height <= 8192;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Tilvaro: an armoured truck against waves of zombies."};
    app::Options options;
    std::string size;
    std::string home;
    uint64_t seed = 0;
    cli.set_version_flag("--version", std::string("Tilvaro ") + TILVARO_VERSION);
    cli.add_option("--home", home, "Keep every file the game writes under this folder");
    cli.add_option("--size", size, "Window size, WIDTHxHEIGHT in pixels (default 540x960)");
    auto* seedOption = cli.add_option("--seed", seed, "Seed for the game's chance");
    cli.add_option("--language", options.language, "Language code, such as en, de or ja");
    cli.add_option("--scene", options.scene, "Start in this scene");
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    std::string backendCa;
    cli.add_option("--backend", options.backendUrl, "Use the backend server at this address (https://HOST:PORT)");
    cli.add_option("--ca", backendCa, "Certificates that the backend server's must chain to (PEM)");
    // This macro returns from main by itself on a bad command line, and also after --help or
    // --version.
    CLI11_PARSE(cli, argc, argv);

    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        std::cerr << "tilvaro: --size takes WIDTHxHEIGHT, for example 540x960\n";
        return 2;
    }
    if (!home.empty()) options.home = home;
    // Tests whether the option was given, not its value, so "--seed 0" is a real seed and does not
    // fall back to the clock.
    if (*seedOption) options.seed = seed;
    if (!backendCa.empty()) options.backendCa = backendCa;

    // Installed before the game is built, so a signal that arrives during Start ends the loop
    // before its first frame.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    app::Application game(options, app::Display::Window, std::make_unique<engine::SystemClock>());
    std::string error;
    if (!game.Start(error)) {
        std::cerr << "tilvaro: " << error << "\n";
        return 1;
    }
    while (!game.QuitRequested() && !g_stop) game.Frame();
    if (g_stop) game.LoseFocus();
    return 0;
}
