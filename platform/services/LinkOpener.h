#pragma once
// Opening a link outside the game (the store page, the support mail). Only the schemes the game
// uses are opened, and the link is handed to the desktop's opener as one argument, never
// through a shell, so a link's text cannot turn into a command.
#include <memory>
#include <string>

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False when the link was refused or could not be handed over.
    virtual bool Open(const std::string& url) = 0;
};

// mailto:, market: and https: links without spaces or control characters.
bool IsOpenableLink(const std::string& url);

// The opener in use: xdg-open on the desktop unless another was installed (nullptr puts it back).
LinkOpener& Links();
void InstallLinkOpener(std::unique_ptr<LinkOpener> opener);
