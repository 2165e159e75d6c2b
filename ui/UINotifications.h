#pragma once
// The in-game notifications: a counter button with the number waiting, and a list of them, each
// with its picture and text, a close button, and a tap that leads to the matching screen.
#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"
#include "ui/ScreenFields.h"

class UINotifications : public Component {
public:
    static inline UINotifications* singleton = nullptr;

    explicit UINotifications(Widget& parent);
    ~UINotifications() override;

    void Awake() override;
    void Update(float dt) override;

    Panel* panel = nullptr;
    Panel* content = nullptr;
    std::unique_ptr<Panel> slotTemplate;
    const Sprite* spriteNull = nullptr;
    Button* buttonOpen = nullptr;
    Text* textAmount = nullptr;
    Button* buttonCloseAll = nullptr;
    Button* buttonClose = nullptr;
    Text* textTitle = nullptr;

private:
    void CreateWidgets();
    void RefreshList();
    static void Navigate(NotificationsType type);
    void OnClickOpen();
    void OnClickCloseAll();
    void OnClickClose();

    Widget& parent;
    const ScreenFields field{*this, "UINotifications"};
};
