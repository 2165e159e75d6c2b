/*
 * Turns the text of a script into commands, so that a mistake is found before any command runs.
 * ParseScript cuts the text into lines and words, finds the first word in the table of shapes and
 * lets Fill check the rest against that shape. Parsing stops at the first bad line, but the
 * commands before it stay in the result, so a caller must look at the error first. The counts and
 * limits kept here are what the runner relies on when it indexes and casts the numbers.
 */
#include "app/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

namespace {
using Kind = ScriptCommand::Kind;

// What follows the command word: a widget path, a file with a required extension, numbers.
struct Shape {
    Kind kind;
    bool path = false;
    // An exact count, not a minimum: drag takes four numbers and a fifth is refused.
    int numbers = 0;
    const char* usage = "";
    const char* extension = nullptr;  // set: the argument is an output file of this type
};

// A new command needs a row here and a case in ScriptRunner::Execute. Toggle and expect have 0
// numbers because Fill reads their last words itself and returns before numbers are counted.
const std::map<std::string, Shape, std::less<>>& Shapes() {
    static const std::map<std::string, Shape, std::less<>> shapes = {
        {"click", {Kind::Click, true, 0, "click PATH"}},
        {"toggle", {Kind::Toggle, true, 0, "toggle PATH on|off"}},
        {"slide", {Kind::Slide, true, 1, "slide PATH VALUE"}},
        {"choose", {Kind::Choose, true, 1, "choose PATH INDEX"}},
        {"tap", {Kind::Tap, false, 2, "tap X Y"}},
        {"drag", {Kind::Drag, false, 4, "drag X1 Y1 X2 Y2"}},
        {"scroll", {Kind::Scroll, false, 1, "scroll N"}},
        {"wait", {Kind::Wait, false, 1, "wait SECONDS"}},
        {"frames", {Kind::Frames, false, 1, "frames N"}},
        {"clock", {Kind::Clock, false, 1, "clock +SECONDS"}},
        {"pause", {Kind::Pause, false, 0, "pause"}},
        {"resume", {Kind::Resume, false, 0, "resume"}},
        {"quit", {Kind::Quit, false, 0, "quit"}},
        {"expect", {Kind::Expect, true, 0, "expect PATH text|shown|interactable VALUE"}},
        {"screenshot", {Kind::Screenshot, false, 0, "screenshot FILE.png", ".png"}},
        {"dump", {Kind::Dump, false, 0, "dump FILE.json", ".json"}},
    };
    return shapes;
}

// Splitting at white space means that paths and file names cannot contain spaces; only the value
// of an expected text can.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Unlike std::stod, from_chars ignores the locale and takes no leading plus. The whole word must
// be used up, so "5s" fails, and "inf" and "nan", which it does accept, are turned away by the
// isfinite test.
std::optional<double> Number(std::string_view word) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The largest size a number of the command may have. Time stays within what the game clock can
// hold; positions and amounts stay well inside a float.
double Largest(Kind kind) {
    constexpr double week = 7 * 24 * 3600;
    switch (kind) {
        case Kind::Wait:
            return week;
        case Kind::Frames:
            // 604800 seconds times 60, so at most 36288000 frames.
            return week * 60;
        case Kind::Clock:
            return 100 * 365 * 24 * 3600.0;  // a hundred years away
        case Kind::Choose:
            // The runner casts the index to int, so nothing larger may pass.
            return std::numeric_limits<int32_t>::max();
        default:
            return 1e6;
    }
}

std::string LimitText(double limit) {
    // std::to_string of a double would add six decimals; the cast prints 604800 instead of
    // 604800.000000.
    return std::to_string(static_cast<long long>(limit));
}

bool EndsWith(const std::string& text, std::string_view suffix) {
    // Strictly longer, so a bare ".png" is no file name; the comparison minds case, so "a.PNG" is
    // refused.
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The value of "expect PATH text VALUE": the rest of the line as written; quotes keep spaces
// at the ends or allow an empty value.
std::string TextValue(const std::string& line, const std::vector<std::string>& words) {
    size_t at = 0;
    // Steps over the command, the path and "text" where they stand in the line, each search
    // starting behind the word before, so the spacing inside the value survives. The caller makes
    // sure of a fourth word, so something is left to trim.
    for (int i = 0; i < 3; ++i) at = line.find(words[i], at) + words[i].size();
    std::string rest = line.substr(at);
    rest.erase(0, rest.find_first_not_of(" \t"));
    rest.erase(rest.find_last_not_of(" \t") + 1);
    // The size test keeps a lone quote from counting as a pair. A value written as "Level 2 " in
    // quotes keeps its last space.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    return rest;
}

// Fills the command from the words; returns the problem, or an empty string.
std::string Fill(const Shape& shape, const std::string& line, const std::vector<std::string>& words,
                 ScriptCommand& command) {
    const std::string usage = std::string("expected \"") + shape.usage + "\"";
    // Index of the first word not yet used: 1, or 2 once a path has been taken.
    size_t next = 1;
    if (shape.path) {
        if (words.size() < 2) return usage;
        command.path = words[next++];
    }
    if (shape.extension) {
        // The file name travels in the path field, and these commands return here without reaching
        // the number checks.
        if (words.size() != 2) return usage;
        if (!EndsWith(words[1], shape.extension))
            return std::string("the file name must end in ") + shape.extension + ", got \"" + words[1] + "\"";
        command.path = words[1];
        return "";
    }
    switch (shape.kind) {
        case Kind::Toggle:
            if (words.size() != 3 || (words[2] != "on" && words[2] != "off")) return usage;
            command.on = words[2] == "on";
            return "";
        case Kind::Expect: {
            if (words.size() < 3) return usage;
            const std::string& property = words[2];
            if (property == "text") {
                command.property = ScriptCommand::Property::Text;
                // With no fourth word the expected text is empty, the same as writing two quotes.
                command.text = words.size() > 3 ? TextValue(line, words) : "";
                return "";
            }
            if (property != "shown" && property != "interactable")
                return "unknown property \"" + property + "\" (expected text, shown or interactable)";
            command.property =
                property == "shown" ? ScriptCommand::Property::Shown : ScriptCommand::Property::Interactable;
            if (words.size() != 4 || (words[3] != "true" && words[3] != "false"))
                return "expected true or false after " + property;
            command.on = words[3] == "true";
            return "";
        }
        default:
            break;
    }
    // Slide has a path and one number, so 2 + 1 = 3 words; pause has neither, so exactly 1.
    if (words.size() != next + static_cast<size_t>(shape.numbers)) return usage;
    for (; next < words.size(); ++next) {
        std::string_view word = words[next];
        if (shape.kind == Kind::Clock) {
            // The plus is required and then cut off, as Number would refuse it. "+-5" gets through
            // this step as -5 and is stopped by the test for negative values below.
            if (word.empty() || word[0] != '+')
                return "expected a time forward such as +3600, got \"" + words[next] + "\"";
            word.remove_prefix(1);
        }
        std::optional<double> value = Number(word);
        if (!value) return "\"" + words[next] + "\" is not a number";
        command.numbers.push_back(*value);
    }
    for (size_t i = 0; i < command.numbers.size(); ++i) {
        const double limit = Largest(shape.kind);
        // The numbers are the last words of the line, which leads back to the word to quote: for
        // the second number of a drag, 5 words - 4 numbers + 1 gives words[2]. The absolute value
        // limits both directions.
        if (std::fabs(command.numbers[i]) > limit)
            return "\"" + words[words.size() - command.numbers.size() + i] + "\" is out of range (at most " +
                   LimitText(limit) + ")";
    }
    const bool wholeCount = shape.kind == Kind::Frames || shape.kind == Kind::Choose;
    const bool notNegative = wholeCount || shape.kind == Kind::Wait || shape.kind == Kind::Clock;
    if (!command.numbers.empty()) {
        // The kinds these two rules cover take a single number, so the first number and the last
        // word belong together. Coordinates, slide values and scroll amounts may be negative or
        // fractional.
        const double value = command.numbers.front();
        if (notNegative && value < 0) return "\"" + words.back() + "\" must not be negative";
        if (wholeCount && value != std::floor(value))
            return "\"" + words.back() + "\" must be a whole number";
    }
    return "";
}
}  // namespace

ScriptParse ParseScript(const std::string& fileName, const std::string& contents) {
    ScriptParse result;
    std::istringstream in(contents);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted too, so the number in a message matches the one in
        // an editor.
        ++lineNumber;
        // A script with Windows line ends would otherwise carry the carriage return into an
        // expected text, whose trimming removes only spaces and tabs.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> words = Words(line);
        // The mark counts only at the start of the first word; a '#' further along belongs to the
        // arguments.
        if (words.empty() || words[0][0] == '#') continue;
        const std::string where = fileName + ":" + std::to_string(lineNumber) + ": ";
        auto shape = Shapes().find(words[0]);
        if (shape == Shapes().end()) {
            result.error = where + "unknown command \"" + words[0] + "\"";
            return result;
        }
        ScriptCommand command;
        command.kind = shape->second.kind;
        command.line = lineNumber;
        if (std::string problem = Fill(shape->second, line, words, command); !problem.empty()) {
            result.error = where + problem;
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

ScriptParse LoadScript(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) return {{}, fileName + ": cannot read the script"};
    std::ostringstream contents;
    contents << file.rdbuf();
    // An empty file is no error: it yields an empty list of commands.
    return ParseScript(fileName, contents.str());
}
