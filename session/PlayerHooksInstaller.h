#pragma once
// Installs the rules' hooks to the game scene's screens when the scene wakes, and puts back the
// hooks it replaced when it goes. Added after the quest screen and before the session start,
// which already takes up the next story quest. A test scene adds it as the game scene does.
#include "platform/engine/Component.h"
#include "state/PlayerHooks.h"

class PlayerHooksInstaller : public Component {
public:
    ~PlayerHooksInstaller() override;
    void Awake() override;

private:
    bool installed = false;
    PlayerHooks::Hooks replaced;
};
