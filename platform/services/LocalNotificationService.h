#pragma once
// The device's local notifications as the game sees them: register the channels once, ask for a
// new notification (which may fail), fill in title, body and delivery time, and schedule it. The
// service shows it at that time, also when the game is not running. Nothing is cancelled.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Clock.h"

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    std::string channel;
    std::string title;
    std::string body;
    Clock::TimePoint fireTimeUtc;
};

class LocalNotificationService {
public:
    // Notifications that fall due while the game runs and the device shows no notifications of
    // its own reach the player through this, all that fell due in one frame together.
    using InGameDelivery = std::function<void(const std::vector<LocalNotification>&)>;

    virtual ~LocalNotificationService() = default;
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    // A blank notification on the first registered channel; none before Initialize.
    virtual std::optional<LocalNotification> CreateNotification() = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void SetInGameDelivery(InGameDelivery delivery) = 0;
    // Delivers what has fallen due (called every frame).
    virtual void Update() = 0;
};

// The service in use; an in-memory desktop stand-in unless another was installed.
LocalNotificationService& LocalNotifications();
void InstallLocalNotificationService(std::unique_ptr<LocalNotificationService> service);
