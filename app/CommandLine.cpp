/*
 * Binds the program's options and the simulate subcommand to plain variables with CLI11, parses
 * argv once, and then settles what a binding alone cannot express. The seed, the size text and the
 * simulation's options go through locals and reach the result only after a parse that succeeded. A
 * result without options tells the caller to end the process with the exit code beside it, which
 * covers help and version as well as bad input.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <regex>

ParseResult ParseCommandLine(int argc, char** argv) {
    LaunchOptions options;
    CLI::App app{"Dustmere: an idle town-building game"};
    app.set_version_flag("--version", std::string("dustmere ") + DUSTMERE_VERSION);
    app.add_option("--data-dir", options.dataDir,
                   "Folder of the saved game (default $XDG_DATA_HOME/dustmere)")
        ->type_name("DIR");
    app.add_option("--assets", options.assetsDir,
                   "Folder of the game's assets (default: the game's own, found from the executable's folder)")
        ->type_name("DIR");
    uint64_t seed = 0;
    auto* seedOption =
        app.add_option("--seed", seed, "Seed of the random numbers, for repeatable runs")->type_name("N");
    std::string size;
    app.add_option("--size", size, "Window size WxH (default 540x960)")->type_name("WxH");
    app.add_option("--system-language", options.systemLanguage,
                   "Language code the first start takes as the system's (for example ru, en)")
        ->type_name("CODE");
    app.add_flag("--headless", options.headless, "Run without a display and without sound");
    app.add_option("--script", options.scriptFile, "Drive the game with the automation commands of FILE")
        ->type_name("FILE");
    // The folder is optional, so a bare --check-content leaves no name to go by; whether the check
    // was asked for is read from the option's count after the parse.
    auto* check = app.add_option("--check-content", options.checkContentDir,
                                 "Check the content (of DIR, default the assets in use) and exit")
                      ->expected(0, 1)
                      ->type_name("[DIR]");
    // Kept as a pointer so that --import-save can exclude it: a command line with both is a parse
    // error.
    auto* exportSave = app.add_option("--export-save", options.exportSaveFile,
                                      "Write the saved town as a save code to FILE and exit")
                           ->type_name("FILE");
    app.add_option("--import-save", options.importSaveFile,
                   "Replace the saved town with the save code in FILE (the current one is backed up) and exit")
        ->type_name("FILE")
        ->excludes(exportSave);
    SimulationOptions simulation;
    CLI::App* simulate = app.add_subcommand(
        "simulate", "Play a new town headless by a scripted player and write its timeline, plot data and summary");
    simulate->add_option("--hours", simulation.hours, "Most play time to run, in hours (default 5)")
        ->type_name("H")
        ->check(CLI::PositiveNumber);
    simulate->add_option("--out", simulation.outDir, "Folder of the results (default ./simulation)")->type_name("DIR");
    simulate->add_option("--seed", simulation.seed, "Seed of the run (default 1)")->type_name("N");
    simulate
        ->add_option("--until-chapter-end", simulation.untilChapterEnd,
                     "Stop once the last quest of chapter N is met, unclaimed; the town stays in DIR/save")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help and --version too; exit prints the fitting text and returns 0
        // for those two, a nonzero code for a real error.
        return {std::nullopt, app.exit(e)};
    }
    options.checkContent = check->count() > 0;
    if (simulate->parsed()) {
        // --assets is an option of the main command, so the subcommand gets its folder by this
        // copy.
        simulation.assetsDir = options.assetsDir;
        options.simulate = simulation;
    }
    // Going by the count keeps --seed 0 a real seed; without the option the field stays empty.
    if (seedOption->count() > 0) options.seed = seed;
    if (!size.empty()) {
        std::smatch match;
        // The whole text must match, and at most five digits a side keep std::stoi from
        // overflowing: "540x960" gives 540 and 960, while "540X960", "5x960" and "540x960 " are
        // refused.
        if (!std::regex_match(size, match, std::regex(R"((\d{2,5})x(\d{2,5}))"))) {
            std::fprintf(stderr, "--size: expected WxH, for example 540x960, got \"%s\"\n", size.c_str());
            return {std::nullopt, 2};
        }
        options.width = std::stoi(match[1]);
        options.height = std::stoi(match[2]);
    }
    return {options, 0};
}
