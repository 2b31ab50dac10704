/*
 * Builds a POST to the application server's script, laying the caller's fields over three standing
 * ones.
 */
#include "game/util/client/Packet.h"

#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace game {

platform::HttpRequest Packet::request(const std::string& method, const platform::Fields& params) {
    const DeploymentSettings& settings = Config::settings();
    platform::Fields form{
        {"method", method}, {"pass", settings.imageProxyPassword}, {"userId", settings.imageProxyUserId}};
    for (const auto& param : params) {
        // Erasing first keeps each name single: a `userId` in `params` displaces the configured
        // one, and of two equal names in `params` the later wins.
        std::erase_if(form, [&](const auto& field) { return field.first == param.first; });
        form.push_back(param);
    }
    // The number keeps caches on the way from answering.
    const int number = platform::current().random().below(100'000);
    return {.url = Config::APPLICATION_SERVER_ADDRESS + "/" + SCRIPT + "?" + std::to_string(number),
            .method = platform::HttpRequest::Method::POST,
            .form = std::move(form)};
}

}  // namespace game
