#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/app/Singleton.h"
#include "platform/Handle.h"
#include "platform/Types.h"

namespace game {

/// Usage events for the remote event log. They leave in batches, and a batch that fails is not sent again.
/// No token, password or signature belongs in an event.
class EventLog : public Singleton<EventLog> {
public:
    static void logEvent(std::string_view name, platform::Fields properties = {});
    /// An event with the one property "type".
    static void logType(std::string_view name, std::string_view type);
    static void logError(std::string_view description);

    /// Nothing is recorded before this.
    void start(std::string gameId, std::string gameKey, std::string version);
    /// Sends what has gathered without waiting for the batch to fill.
    void flush();

private:
    friend Singleton;
    EventLog() = default;

    struct Event {
        std::string name;
        platform::Fields properties;
        std::int64_t time = 0;
    };

    void record(Event event);

    platform::Fields _identity;
    std::vector<Event> _waiting;
    platform::Handle _timer;
    std::vector<platform::Handle> _requests;
};

}  // namespace game
