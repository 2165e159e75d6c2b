#pragma once
// The one-line message shown over the game ("Completed research Fire"). It stays for a few
// seconds; a new message replaces the text and starts the time again. The panel does not take
// the pointer, so the map and menus under it keep working while it shows.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "ui/ScreenFields.h"

class UIInfo : public Component {
public:
    static inline UIInfo* singleton = nullptr;
    static constexpr float showSeconds = 3;

    // The panel goes under parent (the interface root of the game scene).
    explicit UIInfo(Widget& parent);
    ~UIInfo() override;

    void Awake() override;
    // Only while Global::showInfoPanel is on.
    void Show(const std::string& message);

    Panel* panel = nullptr;
    Text* text = nullptr;

private:
    Widget& parent;
    const ScreenFields field{*this, "UIInfo"};
};
