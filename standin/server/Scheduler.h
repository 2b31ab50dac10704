#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/Handle.h"
#include "standin/Options.h"

namespace standin {

/// The server's clock, which moves only when it is told to.
class Scheduler {
public:
    Milliseconds now() const { return _now; }

    /// Runs `work` once, never from inside this call. Work that falls due together runs in the order asked.
    platform::Handle after(Milliseconds delay, std::function<void()> work);
    /// The same for work that nobody needs to cancel: it refers only to ids and to what lives as long as the server.
    void post(Milliseconds delay, std::function<void()> work);

    void advance(Milliseconds time);

    /// Whole seconds until `moment`, rounded up; 0 once it has passed.
    int secondsUntil(Milliseconds moment) const;

private:
    using Key = std::pair<Milliseconds, std::uint64_t>;
    using Queue = std::map<Key, std::function<void()>>;

    Key add(Milliseconds delay, std::function<void()> work);

    Milliseconds _now = 0;
    std::uint64_t _added = 0;
    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
};

}  // namespace standin
