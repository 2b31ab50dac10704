/*
 * Registers the device for push and replaces the pending local reminder with a new one, whose text
 * is drawn at random. Each call restarts the 24-hour delay, so the reminder appears only after a
 * day without another call.
 */
#include "game/helper/NotificationHelper.h"

#include "engine/Json.h"
#include "game/app/Config.h"
#include "game/app/Language.h"
#include "game/helper/Quietly.h"
#include "platform/DeviceServices.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/services/PushService.h"

namespace game {
namespace {

constexpr int REMINDER_DELAY_SECONDS = 24 * 60 * 60;
constexpr int REMINDER_TEXTS = 3;

std::string reminderPayload() {
    // A draw of 0 to 2 becomes text 1 to 3. Body and title share the number, so they match.
    const std::string number = std::to_string(1 + platform::current().random().below(REMINDER_TEXTS));
    return engine::Json()
        .set("alertBody", Language::getText("pushBody_" + number))
        .set("alertAction", Language::getText("pushTitle_" + number))
        .set("soundName", "sound.caf")
        .set("badge", 1)
        .set("custom", engine::Json().set("a", "json"))
        .dump();
}

}  // namespace

void NotificationHelper::setUp() {
    platform::PushService* push = platform::current().services().push;
    if (!push || (Config::PLATFORM != Config::IOS && Config::PLATFORM != Config::ANDROID)) return;
    quietly([push] {
        push->deviceReady();
        push->registerForPush();
        // Clearing has to come before scheduling, or the new reminder would be removed as well.
        push->clearLocalNotifications();
        push->scheduleLocalNotification(REMINDER_DELAY_SECONDS, reminderPayload());
    });
}

}  // namespace game
