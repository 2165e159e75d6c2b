/*
 * Holds the one notification service in use and creates the desktop one on demand, so installing a
 * null pointer makes the next LocalNotifications call start with a new one.
 */
#include "platform/services/LocalNotificationService.h"

#include "platform/services/DesktopLocalNotifications.h"

namespace {
std::unique_ptr<LocalNotificationService>& Installed() {
    static std::unique_ptr<LocalNotificationService> service;
    return service;
}
}  // namespace

LocalNotificationService& LocalNotifications() {
    auto& service = Installed();
    if (!service) service = std::make_unique<DesktopLocalNotifications>();
    return *service;
}

void InstallLocalNotificationService(std::unique_ptr<LocalNotificationService> service) {
    Installed() = std::move(service);
}
