/*
 * Starts either the simulation or the game, once the command line has parsed and preparing the
 * content has returned no exit code.
 */
#include "app/CommandLine.h"
#include "app/ContentStartup.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    if (std::optional<int> exitCode = PrepareContent(*parsed.options)) return *exitCode;
    if (parsed.options->simulate) return RunSimulation(*parsed.options->simulate);
    return RunGame(*parsed.options);
}
