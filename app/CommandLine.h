#pragma once
// The game's command line, parsed once at start.
#include <optional>
#include <string>

#include "app/Simulator.h"

struct LaunchOptions {
    std::string dataDir;    // empty: $XDG_DATA_HOME/dustmere
    std::string assetsDir;  // empty: the assets folder beside the executable
    std::optional<uint64_t> seed;
    int width = 540;
    int height = 960;
    std::string systemLanguage;  // empty: taken from the environment
    bool headless = false;
    std::string scriptFile;
    bool checkContent = false;
    std::string checkContentDir;  // empty: the assets folder in use
    std::optional<SimulationOptions> simulate;  // `dustmere simulate ...`
};

struct ParseResult {
    std::optional<LaunchOptions> options;  // empty when the program should exit
    int exitCode = 0;
};

ParseResult ParseCommandLine(int argc, char** argv);
