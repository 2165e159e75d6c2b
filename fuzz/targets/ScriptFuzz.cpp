// An automation script of any bytes: parsed into commands, or refused at its first bad line with
// "FILE:LINE: message".
#include <string>

#include "app/ScriptParser.h"
#include "fuzz/targets/FuzzTargets.h"

namespace FuzzTargetsOf {

void Script(const uint8_t* data, std::size_t size) {
    const ScriptParse parse = ParseScript("fuzz.txt", std::string(reinterpret_cast<const char*>(data), size));
    if (!parse.error.empty() && parse.error.rfind("fuzz.txt:", 0) != 0)
        FuzzSupport::Broken("a refusal that does not name the file and line");
}

}  // namespace FuzzTargetsOf
