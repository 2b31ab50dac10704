#include "game/integration/adapters/VK/VKApiClient.h"

#include "engine/Decimal.h"
#include "game/util/Browser.h"

namespace game {
namespace {

constexpr int TOO_MANY_REQUESTS = 6;
constexpr platform::Milliseconds REPEAT_PAUSE = 350;

}  // namespace

void VKApiClient::call(const std::string& method, platform::Fields parameters, Outcome<engine::Json> outcome) {
    platform::Fields form{{"method", method}, {"api_id", _session.apiId}, {"format", "JSON"}, {"v", "3.0"}};
    form.insert(form.end(), parameters.begin(), parameters.end());
    const bool hasViewer = engine::parseInteger(_session.viewerId).value_or(0) > 0;
    form.emplace_back("sig", signatureOf(hasViewer ? _session.viewerId : "", form, _session.secret));
    form.emplace_back("sid", _session.sid);
    send({.url = _session.address, .method = platform::HttpRequest::Method::POST, .form = std::move(form)}, outcome);
}

void VKApiClient::send(const platform::HttpRequest& request, const Outcome<engine::Json>& outcome) {
    _rest.send(request, [this, request, outcome](const std::optional<engine::Json>& reply) {
        if (reply && !reply->has("error")) {
            const engine::Json& response = (*reply)["response"];
            outcome(response.isNull() ? std::nullopt : std::optional(response));
        } else if (reply && (*reply)["error"]["error_code"].asInteger() == TOO_MANY_REQUESTS) {
            _rest.after(REPEAT_PAUSE, [this, request, outcome] { send(request, outcome); });
        } else {
            // Without the error, which echoes the session's keys.
            callPage("console.log", {"VKDataAdapter Api Error : "});
            outcome(std::nullopt);
        }
    });
}

}  // namespace game
