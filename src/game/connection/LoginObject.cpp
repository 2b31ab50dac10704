/*
 * Puts together the login message from the state that the `AppShell` holds. `editionLogin` picks
 * the account type and its credentials by platform, and `makeLoginObject` adds what does not
 * depend on that type: the device's id and the platform's number.
 */
#include "game/connection/LoginObject.h"

#include "game/app/AppShell.h"
#include "game/app/Config.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Url.h"

namespace game {
namespace {

net::TypedMap loginOfType(std::string_view type) {
    return net::TypedMap().setString("type", type);
}

net::TypedMap russianLogin() {
    const auto& profile = AppShell::myProfile;
    // Within the Russian edition, every platform but `OD` logs in as "vk".
    const bool isOk = Config::PLATFORM == Config::OD;
    return loginOfType(isOk ? "od" : "vk")
        .setString("gender", profile.isMan ? "1" : "0")
        .setString("bday", profile.BirthDate)
        .setString("id", profile.Uid)
        .setString("name", platform::url::encodeWhole(profile.FirstName + " " + profile.LastName))
        .setString("image", isOk ? profile.PicBig : profile.PicMedium);
}

// The first match decides, so the order counts. A device with an access token logs in with it;
// without one it falls through, down to the guest login if no other case fits. In a Facebook page
// a missing token is sent as an empty string.
net::TypedMap editionLogin() {
    const bool inPage = platform::current().page() != nullptr;
    if (inPage && Config::IS_RUSSIA) return russianLogin();
    if ((inPage && Config::PLATFORM == Config::FACEBOOK) || (Config::IS_MOBILE && AppShell::accessToken)) {
        return loginOfType("fb").setString("token", AppShell::accessToken.value_or(""));
    }
    if (Config::PLATFORM == Config::VANT) {
        return loginOfType("vant")
            .setString("username", AppShell::vantUsername)
            .setString("password", AppShell::vantPassword);
    }
    if (Config::PLATFORM == Config::VANT_AUTO) {
        const auto& portal = AppShell::vantAutoParams;
        return loginOfType("vant_auto")
            .setString("id", portal.uid)
            .setString("image", portal.profileImage)
            .setString("username", portal.username)
            .setString("sign", portal.sign);
    }
    return loginOfType("guest");
}

}  // namespace

net::TypedMap makeLoginObject() {
    net::TypedMap login = editionLogin();
    if (Config::IS_MOBILE) {
        const platform::DeviceFacts& device = platform::current().device().facts();
        // iOS identifies the device by its advertising id, other devices by the device id. An
        // empty one is left out of the message, not sent as an empty string.
        const std::string& id = Config::PLATFORM == Config::IOS ? device.advertisingId : device.deviceId;
        if (!id.empty()) login.setString("deviceId", id);
    }
    return login.setInteger("reference", Config::PLATFORM);
}

}  // namespace game
