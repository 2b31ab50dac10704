/*
 * Sends requests and runs delayed steps, keeping the handle of each in one map under a fresh id.
 * The callback takes its own entry out, so destroying the client releases whatever is still
 * pending.
 */
#include "game/integration/core/RestClient.h"

#include <algorithm>

#include "engine/Timers.h"
#include "platform/Md5.h"
#include "platform/Platform.h"
#include "platform/Url.h"

namespace game {

std::string signatureOf(std::string_view prefix, const platform::Fields& fields, std::string_view secret) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(name + '=' + value);
    // The whole texts are sorted, not the names alone. Prefix "7", fields b=2 and a=1 and secret
    // "s" give the MD5 of "7a=1b=2s".
    std::sort(pairs.begin(), pairs.end());
    std::string text(prefix);
    for (const std::string& pair : pairs) text += pair;
    return platform::md5Hex(text.append(secret));
}

void RestClient::send(platform::HttpRequest request, Outcome<engine::Json> outcome) {
    const unsigned id = _nextId++;
    request.sizeLimit = engine::Json::MAX_BYTES;
    _underWay[id] = platform::current().http().send(
        std::move(request), [this, id, outcome = std::move(outcome)](const platform::HttpResponse& response) {
            // Extracted rather than erased, so the handle lives until this callback has returned.
            const auto ended = _underWay.extract(id);
            if (!outcome) return;
            auto reply = response.ok() ? engine::Json::parse(response.body) : std::nullopt;
            // From here on an error reply looks the same as a failed transfer or unreadable JSON.
            if (reply && !_errorKey.empty() && reply->has(_errorKey)) reply.reset();
            outcome(reply);
        });
}

void RestClient::get(const std::string& address, const platform::Fields& query, Outcome<engine::Json> outcome) {
    send({.url = address + '?' + platform::url::encodeForm(query)}, std::move(outcome));
}

void RestClient::after(platform::Milliseconds pause, std::function<void()> step) {
    const unsigned id = _nextId++;
    _underWay[id] = engine::after(pause, [this, id, step = std::move(step)] {
        const auto ended = _underWay.extract(id);
        step();
    });
}

}  // namespace game
