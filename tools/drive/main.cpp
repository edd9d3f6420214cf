// tilvaro-drive: plays the real game with no screen, on a virtual clock, for tests and tuning.
// Never installed.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Driver.h"
#include "Script.h"

// Reads the command line, checks the whole script, then starts the game, plays the script and
// closes the game. Exit code 2 means a bad size or a script that cannot be read or parsed, and 1
// means the game did not start, a line failed or the log had an unexpected error. Errors go to
// standard error, while the driver writes to standard output.
int main(int argc, char** argv) {
    CLI::App cli{"Plays Tilvaro from a script on a virtual clock."};
    // The script and home folder are required only within "run", so without this a bare call would
    // go on with both empty.
    cli.require_subcommand(1);
    auto* run = cli.add_subcommand("run", "Play a script");
    std::string script, home, size = "540x960", language;
    uint64_t seed = 1;
    bool noDraw = false, digest = false;
    std::string scene;
    run->add_option("SCRIPT", script, "The script to play")->required();
    run->add_option("--home", home, "Folder for everything the game writes")->required();
    run->add_option("--seed", seed, "Seed for the game's chance");
    run->add_option("--size", size, "Screen size WIDTHxHEIGHT");
    run->add_option("--language", language, "Language code");
    run->add_option("--scene", scene, "Start in this scene");
    run->add_flag("--no-draw", noDraw, "Draw nothing (faster; no pictures)");
    bool backendDown = false;
    run->add_flag("--backend-down", backendDown, "Start with the game service unreachable");
    std::string backendUrl, backendCa;
    run->add_option("--backend", backendUrl, "Play against the backend server at this address");
    run->add_option("--ca", backendCa, "Certificates that the backend server's must chain to (PEM)");
    run->add_flag("--digest", digest, "Print a digest of the final screen");
    CLI11_PARSE(cli, argc, argv);

    drive::DriveOptions options;
    if (std::sscanf(size.c_str(), "%dx%d", &options.game.width, &options.game.height) != 2) {
        std::cerr << "tilvaro-drive: --size takes WIDTHxHEIGHT\n";
        return 2;
    }
    options.game.home = home;
    options.game.seed = seed;
    options.game.language = language;
    options.game.scene = scene;
    options.draw = !noDraw;
    options.game.backendDown = backendDown;
    options.game.backendUrl = backendUrl;
    // Set only when given, so that the option's own default stays otherwise.
    if (!backendCa.empty()) options.game.backendCa = backendCa;

    std::ifstream in(script);
    if (!in) {
        std::cerr << "tilvaro-drive: cannot read " << script << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    drive::ParseResult parsed = drive::ParseScript(text.str());
    // Nothing has started yet, so a mistake on the last line is reported before any of the script
    // is played.
    if (!parsed.errors.empty()) {
        for (const auto& e : parsed.errors) std::cerr << script << ":" << e << "\n";
        return 2;
    }
    drive::Driver driver(options, std::cout);
    std::string error;
    if (!driver.Start(error)) {
        std::cerr << "tilvaro-drive: " << error << "\n";
        return 1;
    }
    int result = driver.Run(parsed.commands);
    // The digest describes the running game, so it must be taken before Finish closes it. It is
    // printed for a failed script too.
    if (digest) std::cout << "digest " << driver.Digest() << "\n";
    // Closing the game can log errors too (a teardown hook that throws); they count.
    const int closing = driver.Finish();
    // The script's own failure comes first; the closing result counts only after a run that held.
    return result != 0 ? result : closing;
}
