#pragma once
// The debug log: plain lines on stderr. Nothing in the game depends on it; tests may listen.
#include <functional>
#include <string>
#include <string_view>

namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

// While a listener is set, every line goes to it as well; an empty function removes it.
using Listener = std::function<void(Level, const std::string&)>;
void SetListener(Listener listener);

// Lines below this level are not printed (listeners still get them). Default: Info.
void SetPrintLevel(Level level);

}  // namespace Log
