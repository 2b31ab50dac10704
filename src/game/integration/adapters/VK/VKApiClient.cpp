/*
 * Signs a call, posts it as a form and sorts the reply into a result, a repeat or a failure.
 * `Call` carries the request, its listener and the number of repeats from one sending to the next.
 */
#include "game/integration/adapters/VK/VKApiClient.h"

#include "engine/Decimal.h"
#include "game/util/Browser.h"

namespace game {
namespace {

constexpr int TOO_MANY_REQUESTS = 6;
constexpr platform::Milliseconds REPEAT_PAUSE = 350;

}  // namespace

void VKApiClient::call(const std::string& method, platform::Fields parameters, Outcome<engine::Json> outcome,
                       StillWanted wanted) {
    platform::Fields form{{"method", method}, {"api_id", _session.apiId}, {"format", "JSON"}, {"v", "3.0"}};
    form.insert(form.end(), parameters.begin(), parameters.end());
    // A viewer id that is not a positive number, such as "0", is left out of the signature.
    const bool hasViewer = engine::parseInteger(_session.viewerId).value_or(0) > 0;
    form.emplace_back("sig", signatureOf(hasViewer ? _session.viewerId : "", form, _session.secret));
    // Added after signing, so the signature does not cover it.
    form.emplace_back("sid", _session.sid);
    send({.request = {.url = _session.address, .method = platform::HttpRequest::Method::POST, .form = std::move(form)},
          .outcome = std::move(outcome),
          .wanted = std::move(wanted)});
}

void VKApiClient::send(Call call) {
    // A copy, because `call` moves into the lambda that is passed along with the request.
    const platform::HttpRequest request = call.request;
    _rest.send(request, [this, call = std::move(call)](const std::optional<engine::Json>& reply) mutable {
        if (!call.awaited()) return;
        if (reply && !reply->has("error")) {
            const engine::Json& response = (*reply)["response"];
            // A null "response" counts as a failure.
            call.outcome(response.isNull() ? std::nullopt : std::optional(response));
        } else if (reply && (*reply)["error"]["error_code"].asInteger() == TOO_MANY_REQUESTS &&
                   call.repeats < REPEAT_LIMIT) {
            // At the limit of 20 repeats a call has been sent 21 times, with 20 pauses of 350 ms,
            // 7 seconds in all.
            ++call.repeats;
            _rest.after(REPEAT_PAUSE, [this, call = std::move(call)]() mutable {
                // The caller may have given up during the pause.
                if (call.awaited()) send(std::move(call));
            });
        } else {
            // Without the error, which echoes the session's keys.
            callPage("console.log", {"VKDataAdapter Api Error : "});
            call.outcome(std::nullopt);
        }
    });
}

}  // namespace game
