/*
 * Shows the entries of Global::notifications behind a bell in the top bar. Awake builds the bell
 * and the hidden panel; from then on Update follows the global list each frame, showing the bell
 * while there are entries and refilling the rows while the panel is open. Handlers therefore
 * change just the list or the panel's visibility, and the rest catches up at the next Update. A
 * press on a row closes the panel and Navigate sends the player to the matching screen through
 * UIMenu.
 */
#include "ui/UINotifications.h"

#include <vector>

#include "platform/engine/Scene.h"
#include "state/Global.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UIMenu.h"
#include "ui/UINotificationsSlot.h"
#include "ui/UITown.h"
#include "ui/WidgetHelpers.h"

namespace {

const Sprite panelPicture{"ui/panel.png"};
const Sprite bellPicture{"ui/notifications.png"};
const Sprite nullPicture{"ui/notification_null.png"};
constexpr float panelWidth = 500;

}  // namespace

UINotifications::UINotifications(Widget& parent) : parent(parent) {
    // The first instance keeps the singleton; a later one leaves it in place.
    if (!singleton) singleton = this;
}

UINotifications::~UINotifications() {
    if (singleton == this) singleton = nullptr;
}

void UINotifications::Awake() {
    spriteNull = &nullPicture;
    // Has to come before the listeners, which are attached to the buttons it creates.
    CreateWidgets();
    buttonOpen->onClick.AddSceneListener([this] { OnClickOpen(); });
    buttonCloseAll->onClick.AddSceneListener([this] { OnClickCloseAll(); });
    buttonClose->onClick.AddSceneListener([this] { OnClickClose(); });
}

void UINotifications::CreateWidgets() {
    buttonOpen = &field(parent.AddChild<Button>("buttonOpen"));
    buttonOpen->Place(472, 4, 56, 56);  // in the top bar, clear of the screens and the video gift
    buttonOpen->sprite = &bellPicture;
    buttonOpen->color = ScreenStyle::untinted;
    buttonOpen->SetActive(false);
    textAmount = &field(buttonOpen->AddChild<Text>("textAmount"));
    textAmount->Place(30, 30, 28, 28);
    textAmount->fontSize = 18;
    textAmount->color = ScreenStyle::lightText;

    panel = &field(parent.AddChild<Panel>("panel"));
    panel->Place(20, 156, panelWidth, 690);
    panel->background = &panelPicture;
    panel->raycastTarget = true;
    panel->SetActive(false);
    textTitle = &panel->AddChild<Text>("textTitle");
    textTitle->Place(20, 14, panelWidth - 100, 44);
    textTitle->fontSize = 28;
    textTitle->color = ScreenStyle::darkText;
    FixedText::Bind(*textTitle, "notifications.title");
    buttonClose = &field(panel->AddChild<Button>("buttonClose", "X"));
    buttonClose->Place(panelWidth - 68, 12, 48, 48);
    buttonClose->color = ScreenStyle::closeColor;
    buttonClose->label()->color = ScreenStyle::lightText;
    content = &field(panel->AddChild<Panel>("content"));
    // The list ends at 70 + 540 = 610, just above the button at 620; longer lists scroll inside
    // it.
    content->Place(10, 70, panelWidth - 20, 540);
    content->layout = PanelLayout::Vertical;
    content->spacing = 6;
    content->scrollable = true;
    // The template is as wide as the content panel, 500 - 20 = 480, so a row fills it.
    slotTemplate = UINotificationsSlot::CreateTemplate(panelWidth - 20);
    buttonCloseAll = &field(ScreenStyle::AddDialogButton(*panel, "buttonCloseAll", "", 620));
    FixedText::Bind(*buttonCloseAll->label(), "notifications.closeAll");
}

void UINotifications::Update(float /*dt*/) {
    const std::vector<Notifications>& list = Global::notifications;
    buttonOpen->SetActive(!list.empty());
    textAmount->text = std::to_string(list.size());
    if (!panel->activeSelf()) return;
    // Removing the last entry by its own button leaves nothing to show, so the panel closes by
    // itself.
    if (list.empty()) {
        panel->SetActive(false);
        return;
    }
    RefreshList();
}

void UINotifications::RefreshList() {
    const std::vector<Notifications>& list = Global::notifications;
    // Brings the rows in line with the entries first: the loop below takes child i for entry i.
    UIUtils::BalanceTemplates(*slotTemplate, static_cast<int>(list.size()), *content);
    for (size_t i = 0; i < list.size(); ++i) {
        // A copy, because the handlers below outlive this pass and the list may have changed by
        // the time one is pressed.
        const Notifications entry = list[i];
        UINotificationsSlot slot(*content->child(i));
        slot.image->sprite = entry.image ? entry.image : spriteNull;
        slot.text->text = entry.text.Compose();
        Extensions::SetListener(slot.buttonClose->onClick, [entry] {
            UIAudio::Click();
            std::vector<Notifications>& entries = Global::notifications;
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                // Looks the entry up by value, since an index could have shifted. Of two equal
                // entries just the first is removed, and the loop stops there because erase has
                // made the iterator invalid.
                if (*it != entry) continue;
                entries.erase(it);
                break;
            }
        });
        // Needs just the type. The panel is hidden before navigating so that it does not cover the
        // screen being opened; the entry stays in the list.
        Extensions::SetListener(slot.button->onClick, [this, type = entry.type] {
            UIAudio::Click();
            panel->SetActive(false);
            Navigate(type);
        });
    }
}

void UINotifications::Navigate(NotificationsType type) {
    UIMenu* menu = UIMenu::singleton;
    if (!menu) return;
    switch (type) {
        case NotificationsType::quest:
            menu->NotificationsQuest();
            // The menu opens the town screen first, then the town screen is told to handle the
            // quest itself.
            if (UITown::singleton) UITown::singleton->NotificationsQuest();
            break;
        case NotificationsType::building:
            menu->NotificationsBuilding();
            break;
        case NotificationsType::research:
            menu->NotificationsResearch();
            break;
        case NotificationsType::boosts:
            menu->NotificationsBoosts();
            break;
        case NotificationsType::people:
            menu->NotificationsHeroes();
            break;
        case NotificationsType::none:
        // These kinds have no screen to go to, so the press just closes the panel.
        case NotificationsType::resource:
            break;
    }
}

void UINotifications::OnClickOpen() {
    UIAudio::Click();
    // The rows are filled by the next Update, which skips them while the panel is hidden.
    panel->SetActive(true);
}

void UINotifications::OnClickCloseAll() {
    UIAudio::Click();
    // Drops all the entries at once; the bell disappears at the next Update.
    Global::notifications = {};
    panel->SetActive(false);
}

void UINotifications::OnClickClose() {
    UIAudio::Click();
    // The entries are kept, so the bell stays and the panel can be opened again.
    panel->SetActive(false);
}
