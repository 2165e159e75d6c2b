#include "ui/PushMessagesSystem.h"

#include <chrono>

#include "state/Global.h"
#include "ui/UIInfo.h"

PushMessagesSystem::PushMessagesSystem(LocalNotificationService& service) : service(service) {
    if (!singleton) singleton = this;
}

PushMessagesSystem::~PushMessagesSystem() {
    if (singleton != this) return;
    singleton = nullptr;
    service.SetInGameDelivery({});
}

void PushMessagesSystem::Awake() {
    if (singleton != this) return;
    service.Initialize({channel});
    service.SetInGameDelivery([](const LocalNotification& notification) {
        if (UIInfo::singleton) UIInfo::singleton->Show(notification.body);
        Global::AddNotification({nullptr, notification.body, NotificationsType::none});
    });
}

void PushMessagesSystem::Update(float /*dt*/) {
    service.Update();
}

void PushMessagesSystem::CreateNotification(const std::string& text, float seconds) {
    if (!Global::showPushMessage) return;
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
    notification->fireTimeUtc = localTime - Clock::UtcOffset();
    service.Schedule(*notification);
}
