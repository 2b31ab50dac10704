/*
 * Builds Graph API requests as an address with a query and sends them through the REST client.
 */
#include "game/integration/adapters/FB/RestLibFB.h"

#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "platform/Url.h"

namespace game {

std::string RestLibFB::addressOf(std::string_view path, const std::string& accessToken, platform::Fields parameters) {
    // The token leads the query: "me/friends" gives "me/friends?access_token=...&fields=...". An
    // empty path addresses the API's root, as the load by ids needs.
    parameters.emplace(parameters.begin(), "access_token", accessToken);
    return Config::settings().facebookGraph + std::string(path) + '?' + platform::url::encodeForm(parameters);
}

void RestLibFB::CallMethod(std::string_view path, Outcome<engine::Json> outcome, platform::Fields parameters) {
    _rest.send({.url = addressOf(path, _accessToken, std::move(parameters))}, std::move(outcome));
}

}  // namespace game
