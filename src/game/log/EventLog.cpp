/*
 * Gathers events in memory and posts them together as one form, with the identity fields first and
 * the events as a JSON array. The static functions stamp an event with the current time and pass
 * it to record(), where the first event of a batch starts the timer that calls flush().
 */
#include "game/log/EventLog.h"

#include "engine/Json.h"
#include "engine/Timers.h"
#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Platform.h"

namespace game {
namespace {

constexpr platform::Milliseconds BATCH_TIME = 5'000;
/// Beyond this a batch drops events, so that a flood of messages can't fill the memory.
constexpr size_t BATCH_LIMIT = 500;
/// A batch that is still under way after so many later ones is given up.
constexpr size_t REQUESTS_KEPT = 4;

}  // namespace

void EventLog::logEvent(std::string_view name, platform::Fields properties) {
    getInstance().record({std::string(name), std::move(properties), platform::current().clock().unixMilliseconds()});
}

void EventLog::logType(std::string_view name, std::string_view type) {
    logEvent(name, {{"type", std::string(type)}});
}

void EventLog::logError(std::string_view description) {
    logEvent("ERROR", {{"description", std::string(description)}});
}

void EventLog::start(std::string gameId, std::string gameKey, std::string version) {
    _identity = {{"gameId", std::move(gameId)}, {"gameKey", std::move(gameKey)}, {"version", std::move(version)}};
}

void EventLog::record(Event event) {
    // With 500 events waiting, the next ones are lost until flush() has emptied the batch.
    if (_identity.empty() || _waiting.size() >= BATCH_LIMIT) return;
    // Later events don't restart the timer, so a batch leaves 5 seconds after its first event,
    // however many follow.
    if (_waiting.empty()) _timer = engine::after(BATCH_TIME, [this] { flush(); });
    _waiting.push_back(std::move(event));
}

void EventLog::flush() {
    if (_waiting.empty()) return;
    engine::Json events = engine::Json::array();
    // The exchange leaves `_waiting` empty, so the next event recorded starts a new batch and a
    // new timer.
    for (const Event& event : std::exchange(_waiting, {})) {
        engine::Json properties = engine::Json::object();
        for (const auto& [name, value] : event.properties) properties.set(name, value);
        events.push(engine::Json().set("name", event.name).set("time", event.time).set("properties", properties));
    }

    platform::HttpRequest request{
        .url = Config::settings().eventLog, .method = platform::HttpRequest::Method::POST, .form = _identity};
    request.form.emplace_back("events", events.dump());
    // The reply is ignored, but the handle must be kept, since letting go of it gives the request
    // up.
    _requests.push_back(platform::current().http().send(std::move(request), [](const platform::HttpResponse&) {}));
    // Handles of finished requests count too: the fifth batch pushes out the first, whether or not
    // that one has ended.
    if (_requests.size() > REQUESTS_KEPT) _requests.erase(_requests.begin());
    _timer.reset();
}

}  // namespace game
