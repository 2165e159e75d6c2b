/*
 * Formats each message as one prefixed stderr line, subject to a minimum level, and passes the
 * unprefixed text to an optional listener.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace {
Log::Listener listener;
Log::Level printLevel = Log::Level::Info;

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return "";
        case Log::Level::Warning:
            return "warning: ";
        case Log::Level::Error:
            return "error: ";
    }
    return "";
}
}  // namespace

namespace Log {

void Write(Level level, std::string_view message) {
    // A string_view need not end in a null character, which %s requires; the listener also takes a
    // std::string.
    std::string line(message);
    if (level >= printLevel) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    if (listener) listener(level, line);
}

void SetListener(Listener newListener) {
    listener = std::move(newListener);
}

void SetPrintLevel(Level level) {
    printLevel = level;
}

}  // namespace Log
