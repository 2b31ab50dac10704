/*
 * Starts the tracker once, on construction, and forwards actions, pages and exceptions to it. Each
 * call is wrapped in quietly, so a failing report does not disturb the caller.
 */
#include "game/helper/AnalyticsHelper.h"

#include "game/app/Config.h"
#include "game/helper/Quietly.h"
#include "platform/DeviceServices.h"
#include "platform/Platform.h"
#include "platform/services/Analytics.h"

namespace game {

AnalyticsHelper::AnalyticsHelper() {
    platform::Analytics* service = platform::current().services().analytics;
    const std::string& id = Config::PLATFORM == Config::IOS ? Config::IOS_ANALYTICS_ID : Config::ANDROID_ANALYTICS_ID;
    // The pointer is kept only if startTracker did not throw, so the null checks below cover both
    // a missing service and a failed start.
    if (service && quietly([&] { service->startTracker(id); })) _tracker = service;
}

void AnalyticsHelper::logAction(std::string_view category, std::string_view action) {
    if (_tracker) quietly([&] { _tracker->sendEvent(category, action); });
}

void AnalyticsHelper::logPage(std::string_view name) {
    if (_tracker) quietly([&] { _tracker->sendScreenView(name); });
}

void AnalyticsHelper::logException(std::string_view description) {
    if (_tracker) quietly([&] { _tracker->sendException(description, false); });
}

}  // namespace game
