#pragma once
// The automation script of --script: one command per line, '#' starts a comment line.
#include <string>
#include <vector>

struct ScriptCommand {
    enum class Kind {
        Click,
        Toggle,
        Slide,
        Choose,
        Tap,
        Drag,
        Scroll,
        Wait,
        Frames,
        Clock,
        Pause,
        Resume,
        Quit,
        Expect,
        Screenshot,
        Dump
    };
    enum class Property { Text, Shown, Interactable };

    Kind kind = Kind::Quit;
    int line = 0;
    std::string path;             // widget path, or the output file of screenshot/dump
    std::vector<double> numbers;  // the numeric arguments, in order
    bool on = false;              // toggle on|off, expect shown|interactable true|false
    Property property = Property::Text;
    std::string text;  // expect PATH text VALUE
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error;  // "FILE:LINE: message" for the first bad line; empty when all parsed
};

ScriptParse ParseScript(const std::string& fileName, const std::string& contents);
// Reads and parses the file; a file that cannot be read is an error naming it.
ScriptParse LoadScript(const std::string& fileName);
