#pragma once
// Drives the running game with the commands of an automation script. Game time moves in fixed
// frames of 1/60 s as fast as the machine runs them, and the wall clock moves with it.
#include <string>
#include <vector>

#include "app/ScriptParser.h"

class Desktop;

class ScriptRunner {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    // desktop draws the screenshots; without one (tests) a screenshot is an error.
    ScriptRunner(std::string fileName, Desktop* desktop);

    // Runs every command, then quits the game through its quit path. 0 when all went well;
    // 1 at the first failure, with "FILE:LINE: message" in error() (and the game quit as well).
    int Run(const std::vector<ScriptCommand>& commands);
    const std::string& error() const { return error_; }

private:
    // Empty when the command did what it says; otherwise why not.
    std::string Execute(const ScriptCommand& command);
    std::string Expect(const ScriptCommand& command);
    std::string Screenshot(const std::string& file);
    std::string Dump(const std::string& file);
    void RunFrames(long long count);
    void Pointer(const std::vector<double>& from, const std::vector<double>& to);

    std::string fileName;
    Desktop* desktop;
    std::string error_;
    bool paused = false;
    bool quit = false;
    bool interrupted = false;  // a quit signal or the window closed
};
