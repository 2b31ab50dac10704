/*
 * Works out which edition is running, how large its content is and which servers it uses, and
 * leaves the answers in static fields. `detect` must run first, as the other functions build on
 * its SCALE, VERSION and stored settings. `fitViewport` then replaces the design size in WIDTH and
 * HEIGHT with that of the real viewport.
 */
#include "game/app/Config.h"

#include <algorithm>

#include "game/app/DeploymentSettings.h"
#include "platform/Device.h"
#include "platform/PageBridge.h"
#include "platform/Platform.h"
#include "platform/Url.h"
#include "platform/Window.h"

namespace game {
namespace {

/// A device whose sides add up to less takes the smaller content.
constexpr float LARGE_SCREEN_SIDES = 3500;

DeploymentSettings deployment;

void detectInPage(const platform::PageBridge::Parameters& parameters) {
    // Only the exact text "true" sets a flag. Several may be set at once; PLATFORM then follows
    // the order of the branches below.
    const auto isSet = [&](const char* name) { return parameters.contains(name) && parameters.at(name) == "true"; };
    Config::IS_RUSSIA = isSet("rs");
    Config::IS_VANT = isSet("vt") || isSet("vt_auto");
    Config::IS_FACEBOOK = isSet("fb");
    if (Config::IS_RUSSIA) {
        Config::PLATFORM = parameters.contains("application_key") ? Config::OD : Config::VK;
    } else if (Config::IS_VANT) {
        Config::PLATFORM = isSet("vt") ? Config::VANT : Config::VANT_AUTO;
    } else {
        Config::PLATFORM = Config::IS_FACEBOOK ? Config::FACEBOOK : Config::TEST;
    }
    Config::VERSION = parameters.contains("v") ? std::optional(parameters.at("v")) : std::nullopt;
}

void detectOnDevice(const platform::DeviceFacts& facts) {
    const auto names = [&](const char* system) { return facts.description.find(system) != std::string::npos; };
    Config::IS_TMARKET = facts.turkishStore;
    Config::VERSION.reset();
    if (names("iOS")) {
        Config::PLATFORM = Config::IOS;
    } else if (names("Android")) {
        Config::PLATFORM = Config::IS_TMARKET ? Config::TMARKET : Config::ANDROID;
    } else {
        Config::PLATFORM = Config::TEST;
    }
}

}  // namespace

void Config::detect(platform::Platform& platform, DeploymentSettings settings) {
    // Whatever runs outside a page counts as mobile, even a system that is neither iOS nor
    // Android, whose PLATFORM is TEST.
    IS_MOBILE = platform.page() == nullptr;
    // Every flag is decided anew, so that no edition inherits one from an earlier run of the same program.
    IS_RUSSIA = IS_VANT = IS_FACEBOOK = IS_TMARKET = false;
    if (IS_MOBILE) {
        detectOnDevice(platform.device().facts());
    } else {
        detectInPage(platform.page()->parameters());
    }

    const platform::Window& window = platform.window();
    const platform::PixelSize size = IS_MOBILE || window.isFullScreen() ? window.screenSize() : window.size();
    // The longer side is always X, however the device is held.
    RESOLUTION_X = static_cast<float>(std::max(size.width, size.height));
    RESOLUTION_Y = static_cast<float>(std::min(size.width, size.height));
    // A device of 1920 by 1080 adds up to 3000 and gets 0.5; one of 2560 by 1440 adds up to 4000
    // and gets 1, as a page always does.
    SCALE = IS_MOBILE && RESOLUTION_X + RESOLUTION_Y < LARGE_SCREEN_SIDES ? 0.5F : 1;
    WIDTH = designWidth() * SCALE;
    HEIGHT = designHeight() * SCALE;

    // `settings` is moved from here, so the lines below read `deployment`.
    deployment = std::move(settings);
    CONTENT_SERVER_ADDRESS = (IS_RUSSIA ? deployment.partnerContentHost : deployment.contentHost) + scaleFolder();
    APPLICATION_SERVER_ADDRESS = deployment.applicationServer;
    APPLICATION_SERVER_IPS = deployment.gameServers;
    FACEBOOK_APP_ID = deployment.facebookAppId;
    IOS_ANALYTICS_ID = deployment.iosAnalyticsId;
    ANDROID_ANALYTICS_ID = deployment.androidAnalyticsId;
}

void Config::fitViewport(float viewportWidth, float viewportHeight) {
    // Taken from the design size and not from WIDTH, which an earlier call may have replaced.
    const float width = designWidth() * SCALE;
    const float height = designHeight() * SCALE;
    WIDTH = std::max(viewportWidth, 1.0F);
    HEIGHT = std::max(viewportHeight, 1.0F);
    // The larger ratio makes both sides fit. A design of 1000 by 600 in a viewport of 500 by 600
    // gives 2, thus 500 by 300 shown, GAP_X 0 and GAP_Y 150.
    RATIO = std::max(width / WIDTH, height / HEIGHT);
    GAP_X = std::max((WIDTH - width / RATIO) / 2, 0.0F);
    GAP_Y = std::max((HEIGHT - height / RATIO) / 2, 0.0F);
}

bool Config::halfDensityEnough(platform::PixelSize window) {
    // A buffer a pixel or so larger than the design area still draws it sharply from half the texels.
    constexpr float ROUNDING = 1.01F;
    const float pixelsPerDesignUnit =
        std::min(static_cast<float>(window.width) / designWidth(), static_cast<float>(window.height) / designHeight());
    return pixelsPerDesignUnit <= SCALE * ROUNDING;
}

const DeploymentSettings& Config::settings() {
    return deployment;
}

std::string Config::versionQuery() {
    return VERSION ? "?v=" + platform::url::encode(*VERSION) : "";
}

}  // namespace game
