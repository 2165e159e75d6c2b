#pragma once
// Push messages: local notifications on the game's one channel, telling the player with the game
// closed that a research is done. Where the device cannot show them (a desktop without a
// notification tool) they reach the player in-game once due, as a message and a notification.
#include <string>

#include "platform/base/Clock.h"
#include "platform/engine/Component.h"
#include "platform/services/LocalNotificationService.h"

class PushMessagesSystem : public Component {
public:
    static inline PushMessagesSystem* singleton = nullptr;
    static inline const NotificationChannel channel{"Sunridge", "Dustmere", "Dustmere"};

    explicit PushMessagesSystem(LocalNotificationService& service = LocalNotifications());
    ~PushMessagesSystem() override;

    void Awake() override;
    void Update(float dt) override;

    // Body text, delivered seconds from now (local time). Only while Global::showPushMessage.
    void CreateNotification(const std::string& text, float seconds);
    void CreateNotification(const std::string& title, const std::string& body, Clock::TimePoint localTime);

    std::string gameName = "Dustmere";  // the title of every push message

private:
    LocalNotificationService& service;
};
