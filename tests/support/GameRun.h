#pragma once
// The real game binary, run on a script in a test's temp folder: the script is script.txt there,
// the save goes to data/ and everything the game prints to output.txt.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/TempDir.h"

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// environment is prefixed to the command (for example "env -u DISPLAY"); binary is the game to
// run (a copy of it beside its own assets, for one another user must reach).
inline RunResult RunGame(const TempDir& temp, const std::string& script,
                         const std::string& arguments = "--headless", const std::string& environment = "",
                         const std::string& binary = DUSTMERE_BINARY) {
    TempDir::WriteBytes(temp.File("script.txt"), script);
    const std::string outputFile = temp.File("output.txt");
    const std::string command = "cd '" + temp.path + "' && " + environment + " '" + binary + "' " +
                                arguments + " --data-dir '" + temp.File("data") +
                                "' --script script.txt > '" + outputFile + "' 2>&1";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempDir::ReadBytes(outputFile)};
}

// `dustmere simulate` with its results in the temp folder (the town in save/) and what it prints
// in output.txt; returns its exit status as std::system gives it.
inline int Simulate(const TempDir& temp, const std::string& arguments) {
    const std::string command = "'" + std::string(DUSTMERE_BINARY) + "' simulate --out '" + temp.path + "' " +
                                arguments + " > '" + temp.File("output.txt") + "' 2>&1";
    return std::system(command.c_str());
}
