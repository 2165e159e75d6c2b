/*
 * Opens links by starting xdg-open as a child process without waiting for it. Open checks the
 * link, finds the program on PATH, spawns it and keeps its pid, and the next Open collects the
 * children that have ended.
 */
#include "platform/services/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "platform/base/Log.h"
#include "platform/services/ProgramPath.h"

extern char** environ;

namespace {

class XdgLinkOpener : public LinkOpener {
public:
    bool Open(const std::string& url) override {
        ReapFinished();
        if (!IsOpenableLink(url)) {
            Log::Warning("link refused: " + url);
            return false;
        }
        std::string program = FindOnPath("xdg-open");
        if (program.empty()) {
            Log::Warning("no xdg-open on PATH for " + url);
            return false;
        }
        // argv takes non-const characters, so the link is passed as a local copy.
        std::string argument = url;
        char* argv[] = {program.data(), argument.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
            Log::Warning("could not start xdg-open for " + url);
            return false;
        }
        running.push_back(pid);
        // True means only that xdg-open started; its exit status is not looked at.
        return true;
    }

private:
    // The opener ends by itself after handing the link on; collect it without waiting.
    void ReapFinished() {
        // waitpid gives 0 while the child still runs, which keeps its pid; an ended child or an
        // error gives another value and drops it. Uncollected children would stay as zombies.
        std::erase_if(running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
    }
    std::vector<pid_t> running;
};

std::unique_ptr<LinkOpener>& Installed() {
    static std::unique_ptr<LinkOpener> opener = std::make_unique<XdgLinkOpener>();
    return opener;
}

}  // namespace

bool IsOpenableLink(const std::string& url) {
    bool knownScheme = false;
    for (const char* scheme : {"mailto:", "market:", "https:"})
        if (url.rfind(scheme, 0) == 0 && url.size() > std::string(scheme).size()) knownScheme = true;
    if (!knownScheme) return false;
    // Unsigned, so bytes from 0x80 up, as in UTF-8 text, pass instead of comparing as negative.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

LinkOpener& Links() {
    return *Installed();
}

void InstallLinkOpener(std::unique_ptr<LinkOpener> opener) {
    Installed() = opener ? std::move(opener) : std::make_unique<XdgLinkOpener>();
}
