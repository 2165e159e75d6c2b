#pragma once
// The prayer badge of the main interface: while a prayer is in force it says what it speeds up.
// It lies under the screens, so it shows over the map only.
#include "platform/engine/Component.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "ui/ScreenFields.h"

class UIBonuses : public Component {
public:
    explicit UIBonuses(Widget& parent);

    void Awake() override;
    void Update(float dt) override;

    Panel* slotPray = nullptr;
    Text* textInfo = nullptr;

private:
    Widget& parent;
    const ScreenFields field{*this, "UIBonuses"};
};
