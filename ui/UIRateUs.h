#pragma once
// The rate prompt: a link to the store page, one to the support mail and a button to close it.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Panel.h"
#include "state/content/SceneData.h"
#include "ui/DialogQueue.h"
#include "ui/ScreenFields.h"

// From assets/scenes/game/UIRateUs.json: the two link settings.
struct UIRateUsSceneData {
    std::string supportAddress;
    std::string packageIdentifier;
};

class UIRateUs : public Component {
public:
    static inline UIRateUs* singleton = nullptr;
    static inline UIRateUsSceneData sceneData;
    static void ReadSceneData(SceneData& data);

    explicit UIRateUs(Widget& parent);
    ~UIRateUs() override;

    void Awake() override;

    // Opens the panel; the one offered by itself waits for a quiet moment.
    void Show(DialogQueue::When when = DialogQueue::When::next);
    void sendEmail();
    void Rate();
    void Close();

    // In the player's language; the name stays the one scripts and tests know.
    Panel* panelRateUsEng = nullptr;

private:

    Widget& parent;
    const ScreenFields field{*this, "UIRateUs"};
};
