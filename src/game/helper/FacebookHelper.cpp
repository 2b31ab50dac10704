/*
 * Loads the friends who already play, and sends invitations that exclude them. An invitation goes
 * through the hosting page if there is one, otherwise through the device's dialog, and both
 * answers end in requestSended. On a device, getFriends has to run before invite while the player
 * is signed in: it collects the exclusions and connects the listener that hears the dialog's
 * result.
 */
#include "game/helper/FacebookHelper.h"

#include "engine/Json.h"
#include "game/app/AppShell.h"
#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/connection/MessageFactory.h"
#include "game/helper/Quietly.h"
#include "game/integration/adapters/FB/RestLibFB.h"
#include "game/integration/core/Ids.h"
#include "game/popup/PopupManager.h"
#include "game/util/FileSource.h"
#include "platform/DeviceServices.h"
#include "platform/PageBridge.h"
#include "platform/Platform.h"
#include "platform/Url.h"
#include "platform/services/FacebookDialogs.h"

namespace game {
namespace {

/// Null where there are none, and while the player is not signed in to them.
platform::FacebookDialogs* signedInDialogs() {
    platform::FacebookDialogs* dialogs = platform::current().services().facebookDialogs;
    bool signedIn = false;
    // A throwing isSignedIn leaves the flag false, so a failing service counts as not signed in.
    quietly([&] { signedIn = dialogs && dialogs->isSignedIn(); });
    return signedIn ? dialogs : nullptr;
}

/// "to", "to[0]", "to[1]" and so on. Nothing looser will do: a result may also hold an "access_token".
bool namesRecipient(std::string_view key) {
    constexpr std::string_view OPENING = "to[";
    // The first non-digit after "to[" must be the closing bracket. In "to[12]" it is found at
    // index 5, the last one, so the key passes; in "to[a]" it is found at 3 instead of 4, so the
    // key fails.
    return key == "to" || (key.starts_with(OPENING) && key.ends_with(']') &&
                           key.find_first_not_of("0123456789", OPENING.size()) == key.size() - 1);
}

}  // namespace

void FacebookHelper::getFriends(std::function<void(const std::vector<std::string>&)> done) {
    // Cleared before the request starts, so an invitation made in the meantime excludes nobody
    // rather than another login's friends.
    _friends.clear();
    const std::string address =
        RestLibFB::addressOf("me/friends", AppShell::accessToken.value_or(""), {{"fields", "installed"}});
    // Assigning the handle lets go of an earlier request, which is how a newer call overtakes it.
    _request = download(address, [this, done = std::move(done)](std::optional<platform::Bytes> body) {
        if (!body) return;
        const engine::Json reply = engine::Json::parse(*body).value_or(engine::Json());
        for (const engine::Json& entry : reply["data"].items()) {
            if (entry["installed"].asBoolean()) _friends.push_back(entry["id"].asText());
        }
        done(_friends);
    });
    if (platform::FacebookDialogs* dialogs = signedInDialogs()) {
        _dialogListener = dialogs->dialogFinished.connect(onFacebookEvent);
    }
}

void FacebookHelper::invite() {
    const std::string excluded = joinIds(_friends);
    if (platform::PageBridge* page = platform::current().page()) {
        // The callback is registered before the page is called, so that it is in place for the
        // answer.
        _pageCallback = page->addCallback("requestSended", [](const platform::PageBridge::Arguments& values) {
            if (!values.empty()) requestSended(values.front());
        });
        page->call("sendRequestToRecipients", {excluded});
    } else if (!root().me() || me().userType() != FB_USER) {
        popupManager().warn("noGuestAccess");
    } else if (platform::FacebookDialogs* dialogs = signedInDialogs()) {
        quietly([&] {
            dialogs->openRequestDialog(Language::getText("inviteMessage"), Language::getText("backgammon"), excluded);
        });
    }
}

void FacebookHelper::requestSended(const std::string& ids) {
    MessageFactory::prepareAndSend(MessageFactory::INVITE_FRIENDS, splitIds(ids));
}

void FacebookHelper::forgetLogin() {
    _friends.clear();
    _request.reset();
    _dialogListener.reset();
    _pageCallback.reset();
}

void FacebookHelper::onFacebookEvent(const std::string& data) {
    // The dialog's result arrives URL-encoded and is decoded as a whole before it is parsed.
    const auto result = engine::Json::parse(platform::url::decodeWhole(data));
    if (!result || !result->isObject()) return;
    Uids recipients;
    for (size_t i = 0; i < result->size(); ++i) {
        if (!namesRecipient(result->keys()[i])) continue;
        const engine::Json& value = result->items()[i];
        // Recipients may come as one array under "to" or as single values under numbered keys. An
        // array is joined into one text first, so that both forms give the same list after the
        // final join.
        recipients.push_back(value.isArray() ? joinIds(readIds(value).value_or(Uids())) : value.asText());
    }
    requestSended(joinIds(recipients));
}

}  // namespace game
