/*
 * Turns a text and a delay into a local notification with a UTC due time and hands it to the
 * service. Awake sets up the channel and the in-game delivery, and Update drives the service. Only
 * the first instance, the singleton, installs that delivery and removes it again.
 */
#include "ui/PushMessagesSystem.h"

#include <chrono>

#include "state/Global.h"
#include "ui/PlayerMessages.h"
#include "ui/UIInfo.h"

PushMessagesSystem::PushMessagesSystem(LocalNotificationService& service) : service(service) {
    if (!singleton) singleton = this;
}

PushMessagesSystem::~PushMessagesSystem() {
    if (singleton != this) return;
    singleton = nullptr;
    // An empty handler ends in-game delivery together with the system that set it up.
    service.SetInGameDelivery({});
}

void PushMessagesSystem::Awake() {
    if (singleton != this) return;
    service.Initialize({channel});
    // A burst (a long time away) is one line on the panel, not one panel per message.
    service.SetInGameDelivery([](const std::vector<LocalNotification>& due) {
        for (const LocalNotification& notification : due)
            // Written when it was sent, maybe delivered by the desktop meanwhile: it stays so.
            Global::AddNotification({nullptr, notification.body, NotificationsType::none});
        if (!UIInfo::singleton || due.empty()) return;
        UIInfo::singleton->Show(due.size() == 1 ? due.front().body
                                                : PlayerMessages::MessagesArrived(due.size()));
    });
}

void PushMessagesSystem::Update(float /*dt*/) {
    service.Update();
}

void PushMessagesSystem::CreateNotification(const std::string& text, float seconds) {
    if (!Global::showPushMessage) return;
    // Going through double seconds keeps fractions: 1.5 stays one and a half seconds instead of
    // being cut to 1.
    const auto delay =
        std::chrono::duration_cast<Clock::TimePoint::duration>(std::chrono::duration<double>(seconds));
    CreateNotification(gameName, text, Clock::LocalNow() + delay);
}

void PushMessagesSystem::CreateNotification(const std::string& title, const std::string& body,
                                            Clock::TimePoint localTime) {
    std::optional<LocalNotification> notification = service.CreateNotification();
    if (!notification) return;
    notification->title = title;
    notification->body = body;
    // The service wants UTC: at an offset of +2 hours, 15:00 local is stored as 13:00.
    notification->fireTimeUtc = localTime - Clock::UtcOffset();
    service.Schedule(*notification);
}
