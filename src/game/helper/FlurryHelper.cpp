/*
 * Picks the iOS or the Android key once the edition is known to be mobile and the service present,
 * then starts the session inside quietly, so a std::exception from it goes no further.
 */
#include "game/helper/FlurryHelper.h"

#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/helper/Quietly.h"
#include "platform/DeviceServices.h"
#include "platform/Platform.h"
#include "platform/services/Analytics.h"

namespace game {

void FlurryHelper::startSession() {
    platform::Flurry* flurry = platform::current().services().flurry;
    if (!Config::IS_MOBILE || !flurry) return;
    const DeploymentSettings& settings = Config::settings();
    const std::string& key = Config::PLATFORM == Config::IOS ? settings.iosFlurryKey : settings.androidFlurryKey;
    quietly([&] { flurry->startSession(key); });
}

}  // namespace game
