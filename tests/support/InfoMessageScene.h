#pragma once
// A game scene holding only the info message panel, so a test can read the last message that
// UIInfo showed. The engine is reset when the scene goes.
#include <string>

#include "platform/engine/Engine.h"
#include "session/PlayerHooksInstaller.h"
#include "ui/UIInfo.h"

class InfoMessageScene {
public:
    InfoMessageScene() {
        Engine::Reset();
        Scene& scene = Engine::NewScene("Game");
        info = &scene.Add<UIInfo>(scene.canvas().root());
        scene.Add<PlayerHooksInstaller>();
        Engine::Frame(1.0f / 60);  // wakes the panel
    }
    ~InfoMessageScene() { Engine::Reset(); }
    InfoMessageScene(const InfoMessageScene&) = delete;
    InfoMessageScene& operator=(const InfoMessageScene&) = delete;

    // The text on the panel; "" when nothing was shown.
    std::string Message() const { return info->text->text; }

private:
    UIInfo* info = nullptr;
};
