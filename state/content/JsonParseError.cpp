/*
 * Turns the byte position of a failed JSON parse into a line and column and puts the parser's own
 * reason after it. The position is counted in the text passed in, so that must be the text that
 * was parsed.
 */
#include "state/content/JsonParseError.h"

#include <algorithm>

namespace {

std::string PositionOf(const std::string& text, size_t byte) {
    size_t offset = std::min(byte > 0 ? byte - 1 : 0, text.size());
    size_t line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
    size_t lineStart = text.rfind('\n', offset == 0 ? std::string::npos : offset - 1);
    size_t column = offset - (lineStart == std::string::npos || offset == 0 ? 0 : lineStart + 1) + 1;
    if (offset == 0) column = 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's text without its "[json.exception...] parse error at ...: " prefix.
std::string ParseErrorReason(const std::string& what) {
    size_t at = what.find("parse error");
    size_t colon = at == std::string::npos ? std::string::npos : what.find(": ", at);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::string JsonParseErrorText(const std::string& text, const nlohmann::json::parse_error& error) {
    return PositionOf(text, error.byte) + ": " + ParseErrorReason(error.what());
}
