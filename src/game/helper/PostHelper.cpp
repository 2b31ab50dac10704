/*
 * Delays a post by two seconds, then sends it by the route of the edition: the network adapter,
 * the Facebook page or the device's dialog. The single instance holds one timer handle, so a newer
 * post replaces a pending one and cancel can drop it.
 */
#include "game/helper/PostHelper.h"

#include "engine/Timers.h"
#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/helper/Quietly.h"
#include "game/integration/IntegrationProxy.h"
#include "game/util/Browser.h"
#include "platform/DeviceServices.h"
#include "platform/Platform.h"
#include "platform/services/FacebookDialogs.h"

namespace game {
namespace {

constexpr int FIRST_POSTING_LEVEL = 4;
constexpr platform::Milliseconds DELAY = 2000;

}  // namespace

void PostHelper::post(std::string_view type, const std::string& x, const std::string& y) {
    if (!root().me() || me().level() < FIRST_POSTING_LEVEL) return;
    // The type is copied into a string because the view may not outlive the delay.
    getInstance()._interval = engine::after(DELAY, [type = std::string(type), x, y] { show(type, x, y); });
}

void PostHelper::cancel() {
    getInstance()._interval.reset();
    if (IDataAdapter* adapter = IntegrationProxy::adapter()) adapter->CancelPosts();
}

void PostHelper::show(const std::string& type, const std::string& x, const std::string& y) {
    // When the timer calls this, the arguments refer to strings held by its callback. Moving the
    // handle into a local marks nothing as pending, yet keeps the handle until the post is done.
    const platform::Handle pending = std::move(getInstance()._interval);
    const std::string title = Language::getText("postTitle_" + type);
    const std::string description = Language::format("postDesc_" + type, x, y);
    // The type builds every name: "Win" gives "Win.png", "postTitle_Win" and "postDesc_Win".
    const std::string fileName = type + ".png";
    const std::string picture = Config::CONTENT_SERVER_ADDRESS + "post/" + fileName;
    platform::FacebookDialogs* dialogs = platform::current().services().facebookDialogs;

    if (Config::IS_RUSSIA) {
        IDataAdapter* adapter = IntegrationProxy::adapter();
        // VK gets the picture's full address, the other networks only its file name.
        if (adapter) adapter->PostToWall(description, Config::PLATFORM == Config::VK ? picture : fileName);
    } else if (Config::PLATFORM == Config::FACEBOOK) {
        callPage("post", {title, picture, description});
    } else if (Config::IS_MOBILE && dialogs) {
        const std::string game = Language::getText("backgammon");
        quietly([&] {
            dialogs->openFeedDialog({game, game, title, description, Config::settings().facebookCanvasPage, picture});
        });
    }
}

}  // namespace game
