/*
 * Routes clipboard text to the installed access, or to a string held in the process while none is
 * installed.
 */
#include "platform/services/Clipboard.h"

namespace {

std::string inProcessText;
ClipboardAccess installed;

}  // namespace

bool SetClipboardText(const std::string& text) {
    if (installed.set) return installed.set(text);
    inProcessText = text;
    return true;
}

std::string ClipboardText() {
    return installed.get ? installed.get() : inProcessText;
}

void InstallClipboard(ClipboardAccess access) {
    installed = std::move(access);
    // An access with only one half is dropped whole, so writing and reading use the same
    // clipboard.
    if (!installed.set || !installed.get) installed = {};
}
