#pragma once

#include <string>

namespace platform {

/// The device's push and local notifications. Any call may throw.
class PushService {
public:
    virtual ~PushService() = default;

    virtual void deviceReady() = 0;
    virtual void registerForPush() = 0;
    virtual void clearLocalNotifications() = 0;
    virtual void scheduleLocalNotification(int secondsAhead, const std::string& jsonPayload) = 0;
};

}  // namespace platform
