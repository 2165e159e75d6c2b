#pragma once
// The system clipboard's text. Until the window installs the desktop's own (and in headless
// runs and tests), a clipboard inside the process stands in.
#include <functional>
#include <string>

struct ClipboardAccess {
    std::function<bool(const std::string&)> set;  // false when the text could not be placed
    std::function<std::string()> get;
};

bool SetClipboardText(const std::string& text);
std::string ClipboardText();
// An empty access puts the in-process clipboard back.
void InstallClipboard(ClipboardAccess access);
