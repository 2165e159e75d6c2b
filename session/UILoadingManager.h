#pragma once
// The loading scene: starts the analytics, reads the settings and the saved game, waits a
// moment on the title and then loads the game scene while the bar fills.
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "ui/ScreenFields.h"

class UILoadingManager : public Component {
public:
    void Awake() override;

    float delayTimeBeforeLoading = 2;
    Image* imageLoading = nullptr;

private:
    void BuildScreen();
    Routine Load();

    const ScreenFields field{*this, "UILoadingManager"};
};
